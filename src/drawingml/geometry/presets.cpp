/*
 * Looks up preset shapes by name and gives their outline, text rectangle and shape type. The
 * definitions are a sorted table of compact statement text, searched by bisection. The first
 * request for the geometry of a known preset parses the whole table into a parallel vector, which
 * later calls share; questions about the aspect or the shape type read only the tables. Names that
 * are not plain shape types go through a separate list that is consulted before the definitions.
 */
#include "drawingml/geometry/presets.h"

#include <algorithm>
#include <utility>

#include "support/names.h"
#include "support/text.h"

namespace korvelin::drawingml {
namespace {

struct PresetDefinition {
  std::string_view name;
  bool depends_on_aspect;
  // In the notation that tools/generate-preset-geometries describes.
  std::string_view statements;
};

constexpr PresetDefinition definitions[] = {
#include "data/preset_geometries.inc"
};
// The bisection in find_definition needs this order; an entry out of place could make existing
// names impossible to find.
static_assert(std::ranges::is_sorted(definitions, {}, &PresetDefinition::name));

// The presets that are not plain, fillable shape types of the same name.
constexpr std::pair<std::string_view, ShapePreset> special_presets[] = {
    {"line", {.shape_type = "line", .stroke_only = true}},
    {"straightConnector1", {.shape_type = "straightConnector1", .stroke_only = true}},
    {"straightConnector1Double", {.shape_type = "straightConnector1", .stroke_only = true}},
    {"bentConnector2", {.shape_type = "bentConnector2", .stroke_only = true}},
    {"bentConnector2Arrow", {.shape_type = "bentConnector2", .stroke_only = true}},
    {"bentConnector2Double", {.shape_type = "bentConnector2", .stroke_only = true}},
    {"bentConnector3", {.shape_type = "bentConnector3", .stroke_only = true}},
    {"curvedConnector2", {.shape_type = "curvedConnector2", .stroke_only = true}},
    {"curvedConnector2Arrow", {.shape_type = "curvedConnector2", .stroke_only = true}},
    {"curvedConnector2Double", {.shape_type = "curvedConnector2", .stroke_only = true}},
    {"curvedConnector3", {.shape_type = "curvedConnector3", .stroke_only = true}},
    {"curve", {.shape_type = "line", .stroke_only = true, .hand_drawn = true}},
    {"scribble", {.shape_type = "line", .stroke_only = true, .hand_drawn = true}},
    {"freeform", {.shape_type = "rect", .hand_drawn = true}},
    {"textBox", {.shape_type = "rect"}},
    {"flowChartData", {.shape_type = "flowChartInputOutput"}},
    {"flowChartCard", {.shape_type = "flowChartPunchedCard"}},
    {"flowChartOffPageConnector", {.shape_type = "flowChartOffpageConnector"}},
};

// Shape types that files may hold but that the editor does not offer under these names.
constexpr std::string_view unoffered_shape_types[] = {
    "lineInv",
    "bentConnector4",
    "bentConnector5",
    "curvedConnector4",
    "curvedConnector5",
    "callout1",
    "callout2",
    "callout3",
    "flowChartInputOutput",
    "flowChartPunchedCard",
    "flowChartOffpageConnector",
};

const PresetDefinition* find_definition(std::string_view name) {
  // Gives the first entry not less than the name, which may be the end or a different preset,
  // hence both tests below.
  const auto found = std::ranges::lower_bound(definitions, name, {}, &PresetDefinition::name);
  return found != std::end(definitions) && found->name == name ? found : nullptr;
}

// The first letter selects the action, and the words after it are the arguments. Lower-case
// letters stand for adjust values, guides, the text rectangle and path starts; the rest are cast
// to PathVerb, whose values are upper-case letters. The statement must not be empty, and the
// arguments are indexed without a check of their number.
void add_statement(Geometry& geometry, std::string_view statement) {
  const std::vector<std::string_view> words = split(statement, ' ');
  const auto arguments = std::span(words).subspan(1);
  const auto formula = [&] { return std::string_view(arguments[1].data(), statement.data() + statement.size()); };
  switch (statement.front()) {
    case 'a':
      return geometry.add_adjust(arguments[0], formula());
    case 'g':
      return geometry.add_guide(arguments[0], formula());
    case 'r':
      return geometry.set_text_rect(arguments.first<4>());
    case 'p':
      return geometry.start_path(
          {literal_value(arguments[0]), literal_value(arguments[1]), arguments[2] == "1", arguments[3] == "1"});
    default:
      return geometry.add_command(static_cast<PathVerb>(statement.front()), arguments);
  }
}

// Keeps one geometry per definition in the same order, even if its statements are empty, because
// find_preset_geometry uses the position as the index. The geometries refer to the statement text,
// which is static and so outlives them.
std::vector<Geometry> parse_definitions() {
  std::vector<Geometry> geometries;
  geometries.reserve(std::size(definitions));
  for (const PresetDefinition& definition : definitions) {
    Geometry& geometry = geometries.emplace_back();
    for (const std::string_view statement : split(definition.statements, ';')) {
      // A semicolon at the end leaves an empty piece, which has no first letter to read.
      if (!statement.empty()) add_statement(geometry, statement);
    }
  }
  return geometries;
}

}  // namespace

const Geometry* find_preset_geometry(std::string_view preset) {
  const PresetDefinition* definition = find_definition(preset);
  if (!definition) return nullptr;
  // Initialised once, even with several threads, and only after a known name was found. It is
  // never changed afterwards, so the returned pointers stay valid until the program's static
  // objects are destroyed.
  static const std::vector<Geometry> geometries = parse_definitions();
  return &geometries[static_cast<std::size_t>(definition - definitions)];
}

std::vector<ShapePath> preset_geometry_path(std::string_view preset, std::span<const ShapeAdjust> adjust, BoxSize box) {
  const Geometry* geometry = find_preset_geometry(preset);
  // An unknown preset gives no paths, the same result as a geometry that draws nothing.
  return geometry ? geometry->paths(box, adjust) : std::vector<ShapePath>{};
}

std::optional<TextRect> preset_text_rect(std::string_view preset, std::span<const ShapeAdjust> adjust, BoxSize box) {
  const Geometry* geometry = find_preset_geometry(preset);
  return geometry ? geometry->text_rect(box, adjust) : std::nullopt;
}

bool preset_depends_on_aspect(std::string_view preset) {
  const PresetDefinition* definition = find_definition(preset);
  return definition && definition->depends_on_aspect;
}

bool preset_needs_evaluation(std::string_view preset, std::span<const ShapeAdjust> adjust, BoxSize box) {
  // Paths are in percent of the box, so only adjust values or a box that is not square call for
  // evaluation: 200 by 100 does so only if the preset's definition depends on the aspect.
  return !adjust.empty() || (box.width != box.height && preset_depends_on_aspect(preset));
}

std::optional<ShapePreset> find_shape_preset(std::string_view name) {
  // Searched first, so an entry here overrides a definition of the same name. "flowChartData"
  // gives the shape type "flowChartInputOutput", while that type's own name is refused below.
  for (const auto& [special_name, preset] : special_presets) {
    if (special_name == name) return preset;
  }
  const PresetDefinition* definition = find_definition(name);
  if (!definition || contains(unoffered_shape_types, name)) return std::nullopt;
  // Takes the name from the table rather than from the argument, whose text may not live as long
  // as the result.
  return ShapePreset{.shape_type = definition->name};
}

}  // namespace korvelin::drawingml
