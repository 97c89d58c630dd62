// Makes a deck follow a new theme. A stored colour or font moves to the new theme only while it still equals what the
// old theme gave it; one that differs was set by hand and stays.
#pragma once

#include <optional>
#include <vector>

#include "model/deck.h"
#include "theme/page_looks.h"
#include "theme/theme_follower.h"

namespace korvelin::theme {

// The own shapes of a master or a layout of `before` as they show in `after`, whose theme they follow as the shapes of
// slides do: a file's markup names the theme's colours and fonts, so it follows without being written anew.
Elements follow_master_shapes(const Deck& before, const Deck& after, const Master& master);
Elements follow_layout_shapes(const Deck& before, const Deck& after, const Layout& layout);

// A placeholder of the master that states no alignment shows that of its text style, as a file read again finds it,
// left too: a later theme's text styles then leave it as it is, as they leave the placeholders of that file. One that
// states an alignment keeps it, since it may be the placeholder's own.
void show_style_alignments(Master& master);

// Without a `background`, the backgrounds and colour mappings of masters and layouts are left alone. Every master takes
// `theme` but those whose own theme `master_themes` holds, each in its new form under the id that it has.
void restyle_for_theme(Deck& deck, Shared<Theme> theme, std::optional<MasterBackground> background = {},
                       std::vector<Shared<Theme>> master_themes = {});

}  // namespace korvelin::theme
