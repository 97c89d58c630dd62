#include "operations/structure/slide_list.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <unordered_map>

#include "operations/structure/handlers.h"
#include "operations/structure/new_slide.h"
#include "support/list_edits.h"

namespace korvelin {
namespace {

// For each slide that enters the list or changes place, the slide whose section it joins.
using SectionHints = std::unordered_map<std::string_view, std::string_view>;

// A slide that no section holds goes to the first. Each slide is read once.
std::vector<Section> redistribute_section_slides(const Deck& deck, const SectionHints& hints) {
  // By id: the first section that holds the slide.
  std::unordered_map<std::string_view, std::size_t> listed;
  std::vector<Section> sections;
  for (const Section& section : *deck.sections) {
    for (const std::string& id : section.slide_ids) listed.try_emplace(id, sections.size());
    sections.push_back({section.id, section.name});
  }
  const auto section_of = [&](std::string_view id) {
    const auto found = listed.find(id);
    return found == listed.end() ? std::nullopt : std::optional(found->second);
  };
  // A slide joins the section of the slide that the hint names, if that slide is in the deck.
  std::unordered_map<std::string_view, bool> joined_is_here;
  for (const auto& [id, joined] : hints) joined_is_here.emplace(joined, false);
  std::vector<std::string_view> ids;
  std::vector<std::optional<std::size_t>> homes;
  ids.reserve(deck.slides.size());
  homes.reserve(deck.slides.size());
  for (const Shared<Slide>& slide : deck.slides) {
    ids.push_back(slide->id);
    homes.push_back(section_of(slide->id));
    if (const auto joined = joined_is_here.find(slide->id); joined != joined_is_here.end()) joined->second = true;
  }
  for (std::size_t place = 0; place < ids.size(); ++place) {
    if (const auto hint = hints.find(ids[place]); hint != hints.end()) {
      homes[place] = joined_is_here.at(hint->second) ? section_of(hint->second) : std::nullopt;
    }
    sections[homes[place].value_or(0)].slide_ids.emplace_back(ids[place]);
  }
  return sections;
}

std::vector<CustomShow> shows_without_missing_slides(const Deck& deck) {
  const IdIndex<Slide> index(deck.slides);
  std::vector<CustomShow> shows = *deck.custom_shows;
  for (CustomShow& show : shows) {
    std::erase_if(show.slide_ids, [&](const std::string& id) { return !index.find(deck.slides, id); });
  }
  return shows;
}

Answer commit_slide_list_change(Document& document, Deck deck, const SectionHints& hints = {}) {
  if (!deck.sections->empty()) replace_if_changed(deck.sections, redistribute_section_slides(deck, hints));
  if (!deck.custom_shows->empty()) replace_if_changed(deck.custom_shows, shows_without_missing_slides(deck));
  document.commit_deck(std::move(deck));
  return Answer("slideIds", ids_of(document.deck().slides));
}

// A title and a body, and no subtitle; a date, footer, slide number or picture does not count.
bool is_title_and_body(const Layout& layout) {
  using enum PlaceholderKind;
  const auto counted = [](const Placeholder& placeholder) {
    return placeholder.kind == title || placeholder.kind == subtitle || placeholder.kind == body;
  };
  return std::ranges::count_if(layout.placeholders, counted) == 2 && has_placeholder(layout, title) &&
         has_placeholder(layout, body);
}

// The layouts that the file calls one for content, or for text, before the others, such as a section header, that
// also hold a title and a body.
bool is_content_layout(const Layout& layout) { return layout.layout_type == "obj" || layout.layout_type == "tx"; }

// That of the slide before, unless it is a title slide; else the usual one for content of the same master, since a
// slide of another master would take another design, and failing that the master's first.
Result<const Layout*> default_layout(const Deck& deck, std::size_t index) {
  const Layout* previous = index > 0 ? find_by_id(deck.layouts, deck.slides[index - 1]->layout_id) : nullptr;
  if (previous && !has_placeholder(*previous, PlaceholderKind::subtitle)) return previous;
  const Layout* chosen = nullptr;
  for (const Shared<Layout>& layout : deck.layouts) {
    if (previous && layout->master_id != previous->master_id) continue;
    if (is_title_and_body(*layout) && is_content_layout(*layout)) return layout.get();
    if (!chosen || (is_title_and_body(*layout) && !is_title_and_body(*chosen))) chosen = layout.get();
  }
  if (!chosen) return refuse(Code::layout_not_found, "the deck has no layouts");
  return chosen;
}

}  // namespace

Result<std::size_t> insertion_index(const Document& document, Param after) {
  if (!after.present()) return document.deck().slides.size();
  return TRY(find_slide(document, after)) + 1;
}

Result<std::size_t> read_index(Param index, std::size_t count) {
  const auto last = static_cast<std::int64_t>(count) - 1;
  return index.whole_number(0, last).required(fmt::format("index {} outside 0..{}", js_string(index), last),
                                              Code::index_out_of_range);
}

Answer insert_slides(Document& document, std::size_t index, const std::vector<Shared<Slide>>& slides) {
  Deck deck = document.deck();
  SectionHints hints;
  if (index > 0) {
    for (const Shared<Slide>& slide : slides) hints.emplace(slide->id, deck.slides[index - 1]->id);
  }
  deck.slides.insert(deck.slides.begin() + static_cast<std::ptrdiff_t>(index), slides.begin(), slides.end());
  return commit_slide_list_change(document, std::move(deck), hints);
}

Result<Answer> slide_add(Document& document, const Params& params) {
  const Deck& deck = document.deck();
  const std::size_t index = TRY(insertion_index(document, params["after"]));
  const Layout* layout = params["layoutId"].given() ? deck.layouts[TRY(find_layout(deck, params["layoutId"]))].get()
                                                    : TRY(default_layout(deck, index));
  const Shared<Slide> slide = new_slide(document, deck, layout->id);
  return insert_slides(document, index, {slide}).with("slide", slide);
}

Result<Answer> slide_duplicate(Document& document, const Params& params) {
  const std::size_t index = TRY(find_slide(document, params["slideId"]));
  const Shared<Slide> copy = copy_slide(document, document.slide(index));
  // The save writes a duplicate as its original's markup, which a pasted slide does not have.
  document.note_copy_origin(copy->id, document.slide(index).id);
  return insert_slides(document, index + 1, {copy}).with("slide", copy);
}

Result<Answer> slide_remove(Document& document, const Params& params) {
  const std::size_t index = TRY(find_slide(document, params["slideId"]));
  Deck deck = document.deck();
  if (deck.slides.size() == 1) return refuse(Code::last_slide, "a deck keeps at least one slide");
  take_item(deck.slides, index);
  return commit_slide_list_change(document, std::move(deck));
}

Result<Answer> slide_reorder(Document& document, const Params& params) {
  const std::size_t from = TRY(find_slide(document, params["slideId"]));
  Deck deck = document.deck();
  const std::size_t to = TRY(read_index(params["index"], deck.slides.size()));
  const SectionHints hints{{deck.slides[from]->id, deck.slides[to]->id}};
  move_item(deck.slides, from, to);
  return commit_slide_list_change(document, std::move(deck), hints);
}

Result<Answer> slide_hide(Document& document, const Params& params) {
  const std::size_t index = TRY(find_slide(document, params["slideId"]));
  const bool hidden =
      TRY(params["hidden"].boolean().required("hidden must be true or false", Code::hidden_not_a_boolean));
  return edit_slide(document, index, [&](Slide& slide) { slide.hidden = hidden; });
}

Result<Answer> notes_set(Document& document, const Params& params) {
  const std::size_t index = TRY(find_slide(document, params["slideId"]));
  const std::string_view notes = TRY(params["notes"].string().required("notes must be a string"));
  edit_slide(document, index, [&](Slide& slide) { slide.notes = notes; }, Commit::always);
  return Answer("notes", notes);
}

Result<Answer> slide_number_start(Document& document, const Params& params) {
  const auto first =
      static_cast<std::uint32_t>(TRY(params["from"]
                                         .whole_number(0, std::numeric_limits<std::uint16_t>::max())
                                         .required("from must be a whole slide number of zero or more")));
  edit_deck(document, [&](Deck& deck) { deck.first_slide_number = first == 1 ? std::nullopt : std::optional(first); });
  return Answer("firstSlideNumber", first);
}

}  // namespace korvelin
