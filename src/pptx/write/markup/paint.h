// The markup of colours, fills, lines and backgrounds. An alpha is a whole percent, and 100 or none is opaque.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/element/element.h"
#include "xml/markup.h"

namespace korvelin::pptx {

using Alpha = std::optional<std::int64_t>;

// A theme slot gives `a:schemeClr`, any other text `a:srgbClr`.
xml::Element color_markup(std::string_view color, Alpha alpha = {});
// The same with an end tag, as effects write it.
xml::Element color_with_alpha_markup(std::string_view color, Alpha alpha);
// For the colours of text, whose digits may come without the "#" and in either case.
xml::Element text_color_markup(std::string_view color, Alpha alpha = {});
xml::Element scheme_color_markup(const ThemeColorRef& reference, Alpha alpha = {});
// A colour that still follows the theme names its slot.
xml::Element followed_color_markup(std::string_view color, const ThemeColorRef* reference, Alpha alpha = {});
xml::Element followed_color_markup(std::string_view color, const std::optional<ThemeColorRef>& reference,
                                   Alpha alpha = {});

// `a:noFill` without a colour. A theme reference is written in place of the colour.
xml::Element solid_fill_markup(const std::optional<std::string>& color, const ThemeColorRef* reference = nullptr,
                               Alpha alpha = {});
// `alpha` is that of the whole fill.
xml::Element gradient_fill_markup(const ShapeGradient& gradient, Alpha alpha = {});
xml::Element gradient_fill_markup(const BackgroundGradient& gradient, Alpha alpha = {});
xml::Element blip_fill_markup(const PictureFill& fill, std::string_view relationship_id);

// The fill that is painted first of those that the shape has; nothing when it has none. `picture` is the markup of its
// picture fill, or nothing when there is none or it cannot be written.
xml::Element own_fill_markup(const TextShape& shape, xml::Element picture);
// The same with a pattern before all, and `a:noFill` in place of nothing.
xml::Element shape_fill_markup(const ShapeElement& shape, xml::Element picture);

// A `p:bg` of the picture, else of the gradient, else of the colour, which names its slot while it has a `reference`.
xml::Element background_markup(std::string_view color, const ThemeColorRef* reference,
                               const SharedOptional<BackgroundGradient>& gradient, xml::Element picture,
                               Alpha alpha = {});

// The pieces of a picture's `a:blip` and `p:blipFill`; each is nothing when there is nothing to say.
xml::Element blip_alpha_markup(Alpha alpha);
xml::Markup recolor_markup(const SharedOptional<PictureRecolor>& recolor);
xml::Element src_rect_markup(const std::optional<Crop>& crop);

// A line under the given name, such as a cell's `a:lnL`.
xml::Element line_markup(xml::Name name, const ShapeLine& line, xml::Element fill);
// The `a:ln` of a shape, a text element or a picture; nothing when it has no line.
xml::Element outline_markup(const Element& figure);
// The fill of that `a:ln`; nothing when it has no line.
xml::Element outline_fill_markup(const Element& figure);

}  // namespace korvelin::pptx
