/*
 * Resolves the slide ids of the section list to the deck's slide entries and checks the result as
 * a whole. The entries gathered over all sections must equal the entries that have a part, in the
 * same order; otherwise every section is dropped and one loss is recorded.
 */
#include "pptx/read/deck/sections.h"

#include <unordered_map>

#include "pptx/read/attributes.h"
#include "support/hash.h"
#include "xml/names.h"

namespace korvelin::pptx {

xml::Node find_section_list(xml::Node presentation) {
  for (const xml::Node extension : presentation.child(p::extLst).children(p::ext)) {
    const xml::Node list = extension.child(p14::sectionLst);
    if (list && extension.attribute("uri") == section_extension_uri) return list;
  }
  return {};
}

std::vector<Section> read_sections(xml::Node presentation, std::span<const SlideEntry> slides, LossReport& report) {
  const xml::Node list = find_section_list(presentation);
  if (!list) return {};

  std::unordered_map<std::uint64_t, const SlideEntry*> slides_by_id;
  std::vector<const SlideEntry*> in_deck;
  for (const SlideEntry& slide : slides) {
    // Of several slides with one id, the first is found.
    if (slide.id) slides_by_id.try_emplace(*slide.id, &slide);
    if (slide.part) in_deck.push_back(&slide);
  }

  std::vector<Section> sections;
  std::vector<const SlideEntry*> in_sections;
  for (const xml::Node element : list.children(p14::section)) {
    Section section{element.string("id").value_or(""), element.string("name").value_or(""), {}};
    for (const xml::Node members : element.children(p14::sldIdLst)) {
      for (const xml::Node member : members.children(p14::sldId)) {
        const auto id = unsigned_attribute(member, "id");
        const auto* slide = id ? find_value(slides_by_id, *id) : nullptr;
        // Members that lead to no slide with a part are passed over. Such slides are missing from
        // in_deck too, so they do not spoil the comparison.
        if (!slide || !(*slide)->part) continue;
        in_sections.push_back(*slide);
        section.slide_ids.push_back((*slide)->key);
      }
    }
    sections.push_back(std::move(section));
  }
  // Compares pointers into `slides`. For a deck of A, B, C, the sections [A, C] and [B] give A, C,
  // B and fail, as does a slide that is listed twice or left out.
  if (in_sections == in_deck) return sections;
  report.push_loss_record("presentation", LossKind::sections);
  return {};
}

}  // namespace korvelin::pptx
