// The markup of where a shape sits and of what outline it has.
#pragma once

#include <string_view>

#include "model/element/element.h"
#include "xml/markup.h"

namespace korvelin::pptx {

// `name` is `a::xfrm` in shape properties and `p::xfrm` in a graphic frame.
xml::Element xfrm_markup(xml::Name name, const Transform& transform, Flips flips = {});

// The `p:grpSpPr` of a group whose children keep the coordinates that the group itself is placed in.
xml::Element group_properties_markup(const Transform& frame);

// An `a:prstGeom` without adjust values.
xml::Element preset_geometry_markup(std::string_view shape_type);
// The geometry of a shape, a text element or a picture; a rectangle when it names no preset.
xml::Element geometry_markup(const Element& figure);
// Whether `geometry_markup` can only write a stand-in: for an unknown preset, or a hand-drawn one without its paths.
bool has_stand_in_geometry(const Figure& figure);

}  // namespace korvelin::pptx
