// The typeface that the own drawn shapes of masters and layouts take from the presentation's default text style.
#pragma once

#include "model/deck.h"

namespace korvelin::theme {

// A drawn shape whose runs name no typeface shows the first level's of the default text style. A replaced font reaches
// that style but not masters and layouts, whose shapes then name the typeface that the style gave them in `before` and
// gives no longer in `after`, as their file states it in their own list styles.
Elements keep_default_typeface(const Deck& before, const Deck& after, Elements elements);

}  // namespace korvelin::theme
