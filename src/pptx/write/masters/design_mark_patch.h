// Writes, rewrites or takes away the extension in which a part states what a built-in theme gave it.
#pragma once

#include <string_view>

#include "pptx/write/save_context.h"

namespace korvelin::pptx {

// The mark that the theme's part states: for a theme of the built-in catalog, and for one whose colours, fonts or
// variant its part's name would not give a reader; nothing for any other.
xml::Element theme_design_mark(const Theme& theme);

// Puts the mark in place of the part's own, or puts it in; nothing takes the part's own away, and with it the list of
// extensions where that held no other.
void put_design_mark(xml::Editor& editor, xml::Name list, xml::Name ext, xml::Element mark);

// The same on a part of its own, which is stored where that changes it.
WriteResult<> put_design_mark(SaveContext& context, std::string_view part, xml::Name list, xml::Name ext,
                              xml::Element mark);

}  // namespace korvelin::pptx
