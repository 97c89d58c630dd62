/*
 * Checks the description of one element and gives the first fault found. `check_element_spec`
 * settles what all kinds share, namely the kind itself, the transform and the common member
 * checks, and then hands over to the check of that kind. The checks of shapes, texts and pictures
 * share helpers for outline, geometry and fill. An opaque element may carry snapshot shapes, and
 * each of these goes through `check_element_spec` again.
 */
#include "operations/checks/element_spec.h"

#include <fmt/format.h>

#include "drawingml/geometry/path_writer.h"
#include "drawingml/geometry/presets.h"
#include "model/json.h"
#include "operations/checks/member_domains.h"
#include "operations/checks/paint.h"
#include "operations/checks/table_spec.h"
#include "operations/checks/transform.h"
#include "operations/checks/value_domains.h"
#include "operations/params.h"

namespace korvelin {
namespace {

using json::Value;

// Also passes a missing member, because that reads as null.
template <class T>
bool is_null_or(const Value& value) {
  return value.is_null() || reads_as<T>(value);
}

// Whether the shape must bring its own paths or may leave them out.
enum class Outline : std::uint8_t { optional, required };

// Required paths must be there and hold at least one item; optional ones may be missing or an
// empty list. Paths that are given are checked in both cases.
Checked<> check_paths(const Value& spec, Outline outline) {
  const auto* paths = spec.find(key_of<&Figure::paths>);
  if (!paths) return require(outline == Outline::optional, "custGeom shape needs paths");
  const auto is_list = outline == Outline::required ? is_non_empty_list_of : is_list_of;
  // The other members are left to the reader of the element, which says what it misses in them.
  return require(is_list(*paths,
                         [](const Value& path) {
                           const auto text = path["d"].as_string();
                           // The text must be a string that `written_path_text` also accepts, so a
                           // string alone is not enough.
                           return text && drawingml::written_path_text(*text);
                         }),
                 "paths must be a list of { d }");
}

template <class Fields>
Checked<> check_optional_geometry(const Value& spec, const Fields& fields) {
  TRY(check_member<&Figure::preset>(spec, fields));
  return check_paths(spec, Outline::optional);
}

template <class Fields>
Checked<> check_line_paint(const Value& spec, const Fields& fields) {
  TRY(check_member<&Figure::line_alpha>(spec, fields));
  return check_gradient_field(spec, key_of<&Figure::line_gradient>, GradientForm::linear);
}

// Both ends are optional, and the message names the end that is at fault.
Checked<> check_line_ends(const Value& spec) {
  for (const std::string_view key : {key_of<&ShapeElement::line_head>, key_of<&ShapeElement::line_tail>}) {
    if (absent_or(spec, key, is_line_end)) continue;
    return fail(fmt::format("{} must name kind ({}), width and length ({})", key, listed(names_of<LineEndKind>),
                            listed(names_of<LineEndSize>)));
  }
  return {};
}

Checked<> check_fill_looks(const Value& spec) {
  constexpr std::string_view fill = key_of<&TextShape::fill_theme>;
  constexpr std::string_view line = key_of<&Figure::line_theme>;
  std::optional<Value> readable;
  // A picture fill may be null or missing. Its tiles go through `with_readable_tiles` before the
  // fill is read as its type.
  TRY(require(is_null_or<PictureFill>(with_readable_tiles(spec[key_of<&TextShape::picture_fill>], readable)),
              picture_fill_fault()));
  if (all_absent_or(spec, {fill, line}, is_theme_color_ref)) return {};
  return fail(
      fmt::format("{} and {} must name a theme colour slot and whole modifiers of {{ op, value }}", fill, line));
}

Checked<> check_text_rect(const Value& spec) {
  constexpr std::string_view key = key_of<&TextShape::text_rect>;
  if (is_null_or<TextRect>(spec[key])) return {};
  return fail(fmt::format("{} must be four shares of the box", key));
}

// Beyond the members that texts check too, a shape may have a pattern fill, line ends and adjust
// values, and a custom preset makes its paths compulsory.
Checked<> check_shape_spec(const Value& spec) {
  constexpr auto fields = shape_fields();
  constexpr std::string_view adjust = key_of<&ShapeElement::adjust>;
  TRY(check_member<&Figure::preset>(spec, fields));
  // The fill must be written out even when there is none: null passes as a colour value, but a
  // missing member fails `all_members`.
  TRY(require(all_members(spec, {key_of<&TextShape::fill>}, is_color_value), fill_fault));
  TRY(check_member<&RichText::text>(spec, fields));
  // Only the custom preset needs paths of its own. With any other preset they may be left out, but
  // are still checked when given.
  const bool custom = spec[key_of<&Figure::preset>].as_string() == drawingml::custom_preset;
  TRY(check_paths(spec, custom ? Outline::required : Outline::optional));
  TRY(check_member<&TextShape::fill_alpha>(spec, fields));
  TRY(check_member<&Figure::line_alpha>(spec, fields));
  TRY(check_gradient_field(spec, key_of<&TextShape::gradient>, GradientForm::linear_or_path));
  TRY(read_pattern_fill_key(spec));
  // An outline takes only a linear gradient, while the fill above may also have a path gradient.
  TRY(check_gradient_field(spec, key_of<&Figure::line_gradient>, GradientForm::linear));
  TRY(check_line_ends(spec));
  TRY(check_fill_looks(spec));
  if (!absent_or(spec, adjust, reads_as<std::vector<ShapeAdjust>>)) {
    return fail(fmt::format("{} must be a list of {{ name, formula }}", adjust));
  }
  return check_text_rect(spec);
}

// A text element and a picture check the paint of their outline, then the member that each must have, then their
// outline's geometry.
template <auto Member, class Fields>
Checked<> check_figure_start(const Value& spec, const Fields& fields) {
  // The order decides which fault is told when several are there: paint first, then the required
  // member, then geometry.
  TRY(check_line_paint(spec, fields));
  TRY(check_member<Member>(spec, fields));
  return check_optional_geometry(spec, fields);
}

Checked<> check_text_spec(const Value& spec) {
  constexpr auto fields = text_fields();
  TRY(check_figure_start<&RichText::text>(spec, fields));
  TRY(check_fill(spec[key_of<&TextShape::fill>]));
  TRY(check_member<&TextShape::fill_alpha>(spec, fields));
  TRY(check_gradient_field(spec, key_of<&TextShape::gradient>, GradientForm::linear_or_path));
  TRY(check_fill_looks(spec));
  return check_text_rect(spec);
}

Checked<> check_picture_spec(const Value& spec) {
  constexpr auto fields = picture_fields();
  TRY(check_figure_start<&PictureElement::media_id>(spec, fields));
  return check_member<&PictureElement::alpha>(spec, fields);
}

Checked<> check_ink_spec(const Value& spec) {
  const auto& path = spec["path"];
  // Must come before the points, whose range test dereferences the width and height as numbers.
  TRY(require(all_members(path, {"width", "height"}, is_positive_length),
              "path must have a positive whole width and height in EMU"));
  TRY(require(spec["points"].items().size() >= 2, "points must be a list of at least 2 points"));
  for (const auto& point : spec["points"].items()) {
    TRY(require(all_members(point, {"x", "y"}, is_whole_number), "every point needs whole x and y in EMU"));
    // The edges count as inside: in a path space of 100 by 50, the point 100, 50 passes and 101,
    // 50 does not.
    TRY(require(
        is_number_in(point["x"], 0, *path["width"].as_f64()) && is_number_in(point["y"], 0, *path["height"].as_f64()),
        "every point must lie inside the path space"));
  }
  TRY(require(is_color(spec["color"]), "color must be a #RRGGBB colour or a theme colour slot"));
  // The width must pass as a positive length before it is converted. The limit itself is still
  // allowed.
  if (is_positive_length(spec["width"]) && to_emu(spec["width"]) <= max_line_width) return {};
  return fail(fmt::format("width must be a positive whole number of EMU not above {}", max_line_width));
}

// Only the kind "shape" is let in, and its check never leads back to opaque elements, so the
// nesting ends after one level. The fault found inside is dropped, and the caller reports one
// sentence for the whole list.
bool is_snapshot_shape(const Value& shape) {
  return shape["kind"].as_string() == "shape" && check_element_spec(shape, Provenance::snapshot) &&
         validate_snapshot_element(shape);
}

// A member that may be left out or null, and otherwise must read as its type.
template <class T, auto Member>
Checked<> check_readable(const Value& spec, std::string_view words) {
  constexpr std::string_view key = key_of<Member>;
  if (is_null_or<T>(spec[key])) return {};
  return fail(fmt::format("{} must be {}", key, words));
}

// Only `part` is tested directly for a known name; shapes, chart, equation and reason may each be
// null or missing.
Checked<> check_opaque_spec(const Value& spec) {
  constexpr std::string_view part = key_of<&OpaqueElement::part>;
  if (!is_one_of(spec[part], names_of<OpaqueKind>)) {
    return fail(fmt::format("{} must be one of {}", part, listed(names_of<OpaqueKind>)));
  }
  constexpr auto fields = opaque_fields();
  TRY(check_member<&OpaqueElement::title>(spec, fields));
  TRY(check_member<&OpaqueElement::preview>(spec, fields));
  constexpr std::string_view key = key_of<&OpaqueElement::shapes>;
  const auto& shapes = spec[key];
  std::optional<Value> readable;
  // The shapes are tested one by one, and then the list as a whole must also convert into shape
  // elements. An empty list passes the first of these tests.
  TRY(require(shapes.is_null() || (is_list_of(shapes, is_snapshot_shape) &&
                                   shape_elements_from_value(with_readable_tiles(shapes, readable))),
              fmt::format("{} must be a list of snapshot shapes", key)));
  TRY(check_readable<ChartView, &OpaqueElement::chart>(
      spec, "a chart view: a known kind, an axis with min, max and unit, and series with values"));
  TRY(check_readable<std::string, &OpaqueElement::equation>(spec, "a string"));
  return check_readable<OpaqueReason, &OpaqueElement::reason>(
      spec, "chartKind with a value, noDrawing, noPreview or tooLarge");
}

// A preset that is not found counts as not stroke-only.
bool is_stroke_only(std::string_view preset) {
  const auto found = drawingml::find_shape_preset(preset);
  return found && found->stroke_only;
}

// A snapshot gets the copy form whatever its kind. In a request, only a shape with a stroke-only
// preset gets the line form, and everything else is a box.
TransformForm transform_form(const Value& spec, Provenance provenance) {
  if (provenance == Provenance::snapshot) return TransformForm::copy;
  const bool is_line =
      spec["kind"].as_string() == "shape" && is_stroke_only(spec[key_of<&Figure::preset>].as_string().value_or(""));
  // This runs before the preset has been checked, so it must cope with one that is missing or not
  // a string.
  return is_line ? TransformForm::line : TransformForm::box;
}

}  // namespace

// A preset that is not known passes, since only those found to be stroke-only are refused.
Result<> check_has_area(std::string_view preset, Code code) {
  if (is_stroke_only(preset)) return refuse(code, fmt::format("{} is stroke-only", preset));
  return {};
}

// The object test comes first because everything after it reads members. Provenance changes only
// the form of the transform here.
Checked<> check_element_spec(const Value& spec, Provenance provenance) {
  TRY(require(spec.is_object(), "element must be an object"));
  const auto kind = Param(spec["kind"]).named<ElementKind>();
  if (!kind) return fail("unknown kind " + js_string(Param(spec)["kind"]));
  TRY(check_transform(spec["transform"], transform_form(spec, provenance)));
  TRY(check_members(spec, element_members()));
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
      // Leaves the switch for the return below it, which gives the function a result on every
      // path.
      break;
  }
  return check_opaque_spec(spec);
}

}  // namespace korvelin
