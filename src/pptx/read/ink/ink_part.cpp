/*
 * Converts an ink part with exactly one trace into a stroke with points in EMU, a path space and a
 * pen. read_ink_part finds the trace's format, works out a scale for X and Y, decodes the samples
 * and scales them. The path space comes from the declared channel limits if they fit, otherwise
 * from the points themselves. Whatever prevents a stroke fails with a loss kind, while whatever
 * the model can only approximate is added to the stroke's warnings.
 */
#include "pptx/read/ink/ink_part.h"

#include <algorithm>

#include "model/paint/color_text.h"
#include "model/theme/theme.h"
#include "pptx/read/attributes.h"
#include "pptx/read/ink/ink_trace.h"
#include "support/names.h"
#include "support/saturating.h"
#include "support/text.h"
#include "xml/names.h"

namespace korvelin::pptx {
namespace {

constexpr Emu default_pen_width = emu_per_point;
constexpr std::string_view default_pen_color = "#000000";

struct LengthUnit {
  std::string_view name;
  double emu;
};

// EMU in one unit. An inch has 72 points, and 72 times 12700 is 914400.
constexpr LengthUnit length_units[] = {{"cm", 360000}, {"mm", 36000}, {"in", 914400}, {"pt", 12700}};

std::optional<double> emu_per(std::string_view unit) {
  const LengthUnit* found = find_row(length_units, &LengthUnit::name, unit);
  return found ? std::optional(found->emu) : std::nullopt;
}

xml::Node child_where(xml::Node parent, xml::Name name, xml::AttributeName attribute, std::string_view value) {
  for (const xml::Node child : parent.children(name)) {
    if (child.attribute(attribute) == value) return child;
  }
  return {};
}

// A reference that leads nowhere stands for the first element of its kind.
xml::Node follow_reference(xml::Node root, std::string_view reference, xml::Name kind) {
  // Only references within the part, written with a leading "#", are followed. Anything else, an
  // empty reference included, goes straight to the first element.
  if (const auto id = strip_prefix(reference, "#")) {
    for (const xml::Node element : root.descendants(kind)) {
      if (element.attribute(xml::Name{xml::Ns::xml, "id"}) == id) return element;
    }
  }
  return root.find(kind);
}

struct Axis {
  double scale = 0;             // EMU for one unit of the channel
  std::optional<double> limit;  // the declared maximum, when the declared minimum is 0
};

// The channel properties are siblings of the trace format, hence the step up to the parent. A
// stated resolution decides alone: 1000 with units "1/cm" gives 360000 / 1000 = 360 EMU for one
// channel unit. If it is unusable, the channel's own units are not tried.
std::optional<double> read_scale(xml::Node format, std::string_view channel) {
  for (const xml::Node property : format.parent().child(inkml::channelProperties).children(inkml::channelProperty)) {
    if (property.attribute("channel") != channel || property.attribute("name") != "resolution") continue;
    const auto unit = emu_per(strip_prefix(text_attribute(property, "units"), "1/").value_or(""));
    const auto resolution = number_attribute(property, "value");
    // An empty optional is not greater than 0, so this one test rules out a missing, zero or
    // negative resolution before the division.
    return unit && resolution > 0.0 ? std::optional(*unit / *resolution) : std::nullopt;
  }
  // Without a resolution one channel unit is one whole length unit, so "mm" gives 36000.
  return emu_per(text_attribute(child_where(format, inkml::channel, "name", channel), "units"));
}

std::optional<Axis> read_axis(xml::Node format, std::string_view name) {
  const xml::Node channel = child_where(format, inkml::channel, "name", name);
  const double scale = TRY_OPTIONAL(read_scale(format, name));
  // The path space starts at 0, so a maximum is of use only with a stated minimum of 0.
  return Axis{scale, number_attribute(channel, "min") == 0.0 ? number_attribute(channel, "max") : std::nullopt};
}

// Limits and samples are compared in channel units, before scaling. A maximum of 1000 at 360 EMU
// gives a side of 360000. One sample outside the limits, or a side that rounds to 0, rejects the
// whole space.
std::optional<PathSpace> declared_space(const std::vector<InkSample>& samples, Axis x, Axis y) {
  if (!x.limit || !y.limit) return std::nullopt;
  const PathSpace space{scale_round(*x.limit, x.scale), scale_round(*y.limit, y.scale)};
  const bool holds_all = std::ranges::all_of(samples, [&](InkSample sample) {
    return sample.x >= 0 && sample.x <= *x.limit && sample.y >= 0 && sample.y <= *y.limit;
  });
  return holds_all && space.width > 0 && space.height > 0 ? std::optional(space) : std::nullopt;
}

// Moves the points so that they start at 0 along one axis, and gives their extent.
Emu move_to_origin(std::vector<SlidePoint>& points, Emu SlidePoint::* coordinate) {
  // Needs at least one point, which read_ink_part ensures. The result holds copies, so first and
  // last keep their values while the loop changes the points.
  const auto [first, last] = std::ranges::minmax(points, {}, coordinate);
  for (SlidePoint& point : points) point.*coordinate = saturating_sub(point.*coordinate, first.*coordinate);
  // Points from 500 to 2100 become 0 to 1600, with an extent of 1600. A perfectly flat stroke gets
  // 1, so no side of the space is 0.
  return std::max<Emu>(1, saturating_sub(last.*coordinate, first.*coordinate));
}

xml::Node brush_property(xml::Node brush, std::string_view name) {
  return child_where(brush, inkml::brushProperty, "name", name);
}

// The model's pen is round and has nothing but a colour and a width.
bool is_plain_brush(xml::Node brush) {
  const auto height = brush_property(brush, "height").attribute("value");
  // A height that differs from the width means a pen tip that is not round. A missing height is
  // taken as equal.
  if (height && height != brush_property(brush, "width").attribute("value")) return false;
  return std::ranges::all_of(brush.children(inkml::brushProperty), [](xml::Node property) {
    const auto name = property.attribute("name");
    return name == "color" || name == "width" || name == "height";
  });
}

void read_brush(xml::Node brush, double channel_scale, InkStroke& stroke) {
  // A missing colour is black without a warning; an unreadable one is black with a warning.
  const auto color = normalize_hex_color(brush_property(brush, "color").attribute("value").value_or(default_pen_color));
  if (!color) stroke.warnings.push_back(LossKind::ink_color);
  const auto slot = trim(child_where(brush, inkml::annotation, "type", "themeColor").text());
  // A theme slot named in the annotation wins over the brush's own colour.
  stroke.ink.color = is_theme_slot(slot) ? std::string(slot) : color.value_or(std::string(default_pen_color));

  if (!is_plain_brush(brush)) stroke.warnings.push_back(LossKind::ink_brush);

  const xml::Node width = brush_property(brush, "width");
  const auto unit = width.attribute("units");
  // A width with units is scaled by them: 0.05 cm gives 18000 EMU. Without units it counts in
  // units of the X channel. An unknown unit gives 0, which the next step replaces with the default
  // width and a warning.
  stroke.ink.width =
      scale_round(number_attribute(width, "value").value_or(0), unit ? emu_per(*unit).value_or(0) : channel_scale);
  if (stroke.ink.width <= 0) {
    stroke.warnings.push_back(LossKind::ink_width);
    stroke.ink.width = default_pen_width;
  }
}

}  // namespace

Result<InkStroke, LossKind> read_ink_part(xml::Node root) {
  if (!root.is(inkml::ink)) return fail(LossKind::ink_unreadable);
  if (root.descendants(inkml::trace).count() != 1) return fail(LossKind::ink_traces);
  const xml::Node trace = root.find(inkml::trace);

  xml::Node format =
      follow_reference(root, text_attribute(trace, "contextRef"), inkml::context).child(inkml::traceFormat);
  // The trace's context can lack a format of its own, in which case the first one in the part is
  // used.
  if (!format) format = root.find(inkml::traceFormat);
  if (!format) return fail(LossKind::ink_units);

  std::vector<std::string_view> channels;
  for (const xml::Node channel : format.children(inkml::channel)) {
    if (const auto name = channel.attribute("name")) channels.push_back(*name);
  }
  // The order of the channels is the order of the values in each sample: with F, X, Y declared, X
  // is at 1 and Y at 2.
  const auto x_position = index_of(channels, "X");
  const auto y_position = index_of(channels, "Y");
  if (!x_position || !y_position) return fail(LossKind::ink_unreadable);
  const auto x = read_axis(format, "X");
  const auto y = read_axis(format, "Y");
  if (!x || !y) return fail(LossKind::ink_units);

  const auto samples = decode_ink_trace(trace.text(), {*x_position, *y_position});
  if (!samples) return fail(LossKind::ink_unreadable);
  // One point makes no line. The check also guarantees that move_to_origin gets points to measure.
  if (samples->size() < 2) return fail(LossKind::ink_points);

  InkStroke stroke;
  auto& points = stroke.ink.points;
  for (const InkSample sample : *samples)
    points.push_back({scale_round(sample.x, x->scale), scale_round(sample.y, y->scale)});
  // Further channels, such as pressure, do not stop the reading, but their values are lost.
  if (std::ranges::any_of(channels, [](std::string_view name) { return name != "X" && name != "Y"; }))
    stroke.warnings.push_back(LossKind::ink_channels);
  if (const auto space = declared_space(*samples, *x, *y)) {
    stroke.ink.path = *space;
  } else {
    stroke.warnings.push_back(LossKind::ink_space);
    // Without a usable declared space the points are shifted to start at 0 on both axes, and their
    // extent becomes the space.
    stroke.ink.path = {move_to_origin(points, &SlidePoint::x), move_to_origin(points, &SlidePoint::y)};
  }
  // The X scale goes along for brushes whose width states no units.
  read_brush(follow_reference(root, text_attribute(trace, "brushRef"), inkml::brush), x->scale, stroke);
  return stroke;
}

}  // namespace korvelin::pptx
