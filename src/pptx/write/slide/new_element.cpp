#include "pptx/write/slide/new_element.h"

#include <algorithm>

#include "drawingml/paint_markup.h"
#include "model/inheritance.h"
#include "model/lookup.h"
#include "pptx/vocabulary/actions.h"
#include "pptx/vocabulary/text_layout.h"
#include "pptx/write/frames/frame_copy.h"
#include "pptx/write/frames/opaque_frame.h"
#include "pptx/write/markup/body_properties.h"
#include "pptx/write/markup/effects.h"
#include "pptx/write/markup/geometry.h"
#include "pptx/write/markup/ink.h"
#include "pptx/write/markup/non_visual.h"
#include "pptx/write/markup/paint.h"
#include "pptx/write/markup/paragraphs.h"
#include "pptx/write/markup/table.h"
#include "pptx/write/slide/relationships.h"
#include "pptx/write/text/body_patch.h"
#include "pptx/write/text/run_lists.h"
#include "pptx/write/text/run_template.h"
#include "theme/placeholder_look.h"

namespace korvelin::pptx {
namespace {

using xml::element;

// A copied placeholder may have a style that its source stated on every run; the rest is left to the layout.
// `look` is what the placeholder inherits there, which is only the slotless look where the file finds no slot for it.
RunPropertiesTemplate placeholder_run_properties(const TextStyle& style, const ResolvedPlaceholder& place,
                                                 const TextStyle& look, bool slotless) {
  RunPropertiesTemplate base;
  base.style = &style;
  if (style.font_size != look.font_size) base.size = style.font_size;
  if (style.font_family != look.font_family) base.font = style.font_family;
  if (slotless ? style.color != look.color : !theme::inherits_style_color(place, style)) {
    base.properties.set_child(solid_fill_markup(style.color, style.color_theme.get()));
  }
  if (!slotless && !style.color_theme && !style.gradient && style.color == look.color) {
    base.look_theme = theme::look_color_reference(place);
  }
  apply_own_decorations(base, style);
  return base;
}

// A date, footer or number whose layout has no slot for it shows the look that the master gives it, which some readers
// do not look for past the layout: the file states its font and colour, naming the theme's font and colour as the
// master does, so that they still follow the theme, and a fixed colour as a value, and a size other than the master's.
// The colour is then the text's own, as the session holds it. The master's size has no name to be stated by: on the
// runs, it would be theirs, and stay when a new theme gives the master another.
RunPropertiesTemplate unslotted_footer_run_properties(const SlideSite& site, const TextStyle& style,
                                                      const ResolvedPlaceholder& place) {
  // A colour without a reference that is the page's text colour is named as that.
  TextStyle named = style;
  named.plain_color.holds = !style.color_theme;
  RunPropertiesTemplate base{.style = &style, .plain_ink = shows_page_text_color(site, named)};
  if (style.font_size != place.font_size()) base.size = style.font_size;
  const theme::InheritedFont font = theme::inherited_font(place);
  base.font = font.slot && font.family == style.font_family ? std::string(stored_name(*font.slot)) : style.font_family;
  base.properties.set_child(style_color_fill(base));
  apply_style_decorations(base, style);
  return base;
}

// A new text box states the size and the fixed colour of its style on its runs, save where its file gives text that
// states none the same: there they would be the runs' own, and stay when a new theme gives the text another.
RunPropertiesTemplate text_box_run_properties(const SlideSite& site, const TextStyle& style) {
  const bool plain_ink = shows_page_text_color(site, style);
  RunPropertiesTemplate base = style_run_properties(style, style_typeface(site, style), plain_ink);
  const Deck& deck = site.context.deck;
  if (style.font_size == deck.default_text.size.value_or(default_font_size)) base.properties.set("sz", std::nullopt);
  const Layout* layout = find_by_id(deck.layouts, site.slide.layout_id);
  const std::optional<std::string> stated = layout ? theme::default_text_color(deck, *layout) : std::nullopt;
  const bool fixed = !plain_ink && !style.color_theme && !style.gradient;
  if (fixed && style.color == (stated ? stated : page_text_color(site))) base.properties.remove_child(a::solidFill);
  return base;
}

class ElementWriter {
 public:
  ElementWriter(SlideSite& site, std::uint32_t shape_id, const Element& model)
      : site_(site), shape_id_(shape_id), model_(model) {}

  WriteResult<xml::Element> operator()(const ShapeElement& shape) const {
    xml::Element picture = TRY(site_.picture_fill(shape.picture_fill, model_.id));
    const StatedAlign align = stated_alignment(shape.align, ParagraphAlign::left);
    return element(
        p::sp, element(p::nvSpPr, identity("Shape"), non_visual_locks_markup(p::sp, locks()), element(p::nvPr)),
        shape_properties(xfrm_markup(a::xfrm, model_.transform, shape), geometry(),
                         shape_fill_markup(shape, std::move(picture))),
        text_body_markup(
            p::txBody,
            body_properties_markup(shape.body.get(), {{"rtlCol", false}, {"anchor", anchor_value(shape.anchor)}}),
            new_paragraphs_markup(shape, {align}, site_.links)));
  }

  WriteResult<xml::Element> operator()(const TextElement& text) const {
    xml::Element fill = own_fill_markup(text, TRY(site_.picture_fill(text.picture_fill, model_.id)));
    if (text.placeholder) {
      if (!fill && slot_gives_fill(site_, text)) fill = element(a::noFill);
      return placeholder(text, std::move(fill));
    }
    return text_box(text, std::move(fill));
  }

  WriteResult<xml::Element> operator()(const PictureElement& picture) const {
    if (!site_.context.output().contains(picture.media_id)) {
      site_.record_loss(LossKind::picture_media_missing, model_.id);
      return xml::Element();
    }
    const std::string image_id = TRY(site_.context.relate(site_.part, "image", picture.media_id));
    xml::Markup media = TRY(media_properties(picture));
    if (!media.empty() && picture.link) site_.record_loss(LossKind::link, model_.id);
    xml::Element described = media.empty() ? identity("Picture") : identity("Media", click_action_markup(media_action));
    return element(
        p::pic,
        element(p::nvPicPr, std::move(described), non_visual_locks_markup(p::pic, locks()),
                element(p::nvPr, std::move(media))),
        element(p::blipFill,
                drawingml::with_end_tag(element(a::blip, {{r::embed, image_id}}, blip_alpha_markup(picture.alpha),
                                                recolor_markup(picture.recolor))),
                src_rect_markup(picture.crop), element(a::stretch, element(a::fillRect))),
        shape_properties(xfrm_markup(a::xfrm, model_.transform, picture), geometry(), {}));
  }

  WriteResult<xml::Element> operator()(const TableElement& table) const {
    return element(p::graphicFrame,
                   element(p::nvGraphicFramePr, identity("Table"),
                           non_visual_locks_markup(p::graphicFrame, ungroupable(locks())), element(p::nvPr)),
                   xfrm_markup(p::xfrm, model_.transform),
                   element(a::graphic, element(a::graphicData, {{"uri", xml::table_graphic_uri}},
                                               table_markup(table, site_.links))));
  }

  WriteResult<xml::Element> operator()(const InkElement& ink) const {
    const std::string id = TRY(site_.context.add_related_part(site_.part, part_kind::ink,
                                                              write_ink_part(ink, site_.context.deck.theme->colors)));
    // Ink has no locks.
    for (const ElementBinding& binding : element_bindings()) {
      if (binding.place == Place::lock && is_set(model_, binding)) site_.record_loss(*binding.loss, model_.id);
    }
    return ink_content_part_markup(shape_id_, model_, id);
  }

  WriteResult<xml::Element> operator()(const OpaqueElement&) const {
    return write_opaque_frame(site_, shape_id_, model_);
  }

 private:
  static LockSelection ungroupable(LockSelection locks) {
    locks.grouping = true;
    return locks;
  }

  LockSelection locks() const { return locks_of(model_); }

  xml::Element identity(std::string_view word, xml::Element link) const {
    return cnvpr_markup(shape_id_, numbered_name(word, shape_id_), model_, std::move(link));
  }

  xml::Element identity(std::string_view word) const {
    const auto* figure = model_.as<Figure>();
    return identity(word, figure ? hyperlink_click_markup(figure->link, site_.links) : xml::Element());
  }

  xml::Element geometry() const {
    if (has_stand_in_geometry(*model_.as<Figure>())) site_.record_loss(LossKind::preset, model_.id);
    return geometry_markup(model_);
  }

  xml::Element shape_properties(xml::Element frame, xml::Element geometry, xml::Element fill) const {
    return element(p::spPr, std::move(frame), std::move(geometry), std::move(fill), outline_markup(model_),
                   effect_list_markup(model_.as<Figure>()->effects));
  }

  xml::Element text_box(const TextElement& text, xml::Element fill) const {
    const InheritedLayout inherited = inherited_layout(site_, text);
    xml::Element body = body_properties_markup(
        text.body.get(), {{"rtlCol", false}, {"anchor", anchor_value(stated_anchor(text.anchor, inherited.anchor))}});
    if (!body.attribute("wrap")) body.set("wrap", "square");
    xml::Element drawing_properties = non_visual_locks_markup(p::sp, locks());
    drawing_properties.set("txBox", true);
    // A text box inherits only the emphasis of the file's default text style; the rest of its style's is stated where
    // the file would give it another.
    RichText rich = text;
    pin_emphasis(rich.runs, rich.text, emphasis_to_pin(text.style, theme::free_text_look(site_.context.deck)));
    return element(p::sp, element(p::nvSpPr, identity("TextBox"), std::move(drawing_properties), element(p::nvPr)),
                   shape_properties(xfrm_markup(a::xfrm, model_.transform), geometry(),
                                    fill ? std::move(fill) : element(a::noFill)),
                   text_body_markup(p::txBody, std::move(body),
                                    new_paragraphs_markup(rich, stated_alignments(text, inherited.align), site_.links,
                                                          text_box_run_properties(site_, text.style))));
  }

  // Its geometry is the layout's unless the source slide stated one of its own.
  WriteResult<xml::Element> placeholder(const TextElement& text, xml::Element fill) const {
    xml::Element mark = TRY(site_.layout.placeholder_mark(slot_of(text, any_placeholder_idx)));
    const InheritedLayout inherited = inherited_layout(site_, text);
    const ParagraphAlign align = TRY(site_.layout.inherited_align(mark)).value_or(inherited.align);
    const ResolvedPlaceholder place = resolve_placeholder(site_, text);
    const bool slotless = TRY(site_.layout.finds_no_slot(mark));
    const TextStyle look =
        slotless ? slotless_text_look(site_, *text.placeholder) : theme::placeholder_text_look(place);
    const bool unslotted = place.layout && !place.on_layout && !is_content_kind(*text.placeholder);
    const RunPropertiesTemplate base = unslotted ? unslotted_footer_run_properties(site_, text.style, place)
                                                 : placeholder_run_properties(text.style, place, look, slotless);
    const BodyProperties behind = TRY(site_.layout.inherited_body(mark));
    // The look may have come from another layout, whose emphasis this one need not give.
    RichText rich = text;
    pin_emphasis(rich.runs, rich.text, emphasis_to_pin(text.style, look));
    return element(
        p::sp,
        element(p::nvSpPr, identity("Placeholder"), non_visual_locks_markup(p::sp, ungroupable(locks())),
                element(p::nvPr, std::move(mark))),
        shape_properties(text.inherited ? xml::Element() : xfrm_markup(a::xfrm, model_.transform),
                         text.preset.empty() ? xml::Element() : geometry(), std::move(fill)),
        text_body_markup(
            p::txBody,
            body_properties_markup(text.body.get(),
                                   {{"anchor", anchor_value(stated_anchor(text.anchor, inherited.anchor))}}, behind),
            new_paragraphs_markup(rich, stated_alignments(text, align), site_.links, base)));
  }

  // Empty for a plain picture, and for one whose clip the package lacks.
  WriteResult<xml::Markup> media_properties(const PictureElement& picture) const {
    if (!picture.media) return xml::Markup();
    const MediaLink& media = *picture.media;
    if (!site_.context.output().contains(media.media_id)) {
      site_.record_loss(LossKind::media_missing, model_.id);
      return xml::Markup();
    }
    MediaRelationships related;
    related.link_id = TRY(site_.context.relate(site_.part, is_audio(media) ? "audio" : "video", media.media_id));
    related.media_id = TRY(site_.context.relate(site_.part, opc::rel_type::media, media.media_id));
    related.captions = TRY(caption_track_relationships(site_, media, model_.id));
    return media_properties_markup(media, related);
  }

  SlideSite& site_;
  std::uint32_t shape_id_;
  const Element& model_;
};

}  // namespace

WriteResult<xml::Element> new_element_markup(SlideSite& site, std::uint32_t shape_id, const Element& model) {
  // The model holds no sound of a click, so a copy of an element whose links play one is written without it.
  if (model.kind() != ElementKind::opaque) {
    const std::optional<FrameOrigin> origin = find_origin(site, model);
    const auto is_sound = [](xml::Node node) { return node.is(a::snd); };
    if (origin && std::ranges::any_of(origin->shape.descendants(), is_sound))
      site.record_loss(LossKind::link, model.id);
  }
  return std::visit(ElementWriter(site, shape_id, model), model.content);
}

}  // namespace korvelin::pptx
