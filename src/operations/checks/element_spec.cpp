#include "operations/checks/element_spec.h"

#include <fmt/format.h>

#include "drawingml/geometry/path_writer.h"
#include "drawingml/geometry/presets.h"
#include "model/json.h"
#include "operations/checks/paint.h"
#include "operations/checks/table_spec.h"
#include "operations/checks/transform.h"
#include "operations/checks/value_domains.h"
#include "operations/params.h"

namespace korvelin {
namespace {

using json::Value;

Checked<> check_string(const Value& spec, std::string_view key) {
  if (spec[key].is_string()) return {};
  return fail(fmt::format("{} must be a string", key));
}

Checked<> check_optional_string(const Value& spec, std::string_view key) {
  return spec.find(key) ? check_string(spec, key) : Checked<>{};
}

Checked<> check_alpha(const Value& spec, std::string_view key) {
  if (absent_or(spec, key, is_whole_percent)) return {};
  return fail(fmt::format("{} must be a whole percent from 0 to 100", key));
}

template <class T>
bool is_null_or(const Value& value) {
  return value.is_null() || reads_as<T>(value);
}

enum class Outline : std::uint8_t { optional, required };

Checked<> check_paths(const Value& spec, Outline outline) {
  const auto* paths = spec.find("paths");
  if (!paths) return require(outline == Outline::optional, "custGeom shape needs paths");
  const auto is_list = outline == Outline::required ? is_non_empty_list_of : is_list_of;
  // The other members are left to the reader of the element, which says what it misses in them.
  return require(is_list(*paths,
                         [](const Value& path) {
                           const auto text = path["d"].as_string();
                           return text && drawingml::written_path_text(*text);
                         }),
                 "paths must be a list of { d }");
}

Checked<> check_optional_geometry(const Value& spec) {
  TRY(check_optional_string(spec, "preset"));
  return check_paths(spec, Outline::optional);
}

Checked<> check_line_paint(const Value& spec) {
  TRY(check_alpha(spec, "lineAlpha"));
  return check_gradient_field(spec, "lineGradient", GradientForm::linear);
}

Checked<> check_line_ends(const Value& spec) {
  for (const std::string_view key : {"lineHead", "lineTail"}) {
    if (absent_or(spec, key, is_line_end)) continue;
    return fail(fmt::format("{} must name kind ({}), width and length ({})", key, listed(names_of<LineEndKind>),
                            listed(names_of<LineEndSize>)));
  }
  return {};
}

Checked<> check_fill_looks(const Value& spec) {
  std::optional<Value> readable;
  TRY(require(is_null_or<PictureFill>(with_readable_tiles(spec["pictureFill"], readable)), picture_fill_fault));
  return require(all_absent_or(spec, {"fillTheme", "lineTheme"}, is_theme_color_ref),
                 "fillTheme and lineTheme must name a theme colour slot and whole modifiers of { op, value }");
}

Checked<> check_text_rect(const Value& spec) {
  return require(is_null_or<TextRect>(spec["textRect"]), "textRect must be four shares of the box");
}

Checked<> check_shape_spec(const Value& spec) {
  TRY(check_string(spec, "preset"));
  TRY(require(all_members(spec, {"fill"}, is_color_value), fill_fault));
  TRY(check_string(spec, "text"));
  TRY(check_paths(spec,
                  spec["preset"].as_string() == drawingml::custom_preset ? Outline::required : Outline::optional));
  TRY(check_alpha(spec, "fillAlpha"));
  TRY(check_alpha(spec, "lineAlpha"));
  TRY(check_gradient_field(spec, "gradient", GradientForm::linear_or_path));
  TRY(read_pattern_fill_key(spec));
  TRY(check_gradient_field(spec, "lineGradient", GradientForm::linear));
  TRY(check_line_ends(spec));
  TRY(check_fill_looks(spec));
  TRY(require(absent_or(spec, "adjust", reads_as<std::vector<ShapeAdjust>>),
              "adjust must be a list of { name, formula }"));
  return check_text_rect(spec);
}

Checked<> check_text_spec(const Value& spec) {
  TRY(check_line_paint(spec));
  TRY(check_string(spec, "text"));
  TRY(check_optional_geometry(spec));
  TRY(check_fill(spec["fill"]));
  TRY(check_alpha(spec, "fillAlpha"));
  TRY(check_gradient_field(spec, "gradient", GradientForm::linear_or_path));
  TRY(check_fill_looks(spec));
  return check_text_rect(spec);
}

Checked<> check_picture_spec(const Value& spec) {
  TRY(check_line_paint(spec));
  TRY(check_string(spec, "mediaId"));
  TRY(check_optional_geometry(spec));
  return check_alpha(spec, "alpha");
}

Checked<> check_ink_spec(const Value& spec) {
  const auto& path = spec["path"];
  TRY(require(all_members(path, {"width", "height"}, is_positive_length),
              "path must have a positive whole width and height in EMU"));
  TRY(require(spec["points"].items().size() >= 2, "points must be a list of at least 2 points"));
  for (const auto& point : spec["points"].items()) {
    TRY(require(all_members(point, {"x", "y"}, is_whole_number), "every point needs whole x and y in EMU"));
    TRY(require(
        is_number_in(point["x"], 0, *path["width"].as_f64()) && is_number_in(point["y"], 0, *path["height"].as_f64()),
        "every point must lie inside the path space"));
  }
  TRY(require(is_color(spec["color"]), "color must be a #RRGGBB colour or a theme colour slot"));
  if (is_positive_length(spec["width"]) && to_emu(spec["width"]) <= max_line_width) return {};
  return fail(fmt::format("width must be a positive whole number of EMU not above {}", max_line_width));
}

bool is_snapshot_shape(const Value& shape) {
  return shape["kind"].as_string() == "shape" && check_element_spec(shape, Provenance::snapshot) &&
         validate_snapshot_element(shape);
}

Checked<> check_opaque_spec(const Value& spec) {
  if (!is_one_of(spec["part"], names_of<OpaqueKind>))
    return fail("part must be one of " + listed(names_of<OpaqueKind>));
  TRY(check_optional_string(spec, "title"));
  TRY(check_optional_string(spec, "preview"));
  const auto& shapes = spec["shapes"];
  std::optional<Value> readable;
  TRY(require(shapes.is_null() || (is_list_of(shapes, is_snapshot_shape) &&
                                   shape_elements_from_value(with_readable_tiles(shapes, readable))),
              "shapes must be a list of snapshot shapes"));
  TRY(require(is_null_or<ChartView>(spec["chart"]),
              "chart must be a chart view: a known kind, an axis with min, max and unit, and series with values"));
  TRY(require(is_null_or<std::string>(spec["equation"]), "equation must be a string"));
  return require(is_null_or<OpaqueReason>(spec["reason"]),
                 "reason must be chartKind with a value, noDrawing, noPreview or tooLarge");
}

bool is_stroke_only(std::string_view preset) {
  const auto found = drawingml::find_shape_preset(preset);
  return found && found->stroke_only;
}

TransformForm transform_form(const Value& spec, Provenance provenance) {
  if (provenance == Provenance::snapshot) return TransformForm::copy;
  const bool is_line = spec["kind"].as_string() == "shape" && is_stroke_only(spec["preset"].as_string().value_or(""));
  return is_line ? TransformForm::line : TransformForm::box;
}

}  // namespace

Result<> check_has_area(std::string_view preset, Code code) {
  if (is_stroke_only(preset)) return refuse(code, fmt::format("{} is stroke-only", preset));
  return {};
}

Checked<> check_element_spec(const Value& spec, Provenance provenance) {
  TRY(require(spec.is_object(), "element must be an object"));
  const auto kind = Param(spec["kind"]).named<ElementKind>();
  if (!kind) return fail("unknown kind " + js_string(Param(spec)["kind"]));
  TRY(check_transform(spec["transform"], transform_form(spec, provenance)));
  TRY(check_optional_string(spec, "altText"));
  TRY(require(absent_or(spec, "decorative", is_boolean), "decorative must be a boolean"));
  TRY(require(all_absent_or(spec, {"hidden", "noSelect"}, is_boolean), "hidden and noSelect must be booleans"));
  switch (*kind) {
    case ElementKind::shape:
      return check_shape_spec(spec);
    case ElementKind::text:
      return check_text_spec(spec);
    case ElementKind::picture:
      return check_picture_spec(spec);
    case ElementKind::table:
      return check_table_spec(spec);
    case ElementKind::ink:
      return check_ink_spec(spec);
    case ElementKind::opaque:
      break;
  }
  return check_opaque_spec(spec);
}

}  // namespace korvelin
