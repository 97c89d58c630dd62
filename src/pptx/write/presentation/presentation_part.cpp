/*
 * Brings the presentation part in line with the deck by editing its markup, so that what the deck
 * does not model stays as the source has it. Sizes, fonts, sections and shows are touched only
 * where the deck and the source deck differ, and what the markup cannot take is recorded as a loss
 * instead of failing the save. One editor passes through all the steps and is stored at the end.
 * Sections and custom shows point at slides through the outcomes, so relationship ids and slide
 * ids have to be settled before this runs.
 */
#include "pptx/write/presentation/presentation_part.h"

#include <algorithm>
#include <utility>

#include "drawingml/paint_markup.h"
#include "pptx/read/deck/sections.h"
#include "pptx/vocabulary/stable_guid.h"
#include "support/hash.h"

namespace korvelin::pptx {
namespace {

using xml::element;
using OutcomesById = StringMap<const SlideOutcome*>;

void write_slide_size(SaveContext& context, xml::Editor& editor) {
  if (context.deck.page_size == context.source_deck.page_size) return;
  const PageSize size = storable_slide_size(context.deck.page_size);
  const xml::Node node = editor.root().child(p::sldSz);
  // The loss covers both a missing element and a side that storable_slide_size had to clamp; in
  // the second case the nearest size is still written.
  if (!node || size != context.deck.page_size) context.record_loss(whole_presentation, LossKind::page_size);
  if (node.attribute("cx")) editor.set_attribute(node, "cx", size.width);
  if (node.attribute("cy")) editor.set_attribute(node, "cy", size.height);
  // The type names a preset such as screen4x3, which the new sides need not match.
  editor.set_attribute(node, "type", std::nullopt);
}

void write_notes_size(SaveContext& context, xml::Editor& editor) {
  // Filling in the default on both sides makes a missing notes size equal to one that states the
  // default, so that difference alone writes nothing.
  const PageSize size = context.deck.notes_size.value_or(default_notes_size);
  if (size == context.source_deck.notes_size.value_or(default_notes_size)) return;
  if (const xml::Node node = editor.root().child(p::notesSz)) {
    for (const auto& [name, length] : {std::pair("cx", size.width), std::pair("cy", size.height)}) {
      if (node.attribute(name)) {
        editor.set_attribute(node, name, length);
      } else {
        context.record_loss(whole_presentation, LossKind::notes_size, name);
      }
    }
  } else if (const xml::Node slide_size = editor.root().child(p::sldSz)) {
    // The schema wants notesSz directly after sldSz, so without a slide size there is no place to
    // put it.
    editor.insert_after(slide_size, element(p::notesSz, {{"cx", size.width}, {"cy", size.height}}));
  } else {
    context.record_loss(whole_presentation, LossKind::notes_size);
  }
}

// Only replacing a font changes the typefaces, each in its place, so the source's list tells which each one was.
void write_default_text_fonts(SaveContext& context, xml::Editor& editor) {
  const std::vector<std::string>& fonts = context.deck.default_text_fonts;
  const std::vector<std::string>& source = context.source_deck.default_text_fonts;
  // With unequal lengths the indexes of the two lists would not match up, and the lookup in fonts
  // below could run past its end.
  if (fonts == source || fonts.size() != source.size()) return;
  for (const xml::Node latin : editor.root().child(p::defaultTextStyle).descendants(a::latin)) {
    // The typeface is looked up by name and its index carries over: with Arial, Calibri in the
    // source and Arial, Verdana in the deck, each latin with Calibri is found at 1 and becomes
    // Verdana.
    const auto found = std::ranges::find(source, latin.attribute("typeface"));
    if (found == source.end()) continue;
    const std::string& font = fonts[static_cast<std::size_t>(found - source.begin())];
    if (font != *found) editor.set_attribute(latin, "typeface", font);
  }
}

void list_created_master(SaveContext& context, xml::Editor& editor, const PageMasterPart& master, xml::Name list,
                         xml::Name item, LossKind loss) {
  if (!master.new_relationship) return;
  xml::Element markup = element(list, element(item, {{r::id, master.new_relationship}}));
  // A list that is there although its master was not would otherwise be doubled.
  if (const xml::Node stale = editor.root().child(list)) return editor.replace(stale, std::move(markup));
  // The schema's order is slide masters, notes master, handout master. The nearest predecessor is
  // tried first, so a handout list goes after the notes list if there is one and otherwise after
  // the slide masters.
  for (const xml::Name before : {p::notesMasterIdLst, p::sldMasterIdLst}) {
    if (const xml::Node anchor = editor.root().child(before)) return editor.insert_after(anchor, std::move(markup));
  }
  context.record_loss(whole_presentation, loss);
}

// Slides that the deck does not have are left out.
template <class Emit>
xml::Markup slide_references(const std::vector<std::string>& slide_ids, const OutcomesById& outcomes, Emit emit) {
  xml::Markup references;
  for (const std::string& id : slide_ids) {
    if (const auto* outcome = find_value(outcomes, id)) references += emit(**outcome);
  }
  return references;
}

void write_sections(xml::Editor& editor, const std::vector<Section>& sections, const OutcomesById& outcomes) {
  // The section list sits inside an extension, and it is this enclosing ext that is removed or
  // replaced.
  const xml::Node current = find_section_list(editor.root()).parent();
  if (sections.empty()) return editor.remove(current);
  xml::Element list(p14::sectionLst, {xml::xmlns(xml::Ns::p14)});
  std::vector<std::string_view> ids;
  for (const Section& section : sections) ids.push_back(section.id);
  // All ids go in together so that the results can be kept distinct across the sections;
  // guids[index] belongs to sections[index].
  const std::vector<std::string> guids = distinct_guids(ids);
  for (std::size_t index = 0; index < sections.size(); ++index) {
    const Section& section = sections[index];
    xml::Markup slides = slide_references(section.slide_ids, outcomes, [](const SlideOutcome& outcome) {
      return element(p14::sldId, {{"id", outcome.package_id}});
    });
    list.add(element(p14::section, {{"name", section.name}, {"id", guids[index]}},
                     drawingml::with_end_tag(element(p14::sldIdLst, std::move(slides)))));
  }
  xml::Element extension = element(p::ext, {{"uri", section_extension_uri}}, std::move(list));
  if (current) return editor.replace(current, std::move(extension));
  editor.append_child(editor.ensure_child(editor.root(), p::extLst), std::move(extension));
}

void write_custom_shows(xml::Editor& editor, const std::vector<CustomShow>& shows, const OutcomesById& outcomes) {
  if (shows.empty()) return editor.remove_child(editor.root(), p::custShowLst);
  xml::Element list(p::custShowLst);
  for (const CustomShow& show : shows) {
    // Shows name their slides by relationship id, while sections use the numeric slide id.
    xml::Markup slides = slide_references(show.slide_ids, outcomes, [](const SlideOutcome& outcome) {
      return element(p::sld, {{r::id, outcome.relationship_id}});
    });
    list.add(element(p::custShow, {{"name", show.name}, {"id", show.id}}, element(p::sldLst, std::move(slides))));
  }
  editor.set_child(editor.root(), std::move(list));
}

}  // namespace

PageSize storable_slide_size(PageSize size) {
  // In EMU, 914,400 to the inch. Each side is clamped by itself, so the aspect ratio may change:
  // 60 by 30 inches, or 54,864,000 by 27,432,000, becomes 51,206,400 by 27,432,000.
  constexpr Emu shortest = 914'400;
  constexpr Emu longest = 51'206'400;
  return {std::clamp(size.width, shortest, longest), std::clamp(size.height, shortest, longest)};
}

WriteResult<> write_presentation_part(SaveContext& context, const xml::Document& source_markup,
                                      std::span<const SlideEntry> entries, std::span<const SlideOutcome> outcomes) {
  const Deck& deck = context.deck;
  const Deck& source = context.source_deck;
  xml::Editor editor = TRY(context.edit(context.presentation_part, source_markup));
  if (deck.first_slide_number != source.first_slide_number) {
    editor.set_attribute(editor.root(), "firstSlideNum", deck.first_slide_number);
  }
  write_slide_size(context, editor);
  write_notes_size(context, editor);
  write_default_text_fonts(context, editor);
  TRY(write_slide_list(context, editor, entries, outcomes));
  list_created_master(context, editor, context.notes_master, p::notesMasterIdLst, p::notesMasterId,
                      LossKind::notes_master_id_lst);
  list_created_master(context, editor, context.handout_master, p::handoutMasterIdLst, p::handoutMasterId,
                      LossKind::handout_master_id_lst);

  const bool sections_changed = deck.sections != source.sections;
  const bool shows_changed = deck.custom_shows != source.custom_shows;
  if (sections_changed || shows_changed) {
    OutcomesById by_id;
    // The map points into outcomes, and an id that occurs twice keeps its first outcome.
    for (const SlideOutcome& outcome : outcomes) by_id.emplace(outcome.slide->id, &outcome);
    if (sections_changed) write_sections(editor, *deck.sections, by_id);
    if (shows_changed) write_custom_shows(editor, *deck.custom_shows, by_id);
  }
  context.store(context.presentation_part, editor);
  return {};
}

}  // namespace korvelin::pptx
