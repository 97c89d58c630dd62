// The markup of an ink drawing: its InkML part, and the content part that places it on a slide.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/element/element.h"
#include "model/theme/theme.h"
#include "xml/markup.h"

namespace korvelin::pptx {

// A colour that names a theme slot is written as the theme's value, with the slot in an annotation.
std::string write_ink_part(const InkElement& ink, const ThemeColors& theme);

xml::Element ink_content_part_markup(std::uint32_t shape_id, const Element& ink, std::string_view relationship_id);

}  // namespace korvelin::pptx
