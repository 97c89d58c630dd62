// Sections: named runs of slides.
#include <algorithm>

#include "operations/structure/handlers.h"
#include "operations/structure/slide_list.h"
#include "support/list_edits.h"

namespace korvelin {
namespace {

// Adds, renames, removes and moves sections, which are an ordered list in the deck, each holding
// the ids of its slides. Adding and removing work on a copy of the list and hand it to
// `commit_sections`: adding splits a section at a slide, and removing passes the slides on to a
// neighbour. Moving a section also reorders the deck's slides to match, so it commits a whole deck
// instead.
Result<std::size_t> find_section(const Deck& deck, Param id) {
  const auto index = index_named(*deck.sections, id);
  if (!index) return refuse(Code::section_not_found, "no section " + js_string(id));
  return *index;
}

void commit_sections(Document& document, std::vector<Section> sections) {
  edit_deck(document, [&](Deck& deck) { replace_if_changed(deck.sections, std::move(sections)); });
}

// Moves the slide and those after it in its section to `added`, and gives the place of that among the sections. A slide
// that no section holds counts as the start of the first.
std::size_t split_at(std::vector<Section>& sections, const std::string& slide_id, Section& added) {
  // `sections` must not be empty, or the fallback to the first would point at nothing.
  auto home = std::ranges::find_if(sections, [&](const Section& it) { return contains(it.slide_ids, slide_id); });
  if (home == sections.end()) home = sections.begin();
  // With a, b, c and d in the section and c named, two are kept: a and b stay, c and d move. A
  // slide that no section holds keeps none, so the whole first section moves. The tail must be
  // copied before the resize drops it.
  const std::size_t kept = index_of(home->slide_ids, slide_id).value_or(0);
  added.slide_ids.assign(home->slide_ids.begin() + static_cast<std::ptrdiff_t>(kept), home->slide_ids.end());
  home->slide_ids.resize(kept);
  return static_cast<std::size_t>(home - sections.begin()) + 1;
}

// The slides that no section holds come last.
std::vector<Shared<Slide>> slides_in_section_order(const Deck& deck) {
  // A rank is the number of distinct ids met so far. An id that is listed twice keeps its first
  // rank, because `try_emplace` leaves an existing entry alone.
  StringMap<std::size_t> ranks;
  for (const Section& section : *deck.sections) {
    for (const std::string& id : section.slide_ids) ranks.try_emplace(id, ranks.size());
  }
  std::vector<std::pair<std::size_t, std::size_t>> order;
  for (const Shared<Slide>& slide : deck.slides) {
    const std::size_t* rank = find_value(ranks, slide->id);
    // An unheld slide gets a rank above all given ones. The second number is its position in the
    // deck, which breaks ties, so unheld slides keep their order among themselves.
    order.emplace_back(rank ? *rank : ranks.size(), order.size());
  }
  std::ranges::sort(order);
  std::vector<Shared<Slide>> slides;
  for (const auto& [rank, position] : order) slides.push_back(deck.slides[position]);
  return slides;
}

}  // namespace

Result<Answer> section_add(Document& document, const Params& params) {
  constexpr std::string_view bad_name = "name and firstName must be strings";
  const std::string name(TRY(params["name"].string().or_default("Untitled Section", bad_name)));
  const std::string first_name(TRY(params["firstName"].string().or_default("Default Section", bad_name)));
  std::optional<std::size_t> slide;
  if (params["slideId"].present()) slide = TRY(find_slide(document, params["slideId"]));

  const Deck& deck = document.deck();
  std::vector<Section> sections = *deck.sections;
  // An empty optional differs from 0 too, so the first section is made unless the new one starts
  // at the first slide, where nothing would be left for it to hold.
  if (sections.empty() && slide != 0u) {
    sections.push_back({document.new_id(IdKind::section), first_name, ids_of(deck.slides)});
  }
  Section added{document.new_id(IdKind::section), name};
  if (sections.empty()) added.slide_ids = ids_of(deck.slides);
  // In a deck of s1, s2 and s3 without sections, naming s2 first puts all three in the default
  // section, then splits it into s1 and s2, s3. Naming no slide appends the new section empty.
  const std::size_t place =
      slide && !sections.empty() ? split_at(sections, deck.slides[*slide]->id, added) : sections.size();
  insert_item(sections, place, added);
  commit_sections(document, std::move(sections));
  return Answer("section", std::move(added)).with("sections", deck.sections);
}

Result<Answer> section_rename(Document& document, const Params& params) {
  const std::string_view name = TRY(params["name"].string().required("name must be a string"));
  const std::size_t index = TRY(find_section(document.deck(), params["sectionId"]));
  // Renaming moves no section, so the index found before the edit also serves the answer.
  edit_deck(document, [&](Deck& deck) { deck.sections.edit()[index].name = name; });
  return Answer("section", (*document.deck().sections)[index]);
}

Result<Answer> section_remove(Document& document, const Params& params) {
  // Stays empty when `all` is true, and committing it then removes every section.
  std::vector<Section> sections;
  if (!TRY(params["all"].boolean().or_default(false, "all must be true or false"))) {
    TRY(params["sectionId"].string().required("name a section or all"));
    const std::size_t index = TRY(find_section(document.deck(), params["sectionId"]));
    sections = *document.deck().sections;
    const std::vector<std::string> orphans = take_item(sections, index).slide_ids;
    if (!sections.empty()) {
      // The slides go to the end of the section before, or to the front of the next one if the
      // first was removed, which keeps their order. Removing the only section leaves them in none.
      auto& heirs = sections[index > 0 ? index - 1 : 0].slide_ids;
      heirs.insert(index > 0 ? heirs.end() : heirs.begin(), orphans.begin(), orphans.end());
    }
  }
  commit_sections(document, std::move(sections));
  return Answer("sections", document.deck().sections);
}

Result<Answer> section_move(Document& document, const Params& params) {
  const std::size_t from = TRY(find_section(document.deck(), params["sectionId"]));
  const std::size_t to = TRY(read_index(params["index"], document.deck().sections->size()));
  // A move to the same place commits nothing, so it does not reorder slides either.
  if (from != to) {
    Deck deck = document.deck();
    move_item(deck.sections.edit(), from, to);
    // Must follow the move, as it reads the new order of the sections. Both changes go into one
    // commit.
    deck.slides = slides_in_section_order(deck);
    document.commit_deck(std::move(deck));
  }
  return Answer("sections", document.deck().sections).with("slideIds", ids_of(document.deck().slides));
}

}  // namespace korvelin
