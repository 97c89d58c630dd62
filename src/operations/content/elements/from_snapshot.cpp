#include "operations/content/elements/from_snapshot.h"

#include "drawingml/geometry/path_writer.h"
#include "drawingml/units.h"
#include "model/json.h"
#include "model/paint/color_text.h"
#include "model/text/paragraph_list.h"
#include "model/text/run_list.h"
#include "operations/checks/effects.h"
#include "operations/checks/table_spec.h"
#include "operations/checks/transform.h"
#include "operations/checks/value_domains.h"
#include "operations/params.h"
#include "theme/placeholder_look.h"

namespace korvelin {
namespace {

// Leaves the field as it is when the member is missing or does not read.
template <class T>
void take(T& field, Param member) {
  if (auto value = json::read_leniently<T>(member.get())) field = *std::move(value);
}

void take_alpha(std::optional<std::int64_t>& alpha, Param member) {
  if (const auto percent = member.integer(0)) alpha = drawingml::translucency(*percent);
}

// The flags of an element are true or absent.
void take_flag(std::optional<bool>& flag, Param member) {
  if (member.boolean() == true) flag = true;
}

void take_flips(Flips& flips, Param snapshot) {
  take(flips.flip_h, snapshot["flipH"]);
  take(flips.flip_v, snapshot["flipV"]);
}

void take_figure(Figure& figure, Param snapshot) {
  take(figure.preset, snapshot["preset"]);
  take(figure.paths, snapshot["paths"]);
  // As the file will give it back.
  for (ShapePath& path : figure.paths) path.d = drawingml::written_path_text(path.d).value_or(path.d);
  take(figure.line, snapshot["line"]);
  take_alpha(figure.line_alpha, snapshot["lineAlpha"]);
  take(figure.line_gradient, snapshot["lineGradient"]);
  take(figure.link, snapshot["link"]);
  take(figure.lock_aspect, snapshot["lockAspect"]);
  figure.effects = apply_effects_patch({}, snapshot["effects"].value());
}

void take_text_and_runs(RichText& rich, Param snapshot) {
  take(rich.text, snapshot["text"]);
  take(rich.runs, snapshot["runs"]);
  rich.runs = normalize_runs(rich.text, std::move(rich.runs));
}

void take_text_shape(TextShape& shape, Param snapshot) {
  take_figure(shape, snapshot);
  take_text_and_runs(shape, snapshot);
  take(shape.fill, snapshot["fill"]);
  take(shape.fill_theme, snapshot["fillTheme"]);
  take_alpha(shape.fill_alpha, snapshot["fillAlpha"]);
  take(shape.line_theme, snapshot["lineTheme"]);
  take(shape.gradient, snapshot["gradient"]);
  take(shape.picture_fill, snapshot["pictureFill"]);
  take(shape.text_rect, snapshot["textRect"]);
  take(shape.align, snapshot["align"]);
  take(shape.anchor, snapshot["anchor"]);
}

ShapeElement shape_from_snapshot(Param snapshot) {
  ShapeElement shape;
  take_text_shape(shape, snapshot);
  take_flips(shape, snapshot);
  take(shape.line_head, snapshot["lineHead"]);
  take(shape.line_tail, snapshot["lineTail"]);
  take(shape.pattern_fill, snapshot["patternFill"]);
  take(shape.adjust, snapshot["adjust"]);
  return shape;
}

// The copy of a placeholder is free text, so its runs take over the look that the placeholder gave them. A colour
// keeps its theme reference, through which it then follows the theme where it lands.
void pin_placeholder_look(RichText& rich, Param style, const ThemeColors& colors) {
  std::optional<std::string> color;
  std::optional<ThemeColorRef> reference;
  take(color, style["color"]);
  // Under a gradient, the colour is that of the first stop, and the reference is to the solid colour beneath.
  if (color && style["gradient"].object()) {
    color = normalize_hex_color(slot_color_or_text(colors, *color));
  } else {
    take(reference, style["colorTheme"]);
    if (reference && !in_domain(*reference)) reference.reset();
  }
  auto runs = runs_or_plain_run(rich);
  for (auto& run : runs) {
    if (!run.size) take(run.size, style["fontSize"]);
    if (!run.font) take(run.font, style["fontFamily"]);
    if (!run.color && color) {
      run.color = color;
      run.color_theme = reference;
    }
  }
  rich.runs = normalize_runs(rich.text, std::move(runs));
}

TextElement text_from_snapshot(const Deck& deck, Param snapshot) {
  TextElement text;
  take_text_shape(text, snapshot);
  if (snapshot["placeholder"].given()) pin_placeholder_look(text, snapshot["style"], deck.theme->colors);
  take(text.paragraphs, snapshot["paragraphs"]);
  refit_paragraphs(text);
  text.style = theme::free_text_look(deck);
  return text;
}

PictureElement picture_from_snapshot(Param snapshot) {
  PictureElement picture;
  take_figure(picture, snapshot);
  take_flips(picture, snapshot);
  take(picture.media_id, snapshot["mediaId"]);
  take(picture.media, snapshot["media"]);
  take(picture.crop, snapshot["crop"]);
  take_alpha(picture.alpha, snapshot["alpha"]);
  take(picture.recolor, snapshot["recolor"]);
  if (picture.recolor && *picture.recolor == PictureRecolor{}) picture.recolor.reset();
  return picture;
}

TableCell table_cell_from_snapshot(Param snapshot) {
  TableCell cell;
  take_text_and_runs(cell, snapshot);
  take(cell.paragraphs, snapshot["paragraphs"]);
  cell.paragraphs = normalize_paragraphs(cell.text, std::move(cell.paragraphs));
  take(cell.fill, snapshot["fill"]);
  take(cell.borders, snapshot["borders"]);
  take(cell.grid_span, snapshot["gridSpan"]);
  take(cell.row_span, snapshot["rowSpan"]);
  take(cell.h_merge, snapshot["hMerge"]);
  take(cell.v_merge, snapshot["vMerge"]);
  take(cell.anchor, snapshot["anchor"]);
  take(cell.insets, snapshot["insets"]);
  take(cell.vertical, snapshot["vertical"]);
  return cell;
}

TableElement table_from_snapshot(Param snapshot) {
  TableElement table;
  for (const auto& width : snapshot["columns"].value().items()) table.columns.push_back(to_emu(width));
  for (const auto& row : snapshot["rows"].value().items()) {
    auto& cells = table.rows.emplace_back(TableRow{to_emu(row["height"]), {}}).cells;
    for (const auto& cell : row["cells"].items()) cells.push_back(table_cell_from_snapshot(cell));
  }
  take(table.style, snapshot["style"]);
  for (const auto& [key, flag] : table_style_flags) take(table.*flag, snapshot[key]);
  return table;
}

OpaqueElement opaque_from_snapshot(Param snapshot) {
  OpaqueElement opaque;
  take_flips(opaque, snapshot);
  take(opaque.part, snapshot["part"]);
  take(opaque.title, snapshot["title"]);
  take(opaque.preview, snapshot["preview"]);
  opaque.shapes = shape_elements_from_value(snapshot["shapes"].value()).value_or(Elements{});
  take(opaque.equation, snapshot["equation"]);
  take(opaque.chart, snapshot["chart"]);
  take(opaque.reason, snapshot["reason"]);
  return opaque;
}

Element::Content content_from_snapshot(const Deck& deck, Param snapshot) {
  switch (snapshot["kind"].named<ElementKind>().value_or(ElementKind::picture)) {
    case ElementKind::shape:
      return shape_from_snapshot(snapshot);
    case ElementKind::text:
      return text_from_snapshot(deck, snapshot);
    case ElementKind::table:
      return table_from_snapshot(snapshot);
    case ElementKind::ink:
      return ink_from_snapshot(snapshot.value());
    case ElementKind::opaque:
      return opaque_from_snapshot(snapshot);
    case ElementKind::picture:
      break;
  }
  return picture_from_snapshot(snapshot);
}

}  // namespace

Element element_from_snapshot(const Deck& deck, const json::Value& value) {
  const Param snapshot(value);
  Element element;
  element.transform = patch_transform({}, value["transform"]);
  if (const auto text = snapshot["altText"].string().where(not_empty)) element.alt_text = *text;
  take_flag(element.decorative, snapshot["decorative"]);
  take_flag(element.hidden, snapshot["hidden"]);
  take_flag(element.no_select, snapshot["noSelect"]);
  element.content = content_from_snapshot(deck, snapshot);
  return element;
}

InkElement ink_from_snapshot(const json::Value& snapshot) {
  InkElement ink;
  ink.path = {to_emu(snapshot["path"]["width"]), to_emu(snapshot["path"]["height"])};
  for (const auto& point : snapshot["points"].items()) ink.points.push_back({to_emu(point["x"]), to_emu(point["y"])});
  take(ink.color, snapshot["color"]);
  ink.width = to_emu(snapshot["width"]);
  return ink;
}

}  // namespace korvelin
