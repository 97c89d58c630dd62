/*
 * Writes a shape's placement and its outline. Placement is an offset and an extent, with flips and
 * rotation where they apply. The outline is either a named preset, with the shape's adjust values,
 * or a custom geometry translated from the model's path text. `geometry_markup` chooses between
 * them, and `has_stand_in_geometry` reports when that choice falls back on a substitute, so the
 * two must be changed together.
 */
#include "pptx/write/markup/geometry.h"

#include "drawingml/coordinates.h"
#include "drawingml/geometry/presets.h"
#include "drawingml/paint_markup.h"
#include "drawingml/units.h"
#include "support/ascii.h"
#include "support/names.h"
#include "support/number_text.h"
#include "support/text.h"

namespace korvelin::pptx {
namespace {

using drawingml::PathCommandName;
using drawingml::PathVerb;
using drawingml::stored_percent;
using drawingml::with_end_tag;
using xml::element;
using xml::when;

// The model's paths hold no arcs, and any letter that draws nothing closes the path.
PathVerb verb_of(char letter) { return std::string_view("MLCQ").contains(letter) ? PathVerb{letter} : PathVerb::close; }

// Operands are x and y pairs, and `numbers` must hold at least as many as the verb takes.
// Coordinates are percentages of the path's box: 100 is stored as the full width or height that
// `custom_geometry_markup` declares.
xml::Element command_markup(PathVerb verb, std::span<const double> numbers) {
  xml::Element command({xml::Ns::a, find_row(drawingml::path_commands, &PathCommandName::verb, verb)->element});
  for (std::size_t i = 0; i < drawingml::operand_count(verb); i += 2) {
    command.add(element(a::pt, {{"x", stored_percent(numbers[i])}, {"y", stored_percent(numbers[i + 1])}}));
  }
  return command;
}

// A number after a complete command repeats the command. The path ends at a command that lacks numbers.
xml::Markup commands_markup(std::string_view path_text) {
  const std::vector<std::string_view> tokens = split_white_space(path_text);
  xml::Markup commands;
  // Starting from `close` means that numbers before the first letter are skipped, as are those
  // after a closing command.
  PathVerb verb = PathVerb::close;
  for (auto next = tokens.begin(); next != tokens.end();) {
    std::string_view first = *next++;
    if (is_ascii_letter(first.front())) {
      verb = verb_of(first.front());
      // A letter may be joined to its first number, as in "M10 20"; what is left of the token is
      // then read as that number.
      first.remove_prefix(1);
    } else if (verb == PathVerb::close) {
      continue;
    }
    std::vector<double> numbers;
    if (!first.empty()) numbers.push_back(parse_double(first).value_or(0));
    // In "M 0 0 L 100 0 100 100 Z" the third "100" arrives without a letter, so the verb is still
    // `L` and a second line to (100, 100) is written before the path closes.
    while (numbers.size() < drawingml::operand_count(verb)) {
      const auto number = next != tokens.end() ? parse_double(*next++) : std::nullopt;
      // Commands already completed are kept; only the unfinished one is dropped.
      if (!number) return commands;
      numbers.push_back(*number);
    }
    commands += command_markup(verb, numbers);
  }
  return commands;
}

xml::Element custom_geometry_markup(std::span<const ShapePath> paths) {
  xml::Element list(a::pathLst);
  for (const ShapePath& path : paths) {
    // Fill and stroke are on by default in DrawingML, so they are stated only when a path turns
    // them off.
    list.add(with_end_tag(element(a::path,
                                  {{"w", drawingml::hundred_percent},
                                   {"h", drawingml::hundred_percent},
                                   {"fill", when(!path.fill, "none")},
                                   {"stroke", when(!path.stroke, false)}},
                                  commands_markup(path.d))));
  }
  // The schema wants these lists in this order. The text rectangle spans the whole shape.
  return element(a::custGeom, element(a::avLst), element(a::gdLst), element(a::ahLst), element(a::cxnLst),
                 element(a::rect, {{"l", "l"}, {"t", "t"}, {"r", "r"}, {"b", "b"}}), with_end_tag(std::move(list)));
}

bool is_hand_drawn(const Figure& figure) {
  const auto preset = drawingml::find_shape_preset(figure.preset);
  return preset && preset->hand_drawn;
}

// A name counts as known if it is the custom marker or is found in either of the two preset
// tables.
bool is_known_preset(std::string_view name) {
  return name == drawingml::custom_preset || drawingml::find_shape_preset(name) ||
         drawingml::find_preset_geometry(name);
}

xml::Markup frame_markup(xml::Name offset, xml::Name extent, const Transform& frame) {
  return xml::siblings(element(offset, {{"x", frame.x}, {"y", frame.y}}),
                       element(extent, {{"cx", drawingml::stored_coordinate(frame.width)},
                                        {"cy", drawingml::stored_coordinate(frame.height)}}));
}

}  // namespace

// Flips that are off and a zero rotation are left out, since they are the defaults.
xml::Element xfrm_markup(xml::Name name, const Transform& transform, Flips flips) {
  const std::int32_t rotation = drawingml::stored_angle(transform.rotation);
  return element(name,
                 {{"flipH", when(flips.flip_h)}, {"flipV", when(flips.flip_v)}, {"rot", when(rotation != 0, rotation)}},
                 frame_markup(a::off, a::ext, transform));
}

xml::Element group_properties_markup(const Transform& frame) {
  // A group scales its children by the ratio of the outer extent to the child extent and shifts
  // them by the difference of the offsets. With equal frames the scale is 1 and the shift 0.
  return element(p::grpSpPr,
                 element(a::xfrm, frame_markup(a::off, a::ext, frame), frame_markup(a::chOff, a::chExt, frame)));
}

xml::Element preset_geometry_markup(std::string_view shape_type) {
  return element(a::prstGeom, {{"prst", shape_type}}, element(a::avLst));
}

xml::Element geometry_markup(const Element& figure) {
  const Figure& look = *figure.as<Figure>();
  // This also covers an empty preset. A name that `prst` does not allow would make the markup
  // invalid, so it is not passed on.
  if (!is_known_preset(look.preset)) return preset_geometry_markup("rect");
  // A hand-drawn preset that has lost its paths goes on to the plain shape type from its table
  // row.
  if (look.preset == drawingml::custom_preset || (is_hand_drawn(look) && !look.paths.empty())) {
    return custom_geometry_markup(look.paths);
  }
  const auto preset = drawingml::find_shape_preset(look.preset);
  // A name found only among the preset geometries has no row here and is written as it is.
  xml::Element geometry = preset_geometry_markup(preset ? preset->shape_type : look.preset);
  if (const auto* shape = figure.as<ShapeElement>()) {
    for (const auto& [name, formula] : shape->adjust) {
      // The `a:avLst` is present because `preset_geometry_markup` adds an empty one.
      geometry.child(a::avLst)->add(element(a::gd, {{"name", name}, {"fmla", formula}}));
    }
  }
  return geometry;
}

bool has_stand_in_geometry(const Figure& figure) {
  // An empty preset does not count, because a rectangle is then the expected result and not a
  // substitute.
  return is_hand_drawn(figure) ? figure.paths.empty() : !figure.preset.empty() && !is_known_preset(figure.preset);
}

}  // namespace korvelin::pptx
