// Table styles under another theme. A file's table styles name the theme's colours and its fill and line styles, so a
// file read again shows them in the new theme's without being written anew; the deck's table styles follow as it does.
#pragma once

#include "model/deck.h"

namespace korvelin::theme {

// The table styles of `before` as they show in `after`, under its first master's theme and colour mapping, which a
// file reads them under. A fill or a border that takes one of the theme's styles takes the new theme's style of that
// number when the format schemes differ.
void follow_table_styles(const Deck& before, Deck& after);

}  // namespace korvelin::theme
