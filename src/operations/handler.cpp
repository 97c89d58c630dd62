/*
 * Turns the ids of a request into positions in the deck and brings edits back into the document.
 * The lookups refuse an id that they can't find, so an edit starts from a position that exists.
 * Edits run on a copy of an element, a slide or the deck, and the document changes only when that
 * copy is committed. By default an edit that changes nothing need not be committed, while
 * Commit::always forces it. A position is good only as long as no commit adds, removes or moves
 * what it counts.
 */
#include "operations/handler.h"

#include <algorithm>
#include <numeric>

#include "support/text.h"

namespace korvelin {
namespace {

std::unexpected<Refusal> no_slide(std::string_view id) {
  return refuse(Code::slide_not_found, concat({"no slide ", id}));
}

}  // namespace

// An id that is not a string gets the same refusal as an unknown one, with the value written out
// by js_string.
Result<std::size_t> find_slide(const Document& document, Param id) {
  const auto text = id.string();
  return text ? find_slide_named(document, *text) : no_slide(js_string(id));
}

Result<std::size_t> find_slide_named(const Document& document, std::string_view id) {
  if (const auto index = document.slide_index(id)) return *index;
  return no_slide(id);
}

Result<ElementRef> find_element(const Document& document, std::size_t slide, Param id) {
  const Elements& elements = document.slide(slide).elements;
  const auto index = index_named(elements, id);
  if (!index) return refuse(Code::element_not_found, "no element " + js_string(id));
  return ElementRef{slide, *index, elements[*index]};
}

Result<ElementRef> find_element(const Document& document, const Params& params) {
  const std::size_t slide = TRY(find_slide(document, params["slideId"]));
  return find_element(document, slide, params["elementId"]);
}

// Looks up the text that js_string makes of the id, so a value that is not a string is compared
// too, unlike in find_slide.
Result<std::size_t> find_layout(const Deck& deck, Param id) {
  if (const auto index = index_by_id(deck.layouts, js_string(id))) return *index;
  return refuse(Code::layout_not_found, "no layout " + js_string(id));
}

Result<std::size_t> find_master(const Deck& deck, Param id) {
  if (const auto index = index_by_id(deck.masters, js_string(id))) return *index;
  return refuse(Code::master_not_found, "no master " + js_string(id));
}

// Keeps the order and the duplicates of the list; edit_slides sorts them out. One unknown id
// refuses the whole list.
Result<std::vector<std::size_t>> read_slide_ids(const Document& document, Param ids, std::string_view message) {
  const auto names = TRY(ids.strings().where(not_empty).required(message));
  std::vector<std::size_t> indexes;
  for (const std::string_view id : names) indexes.push_back(TRY(find_slide_named(document, id)));
  return indexes;
}

Result<std::vector<Param>> read_element_ids(Param ids) {
  TRY(ids.strings().where(not_empty).required("elementIds must be a non-empty list of names"));
  // The check above has passed, so there is a list to dereference.
  return *ids.list();
}

Result<> check_names_any(const Params& params, std::initializer_list<std::string_view> keys) {
  if (std::ranges::any_of(keys, [&](std::string_view key) { return params[key].present(); })) return {};
  return refuse(Code::invalid_params, "name at least one of " + join(keys, ", "));
}

std::unexpected<Refusal> refuse_kind(Code code, const Element& element, std::string_view lack) {
  return refuse(code, concat({name_of(element.kind()), " ", lack}));
}

// The target's index must still fit the slide as the document holds it now, because the edited
// element is put in at that place.
Answer commit_element(Document& document, const ElementRef& target, Element edited, Commit when) {
  Slide slide = document.slide(target.slide);
  // The replacement has to stand first: it is what puts the edited element into the slide. With
  // the operands swapped, Commit::always would skip it and commit the old element.
  if (replace_if_changed(slide.elements[target.index], std::move(edited)) || when == Commit::always) {
    document.commit_slide(target.slide, std::move(slide));
  }
  // Read from the document after the commit, so the answer is right whether or not one took place.
  return Answer("element", document.slide(target.slide).elements[target.index]);
}

Answer edit_element(Document& document, const ElementRef& target, FunctionRef<void(Element&)> edit, Commit when) {
  Element element = *target;
  edit(element);
  return commit_element(document, target, std::move(element), when);
}

Answer append_element(Document& document, std::size_t slide, Element element) {
  Slide edited = document.slide(slide);
  edited.elements.emplace_back(std::move(element));
  document.commit_slide(slide, std::move(edited));
  return Answer("element", document.slide(slide).elements.back());
}

Answer commit_slide(Document& document, std::size_t index, Slide edited, Commit when) {
  // A handle of its own, so the replacement below does not reach the document's deck before the
  // commit.
  Shared<Slide> slide = document.deck().slides[index];
  if (replace_if_changed(slide, std::move(edited)) || when == Commit::always) document.commit_slide(index, slide);
  return Answer("slide", slide);
}

Answer edit_slide(Document& document, std::size_t index, FunctionRef<void(Slide&)> edit, Commit when) {
  Slide slide = document.slide(index);
  edit(slide);
  return commit_slide(document, index, std::move(slide), when);
}

Answer edit_slides(Document& document, std::vector<std::size_t> indexes, SlidesEdit edit) {
  // Sorted first, because unique removes only neighbours that are equal. Positions 3, 1 and 3
  // become 1 and 3, so no slide is edited twice.
  std::ranges::sort(indexes);
  indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
  Deck deck = document.deck();
  std::vector<std::string> changed;
  for (const std::size_t index : indexes) {
    Slide slide = *deck.slides[index];
    // While the edits run, document.deck() is still the old deck for each of them, and changes to
    // earlier slides show only in the copy.
    edit(slide, index);
    if (replace_if_changed(deck.slides[index], std::move(slide))) {
      changed.push_back(deck.slides[index]->id);
      document.compare_early(document.deck().slides[index], deck.slides[index]);
    }
  }
  // One commit covers all the slides, and there is none when no slide changed. The answer then
  // holds an empty list.
  if (!changed.empty()) document.commit_deck(std::move(deck));
  return Answer("slideIds", std::move(changed));
}

Answer edit_slides(Document& document, SlidesEdit edit) {
  std::vector<std::size_t> indexes(document.deck().slides.size());
  std::iota(indexes.begin(), indexes.end(), std::size_t{0});
  return edit_slides(document, std::move(indexes), edit);
}

void edit_deck(Document& document, FunctionRef<void(Deck&)> edit, Commit when) {
  Deck deck = document.deck();
  edit(deck);
  // Decks are compared only when the commit isn't forced.
  if (when == Commit::always || deck != document.deck()) document.commit_deck(std::move(deck));
}

}  // namespace korvelin
