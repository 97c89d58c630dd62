// What a built-in theme gave a theme, a master or a layout, which no markup of the format can say: which theme and
// variant built it, and which of its colours the theme's design gave rather than its file or a request. A save states
// it in an extension of the part, which other readers skip, and a reader takes it back from there, so that the deck
// reopened is the deck saved. A part that holds no such fact has no extension.
#pragma once

#include <string_view>

#include "model/deck.h"
#include "xml/markup.h"
#include "xml/node.h"

namespace korvelin::pptx {

// The `uri` of the extension, in `a:extLst` of a theme and `p:extLst` of a master or a layout.
inline constexpr std::string_view design_extension_uri = "{119D3634-0A1F-4CAB-85AA-F57F4E78C4D1}";

// The mark in the extension of the part whose root is given; none where the part has no such extension.
xml::Node design_mark(xml::Node root);

// The extension, for a list of the namespace of `ext`; nothing for nothing.
xml::Element design_extension(xml::Name ext, xml::Element mark);

// The theme's id, the ids of its colours and fonts, and its variant.
xml::Element theme_mark_markup(const Theme& theme);
void read_theme_mark(xml::Node mark, Theme& theme);

// The text colours that the built-in theme gave the master, the theme whose text styles it holds, and the placeholders
// whose colour the theme gave; nothing where it holds none of these.
xml::Element master_mark_markup(const Master& master);
void read_master_mark(xml::Node mark, Master& master);

// The built-in theme whose design has the layout, what that theme gave its text, the placeholders on which it stated a
// colour, and those that hold none; nothing where it holds none of these.
xml::Element layout_mark_markup(const Layout& layout);
void read_layout_mark(xml::Node mark, Layout& layout);
// The slots that the mark says hold no colour give up the one that the reader found for them, once the slides, which
// show it, have been read.
void read_plain_slots(xml::Node mark, Layout& layout);

}  // namespace korvelin::pptx
