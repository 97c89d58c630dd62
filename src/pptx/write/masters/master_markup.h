// The markup that masters and layouts are made of: placeholder shapes, backgrounds and whole layout parts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/deck.h"
#include "xml/markup.h"

namespace korvelin::pptx {

xml::Element rgb_color_markup(std::string_view color);

// The colour that a layout states for the text of its placeholder, by its theme slot where it names one; nothing where
// the slot shows its master's colour or that of its shape style.
xml::Element layout_text_color_markup(const Placeholder& placeholder);

// A slot goes by its alias where the mapping has one.
xml::Element mapped_color_markup(const ColorMapping& mapping, std::string_view color);

// A `p:bg` of the picture, else of the gradient, else of the colour.
xml::Element master_background_markup(const ColorMapping& mapping, std::string_view color,
                                      const ThemeColorRef* reference,
                                      const SharedOptional<BackgroundGradient>& gradient, xml::Element picture = {});

// The `a:lvl1pPr` of a placeholder; nothing when it would say nothing. `text_color` is a colour element, or nothing.
xml::Element placeholder_level_markup(const Placeholder& placeholder, xml::Element text_color = {});
// The `a:lstStyle` of a placeholder: its first level as `placeholder_level_markup` gives it, and the levels that it
// holds.
xml::Element placeholder_list_style_markup(const Placeholder& placeholder, xml::Element text_color = {});
xml::Element placeholder_body_markup(const Placeholder& placeholder, xml::Element text_color, xml::Element paragraph);
xml::Element placeholder_shape_markup(std::uint32_t shape_id, const Placeholder& placeholder,
                                      xml::Element text_color = {});

// A paragraph without text.
xml::Element empty_paragraph_markup();

xml::Element field_markup(std::string_view id, std::string_view type, std::string_view text);
// The paragraph of a slide number placeholder: its field, which some readers need in order to draw the number at all.
xml::Element number_paragraph_markup();

// The layout's own shapes are not written.
std::string new_layout_part_xml(const Deck& deck, const Layout& layout, xml::Element background);

}  // namespace korvelin::pptx
