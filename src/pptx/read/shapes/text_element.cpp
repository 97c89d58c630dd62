#include "pptx/read/shapes/text_element.h"

#include <algorithm>

#include "drawingml/effects.h"
#include "drawingml/geometry/shape_geometry.h"
#include "drawingml/paint.h"
#include "model/text/paragraph_list.h"
#include "pptx/read/pages/placeholders.h"
#include "pptx/read/read_state.h"
#include "pptx/read/shapes/geometry.h"
#include "pptx/read/shapes/nodes.h"
#include "pptx/read/text/rich_text.h"
#include "pptx/read/text/text_style.h"
#include "pptx/vocabulary/text_layout.h"
#include "support/text.h"
#include "theme/fonts.h"
#include "theme/placeholder_look.h"
#include "xml/names.h"

namespace korvelin::pptx {
namespace {

using drawingml::DmlRunProperties;

// The steps that text boxes and placeholders share, which they take in different orders.
class TextElementReader {
 public:
  TextElementReader(const ShapeSource& source, const Transform& transform)
      : source_(source),
        context_(source.context),
        look_(source.look()),
        runs_(source.node.child(p::txBody)),
        own_style_(runs_.text_body().child(a::lstStyle)),
        font_reference_(drawingml::read_font_ref(look_.style.child(a::fontRef))),
        element_(source.begin_element(transform)),
        text_(element_.content.emplace<TextElement>()) {
    source.read_behaviour(text_);
  }

  TextElement& text() { return text_; }
  const ListStyle& own_style() const { return own_style_; }
  const DmlRunProperties& font_reference() const { return font_reference_; }

  void read_style(StyleRequest request) {
    request.name = source_.name;
    text_.style = read_text_style(context_, runs_, request, &own_runs_);
  }

  // Leaves the element without a fill, an outline and effects.
  void draw_text_only() { is_drawn_ = false; }

  void read_border(const drawingml::DmlTransform& frame) {
    source_.report_flip(frame);
    if (runs_.has_mixed_outlines()) source_.approximate(LossKind::text_outline_run);
    if (is_drawn_) read_outline(context_, look_, text_);
  }

  void read_text(const LevelSources& levels, std::optional<ParagraphAlign> inherited_align,
                 std::optional<TextAnchor> inherited_anchor, const std::optional<TextBody>& inherited_body) {
    record_paragraph_runs(context_, runs_.text_body(), levels, element_.id);
    static_cast<RichText&>(text_) = read_rich_text(context_, runs_, {&text_.style, levels, own_runs_});
    text_.align = own_style_.align().value_or(inherited_align.value_or(ParagraphAlign::left));
    refit_paragraphs(text_);

    BodySettings body = read_body_settings(runs_.text_body());
    text_.anchor = body.anchor.value_or(inherited_anchor.value_or(TextAnchor::top));
    text_.body = body.to_text_body(inherited_body.value_or(TextBody{}).filled());
  }

  // A fill and a geometry are inherited together, and only by a shape that has neither. One that states that it has no
  // fill takes the geometry alone.
  void read_look(const SlotShape* inherited) {
    if (!is_drawn_) return;
    drawingml::FillResult fill = drawingml::read_fill_without_pattern(context_, look_);
    ShapeGeometry geometry = read_outline_geometry(look_.properties, element_.transform);
    text_.effects = drawingml::read_shape_effects(context_, look_);
    if (inherited && !fill.color && !fill.gradient && !fill.picture_fill && geometry.preset.empty()) {
      const bool states_no_fill = drawingml::first_fill_child(look_.properties).local_name() == "noFill";
      theme::take_inherited_shape(text_, states_no_fill ? geometry_of(*inherited) : *inherited, element_.transform);
      return;
    }
    set_fill(context_, look_, std::move(fill), text_);
    text_.preset = std::move(geometry.preset);
    text_.paths = std::move(geometry.paths);
    text_.text_rect =
        text_rect_of(text_.preset, drawingml::read_preset_adjustments(look_.properties), element_.transform);
  }

  Element finish() { return std::move(element_); }

 private:
  const ShapeSource& source_;
  const PartContext& context_;
  drawingml::ShapeLook look_;
  RunSummary runs_;
  ListStyle own_style_;
  DmlRunProperties font_reference_;
  Element element_;
  TextElement& text_;
  bool is_drawn_ = true;
  OwnRunValues own_runs_;
};

// The colour that the placeholder inherits, as the file states it: that of the placeholder that it matches, else that
// of the master's text styles.
std::optional<drawingml::Color> inherited_color(const ResolvedPlaceholder& place) {
  if (const Placeholder* from = place.on_layout ? place.on_layout : place.on_master) {
    return from->text_color ? file_color(from->text_color_stated, *from->text_color) : std::nullopt;
  }
  const ListColor* list = place.master ? text_color_for(*place.master, place.slot.kind) : nullptr;
  return list ? file_color(list->stated, list->color) : std::nullopt;
}

// The level styles that the placeholder's paragraphs inherit, behind its own list style: those of the layout's
// placeholder, of the master's, then the master's text styles for the kind. Where the placeholder that it inherits from
// cannot be told, none.
std::vector<const std::vector<LevelStyle>*> inherited_levels(const ResolvedPlaceholder& place, bool ambiguous) {
  std::vector<const std::vector<LevelStyle>*> levels;
  if (ambiguous) return levels;
  if (place.on_layout) levels.push_back(&place.on_layout->levels);
  if (place.on_master) levels.push_back(&place.on_master->levels);
  if (place.master) levels.push_back(&text_styles_for(*place.master, place.slot.kind));
  return levels;
}

// What the placeholder inherits, as the model resolves it, in the form of the run properties that it stands in for. A
// typeface that a theme font names is given by that name.
DmlRunProperties inherited_run_look(const ResolvedPlaceholder& place) {
  const theme::InheritedFont font = theme::inherited_font(place);
  DmlRunProperties look;
  look.latin = font.slot ? stored_name(*font.slot) : std::string_view(font.family);
  look.size = place.stated_font_size();
  look.color = inherited_color(place);
  look.bold = place.top_level_flag(&LevelStyle::bold);
  look.italic = place.top_level_flag(&LevelStyle::italic);
  if (const auto caps = place.top_level_flag(&LevelStyle::caps)) look.cap = *caps ? "all" : "none";
  if (const TextOutline* outline = place.outline()) look.outline = file_outline(*outline);
  return look;
}

// What a text box inherits from the file's default text style, as the model holds it, in the form of the run
// properties that it stands in for.
DmlRunProperties default_run_look(const Deck& deck) {
  const DefaultTextLook& stated = deck.default_text;
  DmlRunProperties look;
  if (stated.font_theme.slot) {
    look.latin = stored_name(*stated.font_theme.slot);
  } else if (stated.font_theme.script_code) {
    look.latin = theme::stored_code(*stated.font_theme.script_code);
  } else {
    look.latin = stated.font;
  }
  look.size = stated.size;
  look.color = stated.color ? file_color(stated.color_stated, *stated.color) : std::nullopt;
  look.bold = stated.emphasis.bold;
  look.italic = stated.emphasis.italic;
  if (stated.emphasis.caps) look.cap = "all";
  if (stated.outline) look.outline = file_outline(*stated.outline);
  return look;
}

}  // namespace

Element read_text_box(const ShapeSource& source, const drawingml::DmlTransform& frame, bool is_drawn) {
  TextElementReader reader(source, to_transform(frame));
  if (!is_drawn) reader.draw_text_only();
  const ListStyle& deck_style = source.context.state->default_text_style;
  const DmlRunProperties inherited = default_run_look(source.context.state->result.deck);
  const DmlRunProperties* const style_sources[] = {&reader.own_style().level(0), &reader.font_reference(), &inherited};
  const ListStyle* const list_styles[] = {&reader.own_style(), &deck_style};

  reader.read_border(frame);
  reader.read_style({.inherited = style_sources, .font_reference = &reader.font_reference()});
  reader.read_text({.lists = list_styles}, deck_style.align(), std::nullopt, std::nullopt);
  reader.read_look(nullptr);
  return reader.finish();
}

std::optional<Element> read_placeholder_shape(const ShapeSource& source, xml::Node mark) {
  const PlaceholderType type = placeholder_type(mark);
  const auto kind = placeholder_kind_of(type);
  if (!kind) return source.skip({LossKind::placeholder_family, name_of(type)});

  const PlaceholderCandidates candidates = find_placeholder_candidates(source.context, mark);
  const auto own_frame = source.frame(source.node.child(p::spPr));
  const auto transform = own_frame ? to_transform(*own_frame) : candidates.transform();
  if (!transform)
    return source.skip(candidates.ambiguous ? LossKind::placeholder_ambiguous : LossKind::placeholder_without_geometry);
  if (candidates.ambiguous) source.approximate(LossKind::placeholder_style_ambiguous);

  TextElementReader reader(source, *transform);
  reader.text().placeholder = kind;
  reader.text().placeholder_idx = placeholder_index(mark).value_or(0);
  reader.text().inherited = !own_frame;

  // The element's style begins at the font reference, where the paragraphs begin at the shape's own list style; what
  // either inherits is what the model resolves.
  const ResolvedPlaceholder place =
      resolve_placeholder(source.context, candidates, {reader.text().placeholder_idx.value_or(0), *kind});
  // Where the placeholder that it inherits from cannot be told, its text has only the theme's font.
  const DmlRunProperties inherited = candidates.ambiguous ? DmlRunProperties{} : inherited_run_look(place);
  const DmlRunProperties* const style_sources[] = {&reader.font_reference(), &inherited};

  reader.read_style({.inherited = style_sources,
                     .is_title = kind == PlaceholderKind::title,
                     .reports_defaults = true,
                     .inherits_typefaces = true,
                     .font_reference = &reader.font_reference()});
  reader.read_border(own_frame.value_or(drawingml::DmlTransform{}));
  const ListStyle* const own_style[] = {&reader.own_style()};
  const auto levels = inherited_levels(place, candidates.ambiguous);
  const ListColor* colors =
      place.master && !candidates.ambiguous ? text_color_for(*place.master, place.slot.kind) : nullptr;
  reader.read_text({own_style, levels, colors}, place.align(), place.anchor(), place.body());
  reader.read_look(theme::inherited_shape(place));
  return reader.finish();
}

}  // namespace korvelin::pptx
