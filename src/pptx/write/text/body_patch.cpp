/*
 * Works out what a text body must state for its anchor, alignments and layout to show as in the
 * model, and writes that into the markup. shape_body_patch and text_body_patch leave the markup
 * alone and give a BodyPatch, which patch_body_properties and patch_paragraph_alignments then
 * carry out through the editor. Inheritance is looked up in two ways: ResolvedPlaceholder answers
 * from the deck, LayoutMarkup from the layout's markup under the mark that the shape is written
 * with. The two can disagree, so each comparison has to use the one that it was meant for.
 */
#include "pptx/write/text/body_patch.h"

#include "model/lookup.h"
#include "model/text/paragraph_list.h"
#include "pptx/read/shapes/nodes.h"
#include "pptx/read/text/list_style.h"
#include "pptx/read/text/paragraph_properties.h"
#include "pptx/write/markup/body_properties.h"
#include "pptx/write/text/run_template.h"
#include "theme/color_maps.h"
#include "theme/placeholder_look.h"

namespace korvelin::pptx {
namespace {

// A body's own list style comes before whatever lies behind it.
ParagraphAlign list_style_alignment(const ElementSite& site, ParagraphAlign behind) {
  return first_level_align(site.node.child(p::txBody, a::lstStyle)).value_or(behind);
}

// The patch's anchor is an optional within an optional: absent leaves the source's anchor, while
// present but empty means that none is stated. A source at the bottom and a model at the top, with
// top inherited, give the second.
BodyPatch anchor_and_body_patch(const TextShape& source, const TextShape& model, TextAnchor inherited) {
  BodyPatch patch;
  if (source.anchor != model.anchor) patch.anchor = stated_anchor(model.anchor, inherited);
  // A model without a body yields a default one here, not an absent member, so that what the
  // source stated is still patched.
  if (source.body != model.body) patch.body = model.body.value_or(TextBody{});
  return patch;
}

// Walks three lists by the same index, which relies on body_attributes giving the same names in
// the same order for whatever body it gets.
void patch_layout(xml::Editor& editor, xml::Node properties, const BodyProperties& body,
                  const BodyProperties& inherited) {
  const BodyAttributes wanted = body_attributes(body), defaults = body_attributes({});
  const BodyAttributes behind = body_attributes(inherited);
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    const auto& [name, value] = wanted[i];
    // Left out only when the value equals both the default and what lies behind. A default value
    // is stated where the placeholder would inherit another, and a value other than the default is
    // stated even where the same one is inherited.
    editor.set_attribute(properties, name, xml::when(value != defaults[i].value || value != behind[i].value, value));
  }
  xml::Element autofit = autofit_markup(body);
  // Without a child of its own the body would take the inherited autofit, so having none must be
  // spelled out.
  if (!autofit && inherited.autofit != TextAutofit::none) autofit = xml::element(a::noAutofit);
  editor.put_or_remove_child(properties, a::noAutofit, std::move(autofit));
}

// What the source's paragraphs took from the slot that it was read under, which may have changed since or be another.
ParagraphAlign source_inherited_align(const SlideSite& site, const TextElement& source, bool anew, ParagraphAlign now) {
  if (!anew || !source.placeholder) return now;
  // The source deck is searched by the slide's id because the slide at hand carries the model's
  // layout, which may not be the one that the source was read under.
  const Slide* slide = find_by_id(site.context.source_deck.slides, site.slide.id);
  if (!slide) return now;
  return ResolvedPlaceholder(site.context.source_deck, slide->layout_id, slot_of(source, any_placeholder_idx), true)
      .align();
}

// Whether the shape's mark is written anew, for another slot or kind, as the text shape's patch does.
bool takes_new_mark(const TextElement& source, const TextElement& model) {
  return model.placeholder &&
         (source.placeholder != model.placeholder || source.placeholder_idx != model.placeholder_idx);
}

// What the body inherits under the mark that the shape is written with.
WriteResult<BodyProperties> file_inherited_body(const ElementSite& site, const TextElement& source,
                                                const TextElement& model) {
  LayoutMarkup& layout = site.slide.layout;
  if (takes_new_mark(source, model)) {
    return layout.inherited_body(TRY(layout.placeholder_mark(slot_of(model, any_placeholder_idx))));
  }
  return layout.inherited_body(find_placeholder_mark(site.node));
}

// The file takes what the layout states from the placeholder of the mark's index whatever its kind, where the model
// looks for one of the same kind, and the master it was written with may have other text styles than the model's.
WriteResult<ParagraphAlign> file_inherited_align(const ElementSite& site, const TextElement& source,
                                                 const TextElement& model, ParagraphAlign model_inherited) {
  LayoutMarkup& layout = site.slide.layout;
  std::optional<ParagraphAlign> inherited;
  if (takes_new_mark(source, model)) {
    inherited = TRY(layout.inherited_align(TRY(layout.placeholder_mark(slot_of(model, any_placeholder_idx)))));
  } else {
    inherited = TRY(layout.inherited_align(find_placeholder_mark(site.node)));
  }
  // The body's own list style wins, then what the layout's markup gives, and the model's inherited
  // alignment serves only when both are silent.
  return list_style_alignment(site, inherited.value_or(model_inherited));
}

}  // namespace

// False for a text that is no placeholder, even when the slide as a whole inherits anew.
bool inherits_anew(const ElementSite& site, const TextElement& source, const TextElement& model) {
  return model.placeholder && (site.slide.inherits_anew || takes_new_mark(source, model));
}

InheritedLayout inherited_layout(const SlideSite& site, const TextElement& text) {
  // The anchor of a text box stays at the struct's default, top.
  if (!text.placeholder) return {.align = site.context.default_text_align};
  const ResolvedPlaceholder place = resolve_placeholder(site, text);
  return {place.align(), place.anchor()};
}

ResolvedPlaceholder resolve_placeholder(const SlideSite& site, const TextElement& placeholder) {
  return {site.context.deck, site.slide.layout_id, slot_of(placeholder, 0)};
}

SlotShape slot_shape(const SlideSite& site, const TextElement& placeholder) {
  const ResolvedPlaceholder place = resolve_placeholder(site, placeholder);
  // The layout's slot and the master's are not merged: a layout slot that has a shape but no fill
  // hides the fill of the master's.
  const Placeholder* slot = place.on_layout && place.on_layout->shape ? place.on_layout : place.on_master;
  return slot && slot->shape ? *slot->shape : SlotShape();
}

bool slot_gives_fill(const SlideSite& site, const TextElement& placeholder) {
  const SlotShape given = slot_shape(site, placeholder);
  return given.fill || given.gradient || given.picture_fill;
}

WriteResult<bool> finds_no_slot(const ElementSite& site, const TextElement& source, const TextElement& model) {
  LayoutMarkup& layout = site.slide.layout;
  if (!model.placeholder) return false;
  if (takes_new_mark(source, model)) {
    return layout.finds_no_slot(TRY(layout.placeholder_mark(slot_of(model, any_placeholder_idx))));
  }
  return layout.finds_no_slot(find_placeholder_mark(site.node));
}

TextStyle slotless_text_look(const SlideSite& site, PlaceholderKind kind) {
  const Deck& deck = site.context.deck;
  return theme::slotless_text_look(*theme_of(deck, site.slide),
                                   theme::effective_color_map(deck, site.slide.layout_id, site.slide.color_map), kind);
}

StatedAnchor stated_anchor(TextAnchor anchor, TextAnchor inherited) {
  return anchor == inherited ? StatedAnchor() : anchor;
}

StatedAlign stated_alignment(ParagraphAlign align, ParagraphAlign inherited) {
  return align == inherited ? StatedAlign() : align;
}

// A paragraph without an alignment of its own counts with that of the whole text. With left
// inherited and a centred text, one paragraph that names nothing and one that names left give
// centre and an empty entry.
LineAlignments stated_alignments(const TextElement& text, ParagraphAlign inherited) {
  LineAlignments alignments;
  for (const ParagraphFormat& format : paragraph_formats_for_text(text.text, text.paragraphs)) {
    alignments.push_back(stated_alignment(format.align.value_or(text.align), inherited));
  }
  return alignments;
}

BodyPatch shape_body_patch(const ElementSite& site, const ShapeElement& source, const ShapeElement& model) {
  // A shape is measured against the plain defaults, left and top, as no slot stands behind it.
  const InheritedLayout inherited;
  BodyPatch patch = anchor_and_body_patch(source, model, inherited.anchor);
  patch.model_alignments = {stated_alignment(model.align, list_style_alignment(site, inherited.align))};
  if (source.align != model.align) patch.alignments = patch.model_alignments;
  return patch;
}

WriteResult<BodyPatch> text_body_patch(const ElementSite& site, const TextElement& source, const TextElement& model) {
  const InheritedLayout inherited = inherited_layout(site.slide, model);
  BodyPatch patch = anchor_and_body_patch(source, model, inherited.anchor);
  // Under another layout, master or slot, what the placeholder inherits no longer gives what it shows.
  const bool anew = inherits_anew(site, source, model);
  if (anew) {
    // Repeats the anchor without asking whether it changed. If source and model both show top but
    // the new slot gives middle, the comparison above found nothing to patch, and the text would
    // move.
    if (model.anchor != inherited.anchor) patch.anchor = stated_anchor(model.anchor, inherited.anchor);
    const BodyProperties behind = TRY(file_inherited_body(site, source, model));
    if (model.body.value_or(TextBody{}).filled() != behind) {
      patch.body = model.body.value_or(TextBody{});
      patch.inherited_body = behind;
    }
  }
  // A body that is neither present nor marked as set keeps the default inherited_body unless the
  // branch above filled it, so its defaults are left out and the placeholder inherits again.
  if (patch.body && (model.body || model.body_was_set.holds)) {
    patch.inherited_body = TRY(file_inherited_body(site, source, model));
  }
  const ParagraphAlign align = model.placeholder ? TRY(file_inherited_align(site, source, model, inherited.align))
                                                 : list_style_alignment(site, inherited.align);
  // The source is measured against what it inherited when read and the model against what the file
  // gives now, so equal lists alone do not prove that the markup can stay.
  const ParagraphAlign source_align =
      list_style_alignment(site, source_inherited_align(site.slide, source, anew, inherited.align));
  patch.model_alignments = stated_alignments(model, align);
  // The source may state an alignment that its placeholder also inherited, which then does not show in what it states
  // beyond that, and which must go where the placeholder now inherits another.
  const bool inherits_other_align = anew && source_align != align;
  // Take a line whose markup says left under a slot that gives left, changed to right under a slot
  // that gives right. Both lists hold an empty entry, yet the left in the markup has to go.
  if (inherits_other_align || patch.model_alignments != stated_alignments(source, source_align)) {
    patch.alignments = patch.model_alignments;
  }
  return patch;
}

xml::Element new_body_properties(const BodyPatch& patch) {
  // An absent anchor and an empty one come to the same here, since there is no source attribute to
  // keep.
  return body_properties_markup(patch.body ? &*patch.body : nullptr,
                                {{"anchor", anchor_value(patch.anchor.value_or(std::nullopt))}});
}

void patch_body_properties(xml::Editor& editor, xml::Node text_body, const BodyPatch& patch) {
  const xml::Node properties = text_body.child(a::bodyPr);
  if (!properties) return editor.set_child(text_body, new_body_properties(patch));
  if (patch.anchor) editor.set_attribute(properties, "anchor", anchor_value(*patch.anchor));
  if (patch.body) patch_layout(editor, properties, patch.body->filled(), patch.inherited_body);
}

bool keeps_source_alignment(xml::Node paragraph_properties, StatedAlign align) {
  return !align && paragraph_properties.attribute("algn") && !read_paragraph_align(paragraph_properties);
}

void patch_paragraph_alignments(xml::Editor& editor, xml::Node text_body, const LineAlignments& alignments) {
  std::size_t line = 0;
  for (const xml::Node paragraph : text_body.children(a::p)) {
    const StatedAlign align = alignment_of_line(alignments, line);
    // The properties element is created only when there is an alignment to put in it.
    const xml::Target properties = align ? editor.ensure_child(paragraph, a::pPr) : paragraph.child(a::pPr);
    if (!keeps_source_alignment(paragraph.child(a::pPr), align))
      editor.set_attribute(properties, "algn", algn_value(align));
    line += 1 + paragraph.children(a::br).count();
  }
}

}  // namespace korvelin::pptx
