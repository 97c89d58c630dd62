/*
 * Sorts each p:sp into a placeholder, a text box or a drawn shape, and reads the drawn ones here.
 * For those, read_drawing supplies outline, line and fill, and read_shape_text supplies the text.
 * Formats inherited by the text are written into its runs and also recorded in the read state
 * under the element's id, so that the slide writer can tell them from stated ones. The two must
 * therefore change together.
 */
#include "pptx/read/shapes/shape.h"

#include <algorithm>

#include "drawingml/effects.h"
#include "drawingml/geometry/shape_geometry.h"
#include "model/text/paragraph_list.h"
#include "model/text/run_list.h"
#include "pptx/read/attributes.h"
#include "pptx/read/footprint.h"
#include "pptx/read/hyperlinks.h"
#include "pptx/read/read_state.h"
#include "pptx/read/shapes/geometry.h"
#include "pptx/read/shapes/nodes.h"
#include "pptx/read/shapes/text_element.h"
#include "pptx/read/text/list_style.h"
#include "pptx/read/text/rich_text.h"
#include "pptx/vocabulary/text_layout.h"
#include "theme/fonts.h"
#include "xml/names.h"

namespace korvelin::pptx {
namespace {

using drawingml::DmlRunProperties;

bool has_geometry_or_fill(xml::Node properties) {
  // noFill is not listed, so a shape that states only that, and no geometry, is read as a text
  // box.
  constexpr xml::Name fills[] = {a::solidFill, a::gradFill, a::blipFill, a::pattFill, a::grpFill};
  return drawingml::has_custom_geometry(properties) || drawingml::preset_geometry_name(properties) ||
         std::ranges::any_of(fills, [&](xml::Name fill) { return static_cast<bool>(properties.child(fill)); });
}

std::optional<LineEnd> read_line_end(xml::Node element) {
  const auto kind = from_name<LineEndKind>(text_attribute(element, "type"));
  // An unknown type means no line end at all, whereas an unknown width or length merely leaves the
  // default size.
  if (!kind) return std::nullopt;
  LineEnd end{*kind};
  if (const auto width = from_name<LineEndSize>(text_attribute(element, "w"))) end.width = *width;
  if (const auto length = from_name<LineEndSize>(text_attribute(element, "len"))) end.length = *length;
  return end;
}

// A drawn shape has no text style, so its runs carry the font and the colour that they inherit.
RunFormat read_base_run(const ShapeSource& source, const DmlRunProperties& list_level) {
  const PartContext& context = source.context;
  const DmlRunProperties reference = drawingml::read_font_ref(source.node.child(p::style, a::fontRef));
  RunFormat base;
  // Font and colour are chosen separately: the list style may give the font while the style
  // reference gives the colour.
  if (const auto font = list_level.latin ? list_level.latin : reference.latin) {
    base.font = context.resolve_font(*font);
    base.font_theme = from_stored_name<ThemeFontSlot>(font);
    // Only a theme font code of another script is noted; a Latin one leaves font_script as it is.
    if (const auto code = theme::theme_font_code(*font); code && code->script != FontScript::latin) {
      base.font_script.code = code;
    }
  }

  auto color = list_level.color ? list_level.color : reference.color;
  if (!color) return base;
  // Alpha is taken off before the colour is evaluated and stored in its own field.
  const auto alpha = color->take_alpha();
  if (auto resolved = context.evaluate(*color)) {
    base.color = std::move(*resolved);
    base.color_alpha = alpha;
    // Needs base.color to be set already, and moves the colour away as its last use.
    base.color_theme = context.theme_ref(std::move(color), base.color);
  } else {
    // The base goes on without a colour. A list style's colour reports its own error, one from the
    // style reference reports text_fontref.
    source.approximate(list_level.color ? resolved.error() : LossCode(LossKind::text_fontref));
  }
  return base;
}

void apply_base_run(const RunFormat& base, RichText& text) {
  // Text without runs gets at least a plain one, so that the base has somewhere to go.
  if (text.runs.empty()) text.runs = runs_or_plain_run(text);
  for (TextRun& run : text.runs) {
    // The three font fields are filled as one group and the colour fields as another. A run with
    // its own font but no colour keeps that font, script included, and takes the base's colour,
    // alpha and theme reference.
    if (!run.font) {
      run.font = base.font;
      run.font_theme = base.font_theme;
      run.font_script = base.font_script;
    }
    if (run.color || !base.color) continue;
    run.color = base.color;
    run.color_alpha = base.color_alpha;
    run.color_theme = base.color_theme;
  }
  // Filling in can make neighbouring runs alike, so the list is normalised afterwards.
  text.runs = normalize_runs(text.text, std::move(text.runs));
}

RichText read_shape_text(const ShapeSource& source, xml::Node text_body, const std::string& element_id,
                         InheritedTextColor& inherited) {
  const PartContext& context = source.context;
  const ListStyle own_style(text_body.child(a::lstStyle));
  RunFormat base = read_base_run(source, own_style.level(0));
  // Set ahead of the budget check below, so the shape learns its inherited text colour even when
  // the runs are not given it.
  if (base.color) inherited.given = InheritedTextColor::Given{*base.color, base.color_theme, base.color_alpha};

  const ListStyle* const list_styles[] = {&own_style, &context.state->default_text_style};
  record_paragraph_runs(context, text_body, {.lists = list_styles}, element_id);
  RichText text = read_rich_text(context, RunSummary(text_body), {.levels = {.lists = list_styles}});
  // Text with three runs reserves four footprints, one for each run and one for the record. If
  // that is refused, neither the runs nor base_runs receive the base, and the two still agree.
  if ((base.font || base.color) && context.reserve((text.runs.size() + 1) * footprint(base))) {
    apply_base_run(base, text);
    context.state->result.inherited.base_runs.insert_or_assign(element_id, std::move(base));
  }
  return text;
}

std::optional<Element> read_drawn_shape(const ShapeSource& source, const drawingml::DmlTransform& frame) {
  const drawingml::ShapeLook look = source.look();
  auto shape = read_drawing(source.context, look, frame);
  // read_drawing gives none only when the geometry cannot be read. A custom one is then skipped
  // even if the shape has text; a missing preset can still become a text box.
  if (!shape && drawingml::has_custom_geometry(look.properties)) return source.skip(LossKind::custom_geometry);
  // Without an outline a fill has nowhere to show, but text does, and so does text typed in later.
  if (!shape && !source.node.child(p::txBody)) return source.skip(LossKind::shape_without_preset);
  if (!shape) {
    source.approximate(LossKind::shape_without_preset);
    return read_text_box(source, frame, false);
  }

  // Begun before the text is read, because element.id is the key for the inherited formats.
  Element element = source.begin_element(to_transform(frame));
  source.read_behaviour(*shape);
  if (const xml::Node text_body = source.node.child(p::txBody))
    set_shape_text(*shape, read_shape_text(source, text_body, element.id, shape->text_color), text_body);
  // Arrowheads are read only for a shape that has a line to carry them.
  if (shape->line) {
    shape->line_head = read_line_end(look.properties.child(a::ln, a::headEnd));
    shape->line_tail = read_line_end(look.properties.child(a::ln, a::tailEnd));
  }
  shape->effects = drawingml::read_shape_effects(source.context, look);
  element.content = std::move(*shape);
  return element;
}

}  // namespace

std::optional<Element> read_shape(const ShapeSource& source) {
  report_link_actions(source.context, source.node, source.name);
  // Placeholders leave before the spPr check, so one without properties of its own is not skipped
  // here.
  if (const xml::Node mark = find_placeholder_mark(source.node)) return read_placeholder_shape(source, mark);

  const xml::Node properties = source.node.child(p::spPr);
  if (!properties) return source.skip(LossKind::shape_without_geometry);
  // Unlike a picture, a shape that states no frame is not skipped but goes on with a default one.
  const auto frame = source.frame(properties).value_or(drawingml::DmlTransform{});
  const bool is_text_box = find_nv_props(source.node).child(p::cNvSpPr).is_true("txBox");
  // The txBox mark wins even when the properties state a geometry or a fill.
  if (is_text_box || !has_geometry_or_fill(properties)) return read_text_box(source, frame);
  return read_drawn_shape(source, frame);
}

std::optional<ShapeElement> read_drawing(const PartContext& context, const drawingml::ShapeLook& look,
                                         const drawingml::DmlTransform& frame) {
  const Transform transform = to_transform(frame);
  std::optional<ShapeElement> shape(std::in_place);
  // Stored first, since the paths and the text rectangle are both evaluated with these
  // adjustments.
  shape->adjust = drawingml::read_preset_adjustments(look.properties);
  ShapeGeometry geometry = TRY_OPTIONAL(read_shape_geometry(look.properties, shape->adjust, transform));
  shape->preset = std::move(geometry.preset);
  shape->paths = std::move(geometry.paths);
  shape->text_rect = text_rect_of(shape->preset, shape->adjust, transform);
  set_flips(*shape, frame);

  read_outline(context, look, *shape);
  drawingml::FillResult fill = drawingml::read_fill(context, look);
  // Taken out before the rest of the fill is moved into set_fill.
  shape->pattern_fill = std::move(fill.pattern_fill);
  set_fill(context, look, std::move(fill), *shape);
  return shape;
}

void set_shape_text(ShapeElement& shape, RichText text, xml::Node text_body) {
  const auto inherited = first_level_align(text_body.child(a::lstStyle));
  // The alignment is split off while the text is still whole, as the lines below move its parts
  // away. With no alignment to take, the shape is set to left.
  shape.align = split_paragraph_alignment(text, inherited).value_or(ParagraphAlign::left);
  shape.text = std::move(text.text);
  shape.runs = std::move(text.runs);
  const BodySettings body = read_body_settings(text_body);
  shape.anchor = body.anchor.value_or(TextAnchor::top);
  shape.body = body.to_text_body();
}

}  // namespace korvelin::pptx
