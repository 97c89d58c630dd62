/*
 * Writes one slide to its part. For a slide that has a part, `write_slide_part` compares the model
 * with the source, notes in the `SlideSite` whether the layout, master or theme behind it changed,
 * and patches only what differs. A new slide is copied where `write_copied_slide_part` can do so
 * and is otherwise built whole. In both ways the shapes come before the timing, which needs the
 * ids that they were given, and those ids are also gathered in the context.
 */
#include "pptx/write/slide/slide_part.h"

#include <algorithm>
#include <ranges>
#include <tuple>

#include "model/lookup.h"
#include "pptx/vocabulary/member_bindings.h"
#include "pptx/write/followed_colors.h"
#include "pptx/write/markup/page.h"
#include "pptx/write/markup/paint.h"
#include "pptx/write/slide/copied_slide.h"
#include "pptx/write/slide/notes.h"
#include "pptx/write/slide/placement.h"
#include "pptx/write/slide/relationships.h"
#include "pptx/write/slide/shape_tree.h"
#include "pptx/write/timing/timing.h"
#include "pptx/write/timing/transition.h"
#include "support/hash.h"
#include "theme/color_maps.h"
#include "theme/format_schemes.h"

namespace korvelin::pptx {
namespace {

// A tuple of references, so comparing two slides copies nothing; the slide must outlive it.
auto background_of(const Slide& slide) {
  return std::tie(slide.background, slide.background_theme, slide.background_alpha, slide.background_gradient,
                  slide.background_picture);
}

// Whether the background still shows only colours that name the theme.
bool follows_theme(const Slide& slide) {
  // The order follows what is shown: a picture covers a gradient, and a gradient the plain colour.
  // One stop without a theme colour is enough to make a gradient count as not following.
  if (slide.background_picture) return false;
  if (const auto& gradient = slide.background_gradient)
    return std::ranges::all_of(gradient->stops, [](const GradientStop& stop) { return stop.color_theme.has_value(); });
  return slide.background_theme.has_value();
}

// What the slide's own part holds, as against its notes, its comments and its layout relationship.
auto content_of(const Slide& slide) {
  // `write_slide_part` decides by this tuple whether the part is touched at all. A new member of
  // the slide that is written into the part has to be added here, or a change to it alone goes
  // unnoticed.
  return std::tuple_cat(background_of(slide), std::tie(slide.hidden, slide.hides_master_shapes, slide.color_map,
                                                       slide.elements, slide.animations, slide.transition));
}

// Follows the chain from slide to layout to master in both decks. The ids may be the same while
// the content behind them changed, so the objects are compared too.
bool inherits_anew(const SaveContext& context, const Slide& source, const Slide& slide) {
  if (slide.layout_id != source.layout_id) return true;
  const Layout* before = find_by_id(context.source_deck.layouts, source.layout_id);
  const Layout* after = find_by_id(context.deck.layouts, slide.layout_id);
  // With one of the two missing the answer is yes, with both missing it is no. The masters below
  // are treated the same way.
  if (!before || !after) return before != after;
  // The same object needs no deep comparison.
  if (before != after && !alike(*before, *after)) return true;
  const Master* old_master = find_by_id(context.source_deck.masters, before->master_id);
  const Master* new_master = find_by_id(context.deck.masters, after->master_id);
  if (!old_master || !new_master) return old_master != new_master;
  return old_master != new_master && !alike(*old_master, *new_master);
}

// A format scheme that the model does not know may differ from any other.
bool restyles_shapes(const SaveContext& context, const Slide& source, const Slide& slide) {
  const Theme& before = *theme_of(context.source_deck, source);
  const Theme& after = *theme_of(context.deck, slide);
  // Themes that differ only outside their format schemes get past this line and still end as no
  // restyling.
  if (&before == &after || before == after) return false;
  const auto old_formats = theme::format_scheme(before), formats = theme::format_scheme(after);
  return !old_formats || !formats || *old_formats != *formats;
}

// A gradient or a picture counts only beside a background colour.
WriteResult<xml::Element> slide_background_markup(const SlideSite& site) {
  const Slide& slide = site.slide;
  // The empty element tells `patch_background` to take an existing `p:bg` away.
  if (!slide.background) return xml::Element();
  xml::Element picture = TRY(site.picture_fill(slide.background_picture, ""));
  return background_markup(*slide.background, slide.background_theme.get(), slide.background_gradient,
                           std::move(picture), slide.background_alpha);
}

// Points the existing relationship to another part and keeps its id, rather than adding a second
// one.
WriteResult<> retarget_layout(const SlideSite& site, const Slide& source) {
  const std::vector<opc::Relationship> relationships = TRY(site.context.output().relationships(site.part));
  const auto current = std::ranges::find_if(
      relationships, [](const opc::Relationship& candidate) { return candidate.rel_type.ends_with("/slideLayout"); });
  const std::string* layout_part = find_value(site.context.layout_parts, site.slide.layout_id);
  if (current == relationships.end() || !layout_part) {
    // A missing relationship or layout part is a loss only if the model asks for another layout
    // than the source; otherwise the part keeps what it had.
    if (site.slide.layout_id != source.layout_id) site.record_loss(LossKind::layout, site.slide.layout_id);
    return {};
  }
  // The layout may have the same id and yet another part in this save, so the parts are compared
  // and not the ids.
  return current->part() == *layout_part ? WriteResult<>()
                                         : site.context.retarget(site.part, current->id, *layout_part);
}

WriteResult<> patch_background(const SlideSite& site, xml::Editor& editor) {
  const xml::Node common = editor.root().child(p::cSld);
  if (!common) {
    site.record_loss(LossKind::background, site.slide.background.value_or(""));
    return {};
  }
  xml::Element background = TRY(slide_background_markup(site));
  editor.put_or_remove_child(common, p::bg, std::move(background));
  return {};
}

// Each step compares source and model by itself, so one changed property leaves the rest of the
// markup alone. The flags in `site` set off steps that the slide's own content would not ask for.
WriteResult<> patch_content(SlideSite& site, const InheritedFormats& inherited, const Slide& source) {
  const Slide& slide = site.slide;
  xml::Editor editor = TRY(site.context.edit(site.part));
  const xml::Node root = editor.root();
  // A background's theme colours would take the colours of another theme, unless the model follows them too.
  const bool rethemed = site.inherits_anew && slide.background && !follows_theme(slide) &&
                        theme_of(site.context.deck, slide) != theme_of(site.context.source_deck, source);
  const bool repainted = !same_background_paint(source, slide) || slide.background_alpha != source.background_alpha;
  if (repainted || rethemed) TRY(patch_background(site, editor));
  // From the last row up: the editor puts new attributes right after the element's name, in the order of the calls, so
  // that a slide which gets both has `show` first.
  for (const PageBinding<Slide>& binding : std::views::reverse(slide_bindings())) {
    if (slide.*binding.member != source.*binding.member) {
      editor.set_attribute(root, binding.attribute, written_page_value(slide, binding));
    }
  }
  // The reader drops a mapping that repeats the layout's, so the file may still state one that no longer does.
  const bool maps_anew = site.inherits_anew &&
                         theme::effective_color_map(site.context.deck, slide.layout_id, slide.color_map) !=
                             theme::effective_color_map(site.context.source_deck, source.layout_id, source.color_map);
  if (slide.color_map != source.color_map || maps_anew) {
    editor.set_child(root, color_map_override_markup(slide.color_map));
  }
  // Stays empty when the tree is left alone; the timing is looked at all the same, since
  // animations can change without any shape.
  WrittenShapeIds written;
  if (!alike(slide.elements, source.elements) || site.inherits_anew || site.restyles_shapes) {
    written = TRY(write_shape_tree(site, editor, inherited, source));
  }
  patch_timing(site.context, editor, source, slide, written);
  // `merge` moves entries out of `written`, so `patch_timing` has to read them first.
  site.context.written_shape_ids.merge(written);
  if (slide.transition != source.transition) patch_transition(site.context, editor, slide);
  // Without edits the part is not put again and its relationships are not looked through.
  if (editor.empty()) return {};

  std::string rewritten = editor.render();
  // Uses `root` for the ids that the source named and the rendered text for those still in use, so
  // it can run only after `render`.
  TRY(remove_unreferenced_relationships(site, root, rewritten));
  site.context.put(site.part, std::move(rewritten));
  return {};
}

WriteResult<std::string> new_slide_xml(SlideSite& site) {
  const Slide& slide = site.slide;
  TRY(relate_hyperlinks(site));
  // There are no source elements and no source tree here, so each element is added as new.
  Placement placement(site, {}, {});
  for (const Shared<Element>& element : slide.elements) TRY(placement.add_new(*element));
  // Built once all elements are placed, because the ids that they were given are known only then.
  xml::Element timing = timing_markup(site.context, slide, placement.written_ids());
  site.context.written_shape_ids.insert(placement.written_ids().begin(), placement.written_ids().end());

  xml::Element root = page_root_markup(p::sld);
  // With no source to compare with, each binding is handed over, unlike in `patch_content`.
  for (const PageBinding<Slide>& binding : slide_bindings())
    root.set(binding.attribute, written_page_value(slide, binding));
  root.add(color_map_override_markup(slide.color_map)).add(std::move(timing));
  add_transition(site.context, root, slide);
  xml::Element background = TRY(slide_background_markup(site));
  root.insert_child(xml::element(p::cSld, std::move(background), shape_tree_markup(placement.take_markup())));
  return xml::to_part(root);
}

}  // namespace

WriteResult<> write_slide_part(SaveContext& context, const InheritedFormats& inherited, LayoutDocuments& layouts,
                               std::string_view part, const Slide& source, const Slide& slide) {
  SlideSite site{context, part, slide, layouts};
  // The flags and styles are set before anything is written, since the writers further down read
  // them from `site`.
  site.inherits_anew = inherits_anew(context, source, slide);
  if (site.inherits_anew) site.layout.follow_kinds(slide.layout_id == source.layout_id);
  site.restyles_shapes = restyles_shapes(context, source, slide);
  // `styles` stays empty when the theme equals the source's.
  if (const Theme& theme = *theme_of(context.deck, slide); theme != *theme_of(context.source_deck, source))
    site.styles.emplace(theme, theme::effective_color_map(context.deck, slide.layout_id, slide.color_map));
  TRY(retarget_layout(site, source));
  // Notes are compared apart from the content because they live in their own part; a change to
  // them alone leaves the slide part unedited.
  if (slide.notes != source.notes) TRY(write_notes_slide(site, source.notes));
  // A slide whose own content is the same is still patched when what it inherits or its styles
  // changed.
  const bool unchanged = alike(content_of(slide), content_of(source)) && !site.inherits_anew && !site.restyles_shapes;
  return unchanged ? WriteResult<>() : patch_content(site, inherited, source);
}

WriteResult<std::string> write_new_slide_part(SaveContext& context, const InheritedFormats& inherited,
                                              LayoutDocuments& layouts, const Slide& slide) {
  // The slide must already have its entry in `slide_parts`, which is read here without a check.
  SlideSite site{context, *find_value(context.slide_parts, slide.id), slide, layouts};
  if (const std::string* layout_part = find_value(context.layout_parts, slide.layout_id)) {
    TRY(context.relate(site.part, part_kind::layout.relationship, *layout_part));
  } else {
    site.record_loss(LossKind::layout, slide.layout_id);
  }
  // False means that no part was written, and the slide is built from the model instead, together
  // with its notes.
  if (!TRY(write_copied_slide_part(context, inherited, layouts, site.part, slide))) {
    std::string text = TRY(new_slide_xml(site));
    TRY(context.add_part(site.part, std::move(text), part_kind::slide.content_type));
    if (!slide.notes.empty()) TRY(write_notes_slide(site, ""));
  }
  // Comes last, so a failure on the way returns before the presentation refers to the slide. The
  // result is the id of this relationship.
  return context.relate(context.presentation_part, part_kind::slide.relationship, site.part);
}

}  // namespace korvelin::pptx
