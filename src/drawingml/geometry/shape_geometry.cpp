/*
 * Turns the geometry markup under a shape's properties into outlines or, for a preset, into its
 * name and adjustments. For custom geometry, read_geometry fills a Geometry with adjusts, guides,
 * the text rectangle and the paths, in that order, and the box is applied last, when paths() is
 * asked for the result. Nothing is kept between calls, so each call for an outline reads the
 * markup again.
 */
#include "drawingml/geometry/shape_geometry.h"

#include <algorithm>

namespace korvelin::drawingml {
namespace {

void for_each_guide(xml::Node list, auto visit) {
  for (const xml::Node guide : list.children(a::gd)) {
    const auto name = guide.attribute("name"), formula = guide.attribute("fmla");
    if (name && formula) visit(*name, *formula);
  }
}

void read_command(xml::Node command, Geometry& geometry) {
  // A command that the table does not list is skipped alone; the rest of its path is still read.
  const auto known = std::ranges::find(path_commands, command.local_name(), &PathCommandName::element);
  if (known == std::end(path_commands)) return;
  const PathVerb verb = known->verb;
  std::vector<std::string_view> operands;
  const auto collect = [&](xml::Node from, std::initializer_list<const char*> names) {
    // A missing attribute becomes "0" and still fills its place, so an arc has four operands
    // whatever it leaves out.
    for (const char* name : names) operands.push_back(from.attribute(name).value_or("0"));
  };
  if (verb == PathVerb::arc) {
    collect(command, {"wR", "hR", "stAng", "swAng"});
  } else {
    for (const xml::Node point : command.children(a::pt)) collect(point, {"x", "y"});
  }
  // A curve needs exactly its points; the other commands ignore surplus ones.
  const std::size_t needed = operand_count(verb);
  const bool is_curve = verb == PathVerb::cubic || verb == PathVerb::quadratic;
  // Either test ensures at least `needed` operands, which first() requires. A cubic with four
  // points is dropped whole, while a line with two keeps the first.
  if (is_curve ? operands.size() == needed : operands.size() >= needed) {
    geometry.add_command(verb, std::span(operands).first(needed));
  }
}

void read_path(xml::Node path, Geometry& geometry) {
  const auto stroke = path.attribute("stroke");
  // An absent attribute equals none of these words, so a path is filled and stroked unless it says
  // otherwise.
  geometry.start_path({.width = literal_value(path.attribute("w").value_or("")),
                       .height = literal_value(path.attribute("h").value_or("")),
                       .fill = path.attribute("fill") != "none",
                       .stroke = stroke != "false" && stroke != "0"});
  for (const xml::Node command : path.children()) read_command(command, geometry);
}

Geometry read_geometry(xml::Node element) {
  Geometry geometry;
  for_each_guide(element.child(a::avLst), [&](auto name, auto formula) { geometry.add_adjust(name, formula); });
  for_each_guide(element.child(a::gdLst), [&](auto name, auto formula) { geometry.add_guide(name, formula); });
  const xml::Node rect = element.child(a::rect);
  const std::array edges{rect.attribute("l"), rect.attribute("t"), rect.attribute("r"), rect.attribute("b")};
  // All four edges must be there: a partial rectangle is ignored, and the dereferences below rely
  // on this count being 0.
  if (std::ranges::count(edges, std::optional<std::string_view>()) == 0) {
    geometry.set_text_rect(std::array{*edges[0], *edges[1], *edges[2], *edges[3]});
  }
  for (const xml::Node path : element.child(a::pathLst).children(a::path)) read_path(path, geometry);
  return geometry;
}

}  // namespace

std::optional<std::string_view> preset_geometry_name(xml::Node shape_properties) {
  return shape_properties.child(a::prstGeom).attribute("prst");
}

std::vector<ShapeAdjust> read_preset_adjustments(xml::Node shape_properties) {
  std::vector<ShapeAdjust> adjust;
  for_each_guide(shape_properties.child(a::prstGeom, a::avLst), [&](std::string_view name, std::string_view formula) {
    adjust.push_back({std::string(name), std::string(formula)});
  });
  return adjust;
}

bool has_custom_geometry(xml::Node shape_properties) { return static_cast<bool>(shape_properties.child(a::custGeom)); }

std::vector<ShapePath> custom_geometry_path(xml::Node shape_properties, BoxSize box) {
  const xml::Node geometry = shape_properties.child(a::custGeom);
  return geometry ? read_geometry(geometry).paths(box) : std::vector<ShapePath>{};
}

}  // namespace korvelin::drawingml
