/*
 * Writes three deck settings that live outside the presentation part, each through a function that
 * returns at once when the deck agrees with the source deck. The title goes into the core
 * properties and is recorded as a loss when there is no element to take it. Show settings and the
 * read-only recommendation share the presentation properties part: it is found or created, opened
 * from the output and stored again, so the later writer sees what the earlier one wrote.
 */
#include "pptx/write/presentation/properties.h"

#include <algorithm>

#include "drawingml/paint_markup.h"
#include "pptx/read/deck/show.h"
#include "pptx/write/markup/page.h"

namespace korvelin::pptx {
namespace {

using xml::element;

constexpr std::string_view media_controls_extension = "{2FDB2607-1784-4EEB-B798-7EB5836EED8A}";

// One boolean attribute of showPr and the setting it mirrors. An absent attribute whose setting
// has the default is left out, so the defaults in ShowSettings have to match what a reader assumes
// without the attribute.
struct ShowFlag {
  std::string_view attribute;
  bool ShowSettings::* value;
};

constexpr ShowFlag show_flags[] = {{"useTimings", &ShowSettings::use_timings},
                                   {"loop", &ShowSettings::loop},
                                   {"showNarration", &ShowSettings::show_narration},
                                   {"showAnimation", &ShowSettings::show_animation}};

WriteResult<std::optional<opc::Relationship>> find_properties_relationship(const SaveContext& context) {
  const auto relationships = TRY(context.output().relationships(context.presentation_part));
  const opc::Relationship* found = opc::find_relationship_to_part(relationships, "/presProps");
  return found ? std::optional(*found) : std::nullopt;
}

// One that is missing or is not XML holds nothing to keep.
WriteResult<std::optional<std::string>> find_properties_part(const SaveContext& context) {
  const auto relationship = TRY(find_properties_relationship(context));
  if (!relationship || !context.output().parse(*relationship->part())) return std::nullopt;
  return std::string(*relationship->part());
}

WriteResult<std::string> ensure_properties_part(SaveContext& context) {
  if (auto existing = TRY(find_properties_part(context))) return std::move(*existing);
  const PartKind& kind = part_kind::presentation_properties;
  const opc::Blob empty = xml::to_part(drawingml::with_end_tag(page_root_markup(p::presentationPr)));
  // The relationship is there but its target is missing or does not parse. A fresh part under a
  // new name takes over the same relationship id, so unreadable bytes are not overwritten, and
  // retarget marks the package for the search for orphans.
  if (const auto unreadable = TRY(find_properties_relationship(context))) {
    const std::string part = context.new_part_name(kind.name_prefix);
    TRY(context.add_part(part, empty, kind.content_type));
    TRY(context.retarget(context.presentation_part, unreadable->id, part));
    return part;
  }
  const std::string part = kind.only_name();
  // A part may already have this name without being related to the presentation part; its bytes
  // are then kept.
  TRY(context.add_part(part, context.output().get(part).value_or(empty), kind.content_type));
  TRY(context.relate(context.presentation_part, kind.relationship, part));
  return part;
}

WriteResult<xml::Editor> edit_properties(const SaveContext& context, std::string_view part) {
  xml::Editor editor = TRY(context.edit(part));
  editor.allow_default_namespace();
  return editor;
}

xml::Element range_markup(const ShowSettings& settings) {
  // A custom show wins over a range when both are set, since showPr takes only one of these
  // elements.
  if (settings.custom_show) return element(p::custShow, {{"id", settings.custom_show}});
  if (settings.range) return element(p::sldRg, {{"st", settings.range->from}, {"end", settings.range->to}});
  return element(p::sldAll);
}

void patch_media_controls(xml::Editor& editor, xml::Target show, xml::Node current, bool wanted) {
  const auto value = current.attribute("val");
  // A missing value counts as on, so wanted controls need no extension, and the one created below
  // can only say false.
  if (wanted == (value != "0" && value != "false")) return;
  if (current) return editor.set_attribute(current, "val", wanted);
  editor.append_child(editor.ensure_child(show, p::extLst),
                      element(p::ext, {{"uri", media_controls_extension}},
                              element(p14::showMediaCtrls, {xml::xmlns(xml::Ns::p14), {"val", false}})));
}

}  // namespace

WriteResult<> write_document_title(SaveContext& context) {
  const std::string& title = context.deck.title;
  if (title == context.source_deck.title) return {};
  if (const std::string part = part_kind::core_properties.only_name(); context.output().contains(part)) {
    xml::Editor editor = TRY(context.edit(part));
    // A part without dc:title falls through to the loss below, just as a missing part does.
    if (const xml::Node node = editor.root().find(dc::title)) {
      editor.set_text(node, title);
      context.store(part, editor);
      return {};
    }
  }
  context.record_loss(whole_presentation, LossKind::title, title);
  return {};
}

WriteResult<> write_show_settings(SaveContext& context) {
  if (context.deck.show == context.source_deck.show) return {};
  const ShowSettings settings = context.deck.show.value_or(ShowSettings{});
  const std::string part = TRY(ensure_properties_part(context));
  xml::Editor editor = TRY(edit_properties(context, part));
  const xml::Node current = editor.root().find(p::showPr);
  // Old values are read through current, which may be null, while changes go to show, which then
  // stands for the element just created.
  const xml::Target show = current ? current : editor.ensure_child(editor.root(), p::showPr);
  for (const auto& [attribute, value] : show_flags) {
    // With a default of false, a false setting without an attribute writes nothing, while a source
    // that says true gets an explicit false.
    if (current.attribute(attribute) || settings.*value != ShowSettings{}.*value) {
      editor.set_attribute(show, attribute, settings.*value);
    }
  }
  // Showing all slides needs no write if sldAll is already there; a new showPr has no such child
  // yet and gets one.
  if (settings.custom_show || settings.range || !current.child(p::sldAll))
    editor.set_child(show, range_markup(settings));
  patch_media_controls(editor, show, find_show_media_controls(current), settings.show_media_controls);
  context.store(part, editor);
  return {};
}

WriteResult<> write_read_only_recommendation(SaveContext& context) {
  if (context.deck.read_only_recommended == context.source_deck.read_only_recommended) return {};
  const bool recommended = context.deck.read_only_recommended == true;
  // Without a readable part there is no recommendation to take back, and going on would create an
  // empty part for nothing.
  if (!recommended && !TRY(find_properties_part(context))) return {};
  const std::string part = TRY(ensure_properties_part(context));
  xml::Editor editor = TRY(edit_properties(context, part));
  const xml::Node current = *std::ranges::find_if(editor.root().descendants(p::ext), [](xml::Node extension) {
    return extension.attribute("uri") == read_only_extension_uri;
  });
  const xml::Element extension =
      element(p::ext, {{"uri", read_only_extension_uri}},
              element(p1710::readonlyRecommended, {xml::xmlns(xml::Ns::p1710), {"val", true}}));
  if (!recommended) {
    const xml::Node list = current.parent();
    // If the extension is the only child of its list, the list goes with it, so that no empty
    // extLst stays behind.
    editor.remove(list.is(p::extLst) && list.children().count() == 1 ? list : current);
  } else if (current) {
    editor.replace(current, extension);
  } else {
    editor.append_child(editor.ensure_child(editor.root(), p::extLst), extension);
  }
  context.store(part, editor);
  return {};
}

}  // namespace korvelin::pptx
