// The pieces of fill markup that themes and slides write alike.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "model/paint/color.h"
#include "model/paint/fill.h"
#include "xml/markup.h"

namespace korvelin::drawingml {

// The children of a colour element: its transforms, then the alpha when one is given.
xml::Markup color_modifiers_markup(std::span<const ColorOp> modifiers, std::optional<std::int64_t> alpha);

xml::Element gradient_stop_markup(double position, xml::Element color);

// An `a:gradFill` of the given stops that follows the path, or without one runs at the angle.
xml::Element gradient_markup(xml::Markup stops, double angle, bool scaled, const std::optional<GradientPath>& path);

// The element with a start and an end tag, even when it stays empty.
xml::Element with_end_tag(xml::Element element);

}  // namespace korvelin::drawingml
