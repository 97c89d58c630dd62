// The markup that every slide, layout, master and notes page has around its shapes.
#pragma once

#include <optional>

#include "model/paint/color.h"
#include "xml/markup.h"

namespace korvelin::pptx {

// A `p:spTree` of the shapes. The tree itself has shape id 1.
xml::Element shape_tree_markup(xml::Markup shapes);

// The root of a new slide-like part, which declares the three usual namespaces.
xml::Element page_root_markup(xml::Name name);

// A `p:clrMap` or `a:overrideClrMapping`.
xml::Element color_map_markup(xml::Name name, const ColorMapping& mapping);
// A `p:clrMapOvr` with the mapping, or one that follows the master.
xml::Element color_map_override_markup(const std::optional<ColorMapping>& mapping);

}  // namespace korvelin::pptx
