/*
 * Tests model values against colour forms, number ranges and name tables, and turns a failed test
 * into a refusal with its message. The in_domain overloads build on each other, from colours and
 * theme references up to fills, text styles and charts, and the two check_value_domains functions
 * call them for an element or a slide. A second part works on JSON before it is read: it rewrites
 * records whose names would not read, so that they read but then fail in_domain. The rewriting
 * must therefore come before the reading, and the domain check after it.
 */
#include "operations/checks/value_domains.h"

#include <algorithm>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "drawingml/color/color_transform.h"
#include "drawingml/units.h"
#include "drawingml/value_sets.h"
#include "model/forms/element.h"
#include "model/forms/paint.h"
#include "model/json.h"
#include "model/paint/color_text.h"
#include "model/text/text_format.h"
#include "operations/checks/effects.h"
#include "operations/checks/form_member.h"
#include "operations/checks/paint.h"
#include "support/text.h"

namespace korvelin {
namespace {

using Alpha = std::optional<std::int64_t>;

// In percent of a bar's width.
constexpr std::int64_t widest_bar_gap = 500;
// Used with either sign, so an overlap runs from -100 to 100.
constexpr std::int64_t full_bar_overlap = 100;

// Both ends belong to the range and an absent value passes: an alpha of 0 or 100 is accepted, and
// 101 is not.
bool absent_or_within(const auto& value, auto lowest, auto highest) {
  return !value || (*value >= lowest && *value <= highest);
}

bool is_alpha(Alpha alpha) { return absent_or_within(alpha, 0, 100); }
bool is_font_size(std::optional<double> size) { return absent_or_within(size, smallest_font_size, largest_font_size); }
bool is_optional_color(const std::optional<std::string>& color) { return !color || is_color_text(*color); }
bool is_duotone(const std::optional<Duotone>& colors) { return !colors || std::ranges::all_of(*colors, is_color_text); }

// std::in_range compares without converting, so a value of 2147483648 is refused instead of
// wrapping to a negative number.
bool in_domain(const ColorOp& operation) {
  return drawingml::is_color_transform(operation.op) && std::in_range<std::int32_t>(operation.value);
}

bool in_domain(const ColorChange& change) {
  return is_color_text(change.from) && is_color_text(change.to) && is_alpha(change.to_alpha);
}

// The lower bound also serves unreadable_outlines, which marks a line by giving it a width of -1.
bool in_domain(const ShapeLine& line) {
  return is_optional_color(line.color) && line.width >= 0 && line.width <= max_line_width;
}

// Non-empty effects are written back to JSON and read by read_snapshot_effects, so their rules are
// kept there and not repeated here.
bool in_domain(const ShapeEffects& effects) {
  return effects.empty() || read_snapshot_effects(json::to_value(effects)).has_value();
}

// Each alias points at one member of the mapping, and that member must name a theme slot; another
// alias is not enough.
bool in_domain(const ColorMapping& mapping) {
  return std::ranges::all_of(scheme_aliases,
                             [&](const SchemeAlias& alias) { return is_theme_slot(mapping.*alias.slot); });
}

// The call depends on the argument's type. Overloads in korvelin are found through that type
// wherever they are declared, but those in the unnamed namespace only if they stand above this
// line. The overloads for PictureRecolor, TextStyle and ChartView come later, so they are called
// directly.
bool absent_or_in_domain(const auto& optional) { return !optional || in_domain(*optional); }

// The lambda is needed because in_domain is a set of overloads and cannot be passed as a predicate
// by name. An empty list passes.
bool all_in_domain(const auto& items) {
  return std::ranges::all_of(items, [](const auto& item) { return in_domain(item); });
}

// DrawingML takes a change of brightness or contrast from -100 to 100 percent.
bool in_domain(const PictureRecolor& recolor) {
  return is_duotone(recolor.duotone) && absent_or_in_domain(recolor.color_change) &&
         absent_or_within(recolor.brightness, -100, 100) && absent_or_within(recolor.contrast, -100, 100);
}

bool in_domain(const TextStyle& style) {
  return is_font_size(style.font_size) && is_color_text(style.color) && absent_or_in_domain(style.color_theme) &&
         absent_or_in_domain(style.outline) && absent_or_in_domain(style.gradient) &&
         absent_or_in_domain(style.effects);
}

// Takes a ChartPlot so that one test covers the chart's own series and those of each plot in its
// combo.
bool has_valid_colors(const ChartPlot& plot) {
  return std::ranges::all_of(plot.series, [](const ChartSeries& series) {
    return is_optional_color(series.color) && absent_or_in_domain(series.color_theme) &&
           std::ranges::all_of(series.points, is_optional_color);
  });
}

bool in_domain(const ChartView& chart) {
  const auto is_valid_text = [](const ChartText& text) {
    return is_optional_color(text.color) && absent_or_in_domain(text.color_theme);
  };
  return has_valid_colors(chart) && std::ranges::all_of(chart.combo, has_valid_colors) &&
         std::ranges::all_of(chart.palette, is_color_text) && is_optional_color(chart.grid_color) &&
         is_optional_color(chart.axis_color) && is_optional_color(chart.plot_fill) &&
         absent_or_in_domain(chart.grid_theme) && absent_or_in_domain(chart.axis_theme) &&
         std::ranges::all_of(chart.text | std::views::values, is_valid_text);
}

// Kept apart from in_domain so that a bad measure and a bad colour are refused with different
// messages.
bool has_valid_measures(const ChartView& chart) {
  return chart.gap >= 0 && chart.gap <= widest_bar_gap &&
         absent_or_within(chart.overlap, -full_bar_overlap, full_bar_overlap) &&
         absent_or_within(chart.grid_width, 0, max_line_width) &&
         std::ranges::all_of(chart.text | std::views::values, is_font_size, &ChartText::size);
}

constexpr FormMember tile_scale_x = form_member<&PictureTile::scale_x>();
constexpr FormMember tile_flip = form_member<&PictureTile::flip>();
constexpr FormMember tile_align = form_member<&PictureTile::align>();
constexpr FormMember line_width = form_member<&ShapeLine::width>();
constexpr FormMember line_dash = form_member<&ShapeLine::dash>();

// True only for a string that the table lacks. An absent member or one of another type gives false
// and is left as it is for the reader to judge.
bool names_unknown(const json::Value& record, FormMember member, std::span<const std::string_view> names) {
  const auto* value = find_member(record, member);
  const auto name = value ? value->as_string() : std::nullopt;
  return name && !contains(names, *name);
}

// The records under one key that name something outside their tables, and how such a record is made to read with
// a member outside its domain.
struct UnreadableNames {
  std::string_view key;
  bool (*is_unreadable)(const json::Value&);
  // Called only on a record for which is_unreadable has just returned true.
  void (*make_readable)(json::Value&);
};

// A tile with an unknown flip and a scaleX of 1.5 gets the default flip and a scaleX of 0, which
// in_domain for PictureTile refuses. A scale that is not a number is kept, so that its wrong type
// is not hidden.
constexpr UnreadableNames unreadable_tiles{
    "tile",
    [](const json::Value& tile) {
      return names_unknown(tile, tile_flip, names_of<TileFlip>) || names_unknown(tile, tile_align, names_of<TileAlign>);
    },
    [](json::Value& tile) {
      if (names_unknown(tile, tile_flip, names_of<TileFlip>)) *find_member(tile, tile_flip) = name_of(TileFlip{});
      if (names_unknown(tile, tile_align, names_of<TileAlign>)) *find_member(tile, tile_align) = name_of(TileAlign{});
      if (auto* scale = find_member(tile, tile_scale_x); scale && scale->is_number()) *scale = 0.0;
    }};

// The dash is written without a test for null because is_unreadable is true only when that member
// exists and is a string.
constexpr UnreadableNames unreadable_outlines{
    "outline", [](const json::Value& line) { return names_unknown(line, line_dash, names_of<LineDash>); },
    [](json::Value& line) {
      *find_member(line, line_dash) = name_of(LineDash{});
      // Only a width that reads as Emu is replaced; another value stays, so that the rewriting
      // does not mend a fault of type.
      if (auto* width = find_member(line, line_width); width && json::read_leniently<Emu>(width)) *width = -1;
    }};

// Searches at every depth: an object is tested for the record under the key, and then each of its
// members is searched in turn, the record included.
bool has_unreadable(const json::Value& value, const UnreadableNames& names) {
  if (const auto* object = value.as_object()) {
    if (const auto* record = object->find(names.key); record && names.is_unreadable(*record)) return true;
    return std::ranges::any_of(*object,
                               [&](const json::Member& member) { return has_unreadable(member.value, names); });
  }
  return std::ranges::any_of(value.items(), [&](const json::Value& item) { return has_unreadable(item, names); });
}

void make_readable(json::Value& value, const UnreadableNames& names) {
  if (auto* array = value.as_array()) {
    for (json::Value& item : *array) make_readable(item, names);
  }
  auto* object = value.as_object();
  if (!object) return;
  if (auto* record = object->find(names.key); record && names.is_unreadable(*record)) names.make_readable(*record);
  std::vector<std::string> keys;
  // The keys are copied first, and each value is then changed through find. The rewriting replaces
  // values but adds and removes no keys, so each lookup finds its member.
  for (const json::Member& member : *object) keys.push_back(member.key);
  for (const std::string& key : keys) make_readable(*object->find(key), names);
}

// The result refers to either value or copy, so both must outlive its use. Nothing is copied when
// all names are known. The value must not lie inside copy, because emplace destroys the old
// content before it reads its argument; two calls in a row need two copies.
const json::Value& with_readable(const json::Value& value, std::optional<json::Value>& copy,
                                 const UnreadableNames& names) {
  if (!has_unreadable(value, names)) return value;
  make_readable(copy.emplace(value), names);
  return *copy;
}

}  // namespace

bool in_domain(const GradientStop& stop) {
  return stop.position >= 0 && stop.position <= 100 && is_color_text(stop.color) && is_alpha(stop.alpha) &&
         absent_or_in_domain(stop.color_theme);
}

const json::Value& with_readable_tiles(const json::Value& value, std::optional<json::Value>& copy) {
  return with_readable(value, copy, unreadable_tiles);
}

const json::Value& with_readable_outlines(const json::Value& value, std::optional<json::Value>& copy) {
  return with_readable(value, copy, unreadable_outlines);
}

// A slot may be a theme slot or an alias, but the scheme, when given, must be an alias.
bool in_domain(const ThemeColorRef& reference) {
  return (is_theme_slot(reference.slot) || is_scheme_alias(reference.slot)) &&
         (!reference.scheme || is_scheme_alias(*reference.scheme)) && all_in_domain(reference.ops);
}

// The test for stops is needed because all_in_domain accepts an empty list.
bool in_domain(const BackgroundGradient& gradient) {
  return drawingml::is_storable_angle(gradient.angle) && !gradient.stops.empty() && all_in_domain(gradient.stops) &&
         (!gradient.path || contains(drawingml::gradient_path_kinds, gradient.path->kind));
}

// Zero must stay outside the domain: it is the scale that the rewriting of unreadable tiles puts
// in.
bool in_domain(const PictureTile& tile) { return tile.scale_x > 0 && tile.scale_y > 0; }

bool in_domain(const PatternFill& pattern) {
  return contains(drawingml::pattern_presets, pattern.preset) && is_color_text(pattern.foreground) &&
         is_color_text(pattern.background) && is_alpha(pattern.foreground_alpha) &&
         is_alpha(pattern.background_alpha) && absent_or_in_domain(pattern.foreground_theme) &&
         absent_or_in_domain(pattern.background_theme);
}

bool in_domain(const PictureFill& fill) {
  return absent_or_in_domain(fill.tile) && is_alpha(fill.alpha) && is_duotone(fill.duotone);
}

// Tests the kinds one after another and stops at the first fault, whose message becomes the
// answer. An element of none of these kinds passes.
Checked<> check_value_domains(const Element& element) {
  if (const auto* shape = element.as<TextShape>()) {
    TRY(require(absent_or_in_domain(shape->picture_fill), picture_fill_fault()));
    if (shape->body && shape->body->columns) {
      // The columns are wrapped in an object as if they came from a request, and the body read
      // from it is dropped; only a refusal matters.
      TRY(TextBody::from_params(json::Object{{"columns", json::to_value(*shape->body->columns)}}));
    }
  }
  if (const auto* text = element.as<TextElement>()) {
    TRY(require(in_domain(text->style),
                "style must carry a size, colour, outline, gradient and effects that a file can hold"));
  }
  if (const auto* picture = element.as<PictureElement>()) {
    TRY(require(!picture->media || picture->media->volume <= drawingml::hundred_percent,
                "media.volume must be a number from 0 to 100000"));
    TRY(require(!picture->recolor || in_domain(*picture->recolor),
                "recolor must name #RRGGBB colours or theme colour slots, a whole percent from 0 to 100 and a "
                "brightness and contrast from -100 to 100"));
  }
  if (const auto* opaque = element.as<OpaqueElement>()) {
    // The shapes within an opaque element are elements themselves, so the check calls itself for
    // each and passes on the first refusal.
    for (const auto& shape : opaque->shapes) TRY(check_value_domains(*shape));
    TRY(require(!opaque->chart || in_domain(*opaque->chart), "chart must name #RRGGBB colours or theme colour slots"));
    TRY(require(!opaque->chart || has_valid_measures(*opaque->chart),
                "chart must carry a gap, overlap, grid width and text sizes that a file can hold"));
  }
  return {};
}

// Each of these tests accepts an absent value, so a slide with none of the members passes. With
// several faults, the first in this order is reported.
Checked<> check_value_domains(const Slide& slide) {
  TRY(require(is_optional_color(slide.background), background_fault));
  TRY(require(absent_or_in_domain(slide.background_theme),
              "backgroundTheme must name a theme colour slot and whole modifiers of { op, value }"));
  TRY(require(is_alpha(slide.background_alpha), "backgroundAlpha must be a whole percent from 0 to 100"));
  TRY(require(absent_or_in_domain(slide.background_gradient),
              "backgroundGradient must name angle, scaled and stops of { position, color, alpha? }"));
  TRY(require(absent_or_in_domain(slide.background_picture),
              "backgroundPicture must carry a tile with a flip and an align, a whole alpha and two duotone colours"));
  return require(absent_or_in_domain(slide.color_map), "colorMap must name theme colour slots");
}

// Takes the key from the member itself, so that the message follows the name used in requests.
std::string picture_fill_fault() {
  return concat({key_of<&TextShape::picture_fill>,
                 " must carry a mediaId, finite crop and stretch shares, a tile with whole offsets and finite scales "
                 "above 0, a whole alpha and two duotone colours"});
}

}  // namespace korvelin
