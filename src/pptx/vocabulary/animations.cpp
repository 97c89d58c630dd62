/*
 * Holds the fixed tables that tie the model's names for effects, directions, motion paths, media
 * commands and triggers to the numbers and words of the timing tree, and looks them up in either
 * direction. Results are pointers and views into constant tables, so they stay valid for the whole
 * run and nobody frees them. Lookups of a row, class or id answer an unknown key with null or
 * none, while those of a duration, trigger or node type fall back to a default. Several tables
 * depend on the order of their rows.
 */
#include "pptx/vocabulary/animations.h"

#include <algorithm>
#include <utility>

#include "support/names.h"
#include "support/result.h"

namespace korvelin::pptx {
namespace {

// Short names for the rows of the effect table. The exit class goes by `leaving`, since `exit` is
// also a function of the C library.
constexpr auto entrance = EffectClass::entrance;
constexpr auto emphasis = EffectClass::emphasis;
constexpr auto leaving = EffectClass::exit;
using enum EffectOrigin;
using enum EffectDirection::Side;

// In milliseconds, for a name without a row in the effect table, such as a motion path or a media
// command.
constexpr std::uint32_t usual_duration = 500;

// The position of a name is the value of its enumerator, which `preset_class_name` and
// `parse_preset_class` both rely on. A new class therefore needs a row here as well.
constexpr auto preset_class_names = names_in_order([] {
  using enum EffectClass;
  // Inside the lambda the enumerators hide the constants of the same names above, and `exit` means
  // the class, not the library function.
  return name_rows<EffectClass>(
      {{entrance, "entr"}, {emphasis, "emph"}, {exit, "exit"}, {path, "path"}, {media, "mediacall"}});
}());

// After the name, class and origin comes the default duration, then the preset with its id,
// subtype and base duration. The two durations can differ: fade lasts 500 by default, while its
// preset is based on 2000. A row without a preset, such as shape, is known by name alone, and an
// effect in a file is never matched to it. Names are unique over the whole table, exits being set
// apart by their prefix. Ids are unique only within a class: 1 is appear, fill-color and
// exit-disappear. A second row with the same class and id would never be found by them.
constexpr AnimationEffect effects[] = {
    {"appear", entrance, offered, 1, EffectPreset{1, 0, 0}},
    {"blinds", entrance, offered, 500, EffectPreset{3, 10, 500}},
    {"checkerboard", entrance, offered, 500, EffectPreset{5, 10, 500}},
    {"dissolve-in", entrance, offered, 500, EffectPreset{9, 0, 500}},
    {"fly-in", entrance, offered, 500, EffectPreset{2, 4, 500}},
    {"peek-in", entrance, offered, 500, EffectPreset{12, 4, 500}},
    {"random-bars", entrance, offered, 500, EffectPreset{14, 10, 500}},
    {"shape", entrance, offered, 500, std::nullopt},
    {"split", entrance, offered, 500, EffectPreset{16, 21, 500}},
    {"strips", entrance, offered, 500, std::nullopt},
    {"wedge", entrance, offered, 2000, EffectPreset{20, 0, 2000}},
    {"wheel", entrance, offered, 2000, EffectPreset{21, 1, 2000}},
    {"wipe", entrance, offered, 500, EffectPreset{22, 4, 500}},
    {"expand", entrance, offered, 1000, EffectPreset{55, 0, 1000}},
    {"fade", entrance, offered, 500, EffectPreset{10, 0, 2000}},
    {"bounce", entrance, offered, 2000, EffectPreset{26, 0, 2000}},
    {"credits", entrance, offered, 15000, EffectPreset{28, 0, 15000}},
    {"curve-up", entrance, offered, 1000, EffectPreset{52, 0, 1000}},
    {"drop", entrance, offered, 500, std::nullopt},
    {"flip", entrance, offered, 1000, EffectPreset{56, 0, 1000}},
    {"float", entrance, offered, 1000, EffectPreset{30, 0, 1000}},
    {"pinwheel", entrance, offered, 2000, EffectPreset{35, 0, 2000}},
    {"spiral-in", entrance, offered, 1000, EffectPreset{15, 0, 1000}},
    {"basic-swivel", entrance, offered, 500, std::nullopt},
    {"whip", entrance, offered, 500, EffectPreset{41, 0, 500}},
    {"fill-color", emphasis, offered, 2000, EffectPreset{1, 2, 2000}},
    {"font-color", emphasis, offered, 2000, EffectPreset{3, 2, 2000}},
    {"grow-shrink", emphasis, offered, 2000, EffectPreset{6, 0, 2000}},
    {"line-color", emphasis, offered, 2000, EffectPreset{7, 2, 2000}},
    {"spin", emphasis, offered, 2000, EffectPreset{8, 0, 2000}},
    {"transparency", emphasis, offered, 500, EffectPreset{9, 0, 0}},
    {"bold-flash", emphasis, offered, 2000, EffectPreset{10, 0, 2000}},
    {"brush-color", emphasis, offered, 500, std::nullopt},
    {"complementary-color", emphasis, offered, 500, EffectPreset{21, 0, 500}},
    {"complementary-color-2", emphasis, offered, 500, EffectPreset{22, 0, 500}},
    {"contrasting-color", emphasis, offered, 500, EffectPreset{23, 0, 500}},
    {"darken", emphasis, offered, 500, EffectPreset{24, 0, 500}},
    {"desaturate", emphasis, offered, 500, EffectPreset{25, 0, 500}},
    {"lighten", emphasis, offered, 500, EffectPreset{30, 0, 500}},
    {"object-color", emphasis, offered, 500, std::nullopt},
    {"pulse", emphasis, offered, 500, std::nullopt},
    {"underline", emphasis, offered, 500, EffectPreset{18, 0, 500}},
    {"color-pulse", emphasis, offered, 500, std::nullopt},
    {"grow-with-color", emphasis, offered, 500, EffectPreset{28, 0, 500}},
    {"shimmer", emphasis, offered, 500, EffectPreset{36, 0, 250}},
    {"teeter", emphasis, offered, 1000, EffectPreset{32, 0, 1000}},
    {"blink", emphasis, offered, 500, EffectPreset{35, 0, 1000}},
    {"bold-reveal", emphasis, offered, 500, EffectPreset{15, 0, 0}},
    {"wave", emphasis, offered, 500, EffectPreset{34, 0, 500}},
    {"exit-blinds", leaving, offered, 500, EffectPreset{3, 10, 500}},
    {"exit-checkerboard", leaving, offered, 500, EffectPreset{5, 10, 500}},
    {"exit-disappear", leaving, offered, 1, EffectPreset{1, 0, 0}},
    {"exit-dissolve-out", leaving, offered, 500, EffectPreset{9, 0, 500}},
    {"exit-fly-out", leaving, offered, 500, EffectPreset{2, 0, 500}},
    {"exit-peek-out", leaving, offered, 500, EffectPreset{12, 4, 500}},
    {"exit-random-bars", leaving, offered, 500, EffectPreset{14, 10, 500}},
    {"exit-shape", leaving, offered, 500, std::nullopt},
    {"exit-split", leaving, offered, 500, EffectPreset{16, 21, 500}},
    {"exit-strips", leaving, offered, 500, std::nullopt},
    {"exit-wedge", leaving, offered, 2000, EffectPreset{20, 0, 2000}},
    {"exit-wheel", leaving, offered, 2000, EffectPreset{21, 1, 2000}},
    {"exit-wipe", leaving, offered, 500, EffectPreset{22, 4, 500}},
    {"exit-contract", leaving, offered, 1000, EffectPreset{55, 0, 1000}},
    {"exit-fade", leaving, offered, 500, EffectPreset{10, 0, 2000}},
    {"exit-swivel", leaving, offered, 5000, EffectPreset{19, 10, 5000}},
    {"exit-zoom", leaving, offered, 500, EffectPreset{23, 32, 500}},
    {"exit-center-revolve", leaving, offered, 1000, EffectPreset{43, 0, 1000}},
    {"exit-collapse", leaving, offered, 500, EffectPreset{17, 10, 500}},
    {"exit-float-out", leaving, offered, 500, std::nullopt},
    {"exit-shrink-turn", leaving, offered, 500, std::nullopt},
    {"exit-sink-down", leaving, offered, 1000, EffectPreset{37, 0, 1000}},
    {"exit-spinner", leaving, offered, 500, std::nullopt},
    {"exit-basic-zoom", leaving, offered, 500, std::nullopt},
    {"exit-stretchy", leaving, offered, 1000, EffectPreset{50, 0, 1000}},
    {"exit-boomerang", leaving, offered, 1000, EffectPreset{25, 0, 1000}},
    {"exit-bounce", leaving, offered, 2000, EffectPreset{26, 0, 2000}},
    {"exit-credits", leaving, offered, 15000, EffectPreset{28, 0, 15000}},
    {"exit-curve-down", leaving, offered, 1000, EffectPreset{52, 0, 1000}},
    {"exit-drop", leaving, offered, 500, std::nullopt},
    {"exit-flip", leaving, offered, 1000, EffectPreset{56, 0, 1000}},
    {"exit-float", leaving, offered, 1000, EffectPreset{30, 0, 1000}},
    {"exit-pinwheel", leaving, offered, 2000, EffectPreset{35, 0, 2000}},
    {"exit-spiral-out", leaving, offered, 1000, EffectPreset{15, 0, 1000}},
    {"exit-basic-swivel", leaving, offered, 500, std::nullopt},
    {"exit-whip", leaving, offered, 500, EffectPreset{41, 0, 500}},
    {"box", entrance, from_files, 500, EffectPreset{4, 16, 500}},
    {"circle", entrance, from_files, 500, EffectPreset{6, 16, 2000}},
    {"crawl", entrance, from_files, 500, EffectPreset{7, 4, 5000}},
    {"diamond", entrance, from_files, 500, EffectPreset{8, 16, 2000}},
    {"flash-once", entrance, from_files, 500, EffectPreset{11, 0, 1000}},
    {"plus", entrance, from_files, 500, EffectPreset{13, 16, 2000}},
    {"stretch", entrance, from_files, 500, EffectPreset{17, 10, 500}},
    {"swivel", entrance, from_files, 500, EffectPreset{19, 10, 5000}},
    {"zoom", entrance, from_files, 500, EffectPreset{23, 16, 500}},
    {"boomerang", entrance, from_files, 500, EffectPreset{25, 0, 1000}},
    {"color-reveal", entrance, from_files, 500, EffectPreset{27, 0, 80}},
    {"ease-in", entrance, from_files, 500, EffectPreset{29, 0, 1000}},
    {"grow-and-turn", entrance, from_files, 500, EffectPreset{31, 0, 1000}},
    {"light-speed", entrance, from_files, 500, EffectPreset{34, 0, 800}},
    {"rise-up", entrance, from_files, 500, EffectPreset{37, 0, 1000}},
    {"swish", entrance, from_files, 500, EffectPreset{38, 0, 1000}},
    {"thin-line", entrance, from_files, 500, EffectPreset{39, 0, 500}},
    {"unfold", entrance, from_files, 500, EffectPreset{40, 0, 1000}},
    {"ascend", entrance, from_files, 500, EffectPreset{42, 0, 1000}},
    {"center-revolve", entrance, from_files, 500, EffectPreset{43, 0, 1000}},
    {"faded-swivel", entrance, from_files, 500, EffectPreset{45, 0, 2000}},
    {"descend", entrance, from_files, 500, EffectPreset{47, 0, 1000}},
    {"sling", entrance, from_files, 500, EffectPreset{48, 0, 1000}},
    {"spinner", entrance, from_files, 500, EffectPreset{49, 0, 500}},
    {"stretchy", entrance, from_files, 500, EffectPreset{50, 0, 1000}},
    {"zip", entrance, from_files, 500, EffectPreset{51, 0, 2000}},
    {"glide", entrance, from_files, 500, EffectPreset{54, 0, 500}},
    {"fold", entrance, from_files, 500, EffectPreset{58, 0, 500}},
};

// The first column must repeat a name of the effect table exactly, as rows are found by comparing
// it. A corner joins two sides with |, so bottom | left is one subtype of its own and matches
// neither side alone. The reader compares a subtype with the effect's preset before it looks here,
// so the preset's own subtype needs no row: fly-in has rows for three sides and four corners, and
// none for coming from the bottom.
constexpr EffectDirection directions[] = {
    {"fly-in", "from-left", left},
    {"fly-in", "from-right", right},
    {"fly-in", "from-top", top},
    {"fly-in", "from-bottom-left", bottom | left},
    {"fly-in", "from-bottom-right", bottom | right},
    {"fly-in", "from-top-left", top | left},
    {"fly-in", "from-top-right", top | right},
    {"peek-in", "from-left", left},
    {"peek-in", "from-right", right},
    {"peek-in", "from-top", top},
    {"wipe", "from-left", left},
    {"wipe", "from-right", right},
    {"wipe", "from-top", top},
    {"exit-fly-out", "to-left", left},
    {"exit-fly-out", "to-right", right},
    {"exit-fly-out", "to-top", top},
    {"exit-fly-out", "to-bottom-left", bottom | left},
    {"exit-fly-out", "to-bottom-right", bottom | right},
    {"exit-fly-out", "to-top-left", top | left},
    {"exit-fly-out", "to-top-right", top | right},
    {"exit-peek-out", "from-left", left},
    {"exit-peek-out", "from-right", right},
    {"exit-peek-out", "from-top", top},
    {"exit-wipe", "from-left", left},
    {"exit-wipe", "from-right", right},
    {"exit-wipe", "from-top", top},
    {"box", "out", outward},
    {"circle", "out", outward},
    {"crawl", "from-left", left},
    {"crawl", "from-right", right},
    {"crawl", "from-top", top},
    {"diamond", "out", outward},
    {"plus", "out", outward},
    {"stretch", "from-bottom", bottom},
    {"stretch", "from-left", left},
    {"stretch", "from-right", right},
    {"stretch", "from-top", top},
    {"stretch", "from-top-right", top | right},
    {"stretch", "from-bottom-right", bottom | right},
    {"stretch", "from-top-left", top | left},
    {"stretch", "from-bottom-left", bottom | left},
    {"zoom", "out", outward},
};

// Indexed by preset id.
// clang-format off
constexpr std::string_view path_presets[] = {
    "path-custom", "path-circle", "path-right-triangle", "path-diamond", "path-hexagon", "path-5-point-star",
    "path-crescent-moon", "path-square", "path-trapezoid", "path-heart", "path-octagon", "path-6-point-star",
    "path-football", "path-equal-triangle", "path-parallelogram", "path-pentagon", "path-4-point-star",
    "path-8-point-star", "path-teardrop", "path-pointy-star", "path-curved-square", "path-curved-x",
    "path-vertical-figure8", "path-curvy-star", "path-loopde-loop", "path-buzzsaw", "path-horizontal-figure8",
    "path-peanut", "path-figure8-four", "path-neutron", "path-swoosh", "path-bean", "path-plus",
    "path-inverted-triangle", "path-inverted-square", "path-left", "path-turn-right", "path-arc-down", "path-zigzag",
    "path-scurve2", "path-sine-wave", "path-bounce-left", "path-down", "path-turn-up", "path-arc-up", "path-heartbeat",
    "path-spiral-right", "path-wave", "path-curvy-left", "path-diagonal-down-right", "path-turn-down", "path-arc-left",
    "path-funnel", "path-spring", "path-bounce-right", "path-spiral-left", "path-diagonal-up-right",
    "path-turn-up-right", "path-arc-right", "path-scurve1", "path-decaying-wave", "path-curvy-right",
    "path-stairs-down", "path-right", "path-up"};
// clang-format on

constexpr MediaCommand media_commands[] = {
    {"play", "playFrom(0.0)", 1}, {"pause", "togglePause", 2}, {"stop", "stop", 3}};

// Pairs a trigger of the model with the node type that stands for it in the timing tree.
struct TriggerNode {
  std::string_view trigger;
  std::string_view node_type;
};

// The first row is also the fallback of both conversions below, so the click has to stay first.
constexpr TriggerNode trigger_nodes[] = {
    {trigger_on_click, "clickEffect"}, {trigger_with_previous, "withEffect"}, {trigger_after_previous, "afterEffect"}};

// Scans from the front, so the earliest of several matching rows wins. The table is taken by
// reference, which lets the size be deduced and keeps the returned pointer aimed at the table
// itself rather than at a copy.
template <typename Row, std::size_t size, typename Predicate>
const Row* first_row(const Row (&table)[size], Predicate predicate) {
  const Row* found = std::ranges::find_if(table, predicate);
  // The end of the table becomes null, so that callers can test the result and never read past the
  // last row.
  return found != std::end(table) ? found : nullptr;
}

}  // namespace

// Expects one of the enumerators, since the value is used directly as an index.
std::string_view preset_class_name(EffectClass effect_class) {
  return preset_class_names[std::to_underlying(effect_class)];
}

// The empty text of a missing attribute gives none, and so does a class without a row, such as
// "verb". The reader of the timing tree then skips the effect.
std::optional<EffectClass> parse_preset_class(std::string_view name) {
  const auto position = index_of(preset_class_names, name);
  if (!position) return std::nullopt;
  // The cast holds because the names are ordered by the enumerators' values: the position found
  // for "entr" is the value of `entrance`.
  return static_cast<EffectClass>(*position);
}

// The name alone settles the class: "fade" is an entrance, "exit-fade" an exit, "path-heart" a
// path and "pause" a media command. No name stands in two of the three tables, so the order of the
// tests does not change the answer.
std::optional<EffectClass> animation_effect_class(std::string_view effect) {
  if (const auto* row = find_animation_effect(effect)) return row->effect_class;
  if (path_preset_id(effect)) return EffectClass::path;
  if (MediaCommand::from_name(effect)) return EffectClass::media;
  return std::nullopt;
}

// Gives the default of the row, not the base duration of its preset: 500 for "fade", whose preset
// has 2000. A path such as "path-circle" and an unknown name both get the usual 500, so the result
// does not tell whether the name is known.
std::uint32_t effect_default_duration(std::string_view effect) {
  const auto* row = find_animation_effect(effect);
  return row ? row->default_duration : usual_duration;
}

// The base duration of the preset decides, not the default one: "transparency" has a default of
// 500 and still takes no time, as its preset has 0. The same holds for "appear", "bold-reveal" and
// "exit-disappear". An unknown name, or a row without a preset, gives false.
bool takes_no_time(std::string_view effect) {
  const auto* row = find_animation_effect(effect);
  return row && row->preset && row->preset->base_duration == 0;
}

// In table order, where the rows marked `offered` come before those marked `from_files`.
std::span<const AnimationEffect> animation_effects() { return effects; }

const AnimationEffect* find_animation_effect(std::string_view name) {
  return find_row(effects, &AnimationEffect::name, name);
}

// Needs both keys, since classes share their ids: 2 is "fly-in" as an entrance and "exit-fly-out"
// as an exit, and as an emphasis it gives null. No row has the id 0, so an effect whose id is
// missing, which the reader takes as 0, is not found either.
const AnimationEffect* find_animation_effect(EffectClass effect_class, std::uint32_t preset_id) {
  return first_row(effects, [&](const AnimationEffect& row) {
    // The test for a preset has to come before its id is read, as rows without one are in the same
    // table.
    return row.effect_class == effect_class && row.preset && row.preset->id == preset_id;
  });
}

std::span<const EffectDirection> effect_directions() { return directions; }

// The direction alone would not do: "from-left" occurs for several effects, and its counterpart
// for "exit-fly-out" is called "to-left".
const EffectDirection* find_effect_direction(std::string_view effect, std::string_view direction) {
  return first_row(directions,
                   [&](const EffectDirection& row) { return row.effect == effect && row.direction == direction; });
}

// The way back from a file: for "fly-in", the subtype that joins top and left gives
// "from-top-left". Null means only that no row names the subtype; the preset's own subtype can end
// here too, so callers compare that first.
const EffectDirection* find_effect_direction(std::string_view effect, std::uint32_t subtype) {
  return first_row(directions,
                   [&](const EffectDirection& row) { return row.effect == effect && row.subtype == subtype; });
}

// The id is the position in the table, from 0 for "path-custom" over 1 for "path-circle" to 64 for
// "path-up"; 65 and above give none. A path effect without an id is read as 0 and so becomes a
// custom path.
std::optional<std::string_view> path_preset_name(std::uint32_t preset_id) {
  if (preset_id >= std::size(path_presets)) return std::nullopt;
  return path_presets[preset_id];
}

// The inverse of `path_preset_name`, again by position: "path-diamond" gives 3. A name inserted in
// the middle of the table would shift the ids of all names after it, in both directions. None for
// a name that is no path lets `animation_effect_class` go on to the media commands.
std::optional<std::uint32_t> path_preset_id(std::string_view effect) {
  return static_cast<std::uint32_t>(TRY_OPTIONAL(index_of(path_presets, effect)));
}

// Null for a name that is no media command, which the reader of the timing tree uses to tell
// whether an effect needs a clip as its target.
const MediaCommand* MediaCommand::from_name(std::string_view effect) {
  return find_row(media_commands, &MediaCommand::name, effect);
}

const MediaCommand* MediaCommand::from_command(std::string_view command) {
  // The argument is the position to play from and varies, so "playFrom(2.5)" equals no entry of
  // the table and is caught by its beginning. The position is not returned; a caller that cares
  // compares its text with the command of the row.
  if (command.starts_with("playFrom(")) return from_name("play");
  // Either column may match: "togglePause" and "pause" both lead to the pause row. Other text
  // gives null.
  return first_row(media_commands,
                   [&](const MediaCommand& row) { return row.command == command || row.name == command; });
}

// Tells a known trigger from one that `trigger_node_type` would quietly turn into a click.
bool is_animation_trigger(std::string_view trigger) {
  return find_row(trigger_nodes, &TriggerNode::trigger, trigger) != nullptr;
}

// An unknown trigger gives "clickEffect", the same as a click does.
std::string_view trigger_node_type(std::string_view trigger) {
  const auto* row = find_row(trigger_nodes, &TriggerNode::trigger, trigger);
  // Without a match the array itself stands for a pointer to its first row, the click.
  return (row ? row : trigger_nodes)->node_type;
}

// The way back, with the same fallback: an effect whose node type is missing, or is none of the
// three in the table, starts on a click. "withEffect" gives `trigger_with_previous`.
std::string_view node_type_trigger(std::string_view node_type) {
  const auto* row = find_row(trigger_nodes, &TriggerNode::node_type, node_type);
  return (row ? row : trigger_nodes)->trigger;
}

}  // namespace korvelin::pptx
