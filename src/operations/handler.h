// What every handler is written with: finding the slide or element that a request names, and committing an edit of it.
//
// A handler runs in a transaction, so it may refuse at any point, even after it has drawn ids or stored media. Its
// answer is given the revision and the report of what changed afterwards.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "document/document.h"
#include "model/lookup.h"
#include "operations/answer.h"
#include "operations/params.h"
#include "support/function_ref.h"

namespace korvelin {

// Handlers are declared with this type: `Handler slide_add;`.
using Handler = Result<Answer>(Document& document, const Params& params);

// An element, and where it stood when it was found. It outlives commits.
struct ElementRef {
  std::size_t slide = 0;
  std::size_t index = 0;
  Shared<Element> element;

  const Element& operator*() const { return *element; }
  const Element* operator->() const { return element.get(); }
};

// These refuse with "no slide …" and "no element …".
Result<std::size_t> find_slide(const Document& document, Param id);
Result<std::size_t> find_slide_named(const Document& document, std::string_view id);
Result<ElementRef> find_element(const Document& document, std::size_t slide, Param id);
// By "slideId" and "elementId".
Result<ElementRef> find_element(const Document& document, const Params& params);

// The id of a layout or a master may be given as any value that prints as it.
Result<std::size_t> find_layout(const Deck& deck, Param id);
Result<std::size_t> find_master(const Deck& deck, Param id);

// The position of the first item whose id the parameter is.
template <class Items>
std::optional<std::size_t> index_named(const Items& items, Param id) {
  return id.string() ? index_by_id(items, *id.string()) : std::nullopt;
}

// The positions of the slides that a non-empty list of ids names, in the list's order and with its repeats.
Result<std::vector<std::size_t>> read_slide_ids(
    const Document& document, Param ids, std::string_view message = "slideIds must be a non-empty list of slide ids");

// A non-empty list of strings, which need not name elements.
Result<std::vector<Param>> read_element_ids(Param ids);

// Refuses a request that has none of these parameters.
Result<> check_names_any(const Params& params, std::initializer_list<std::string_view> keys);

// Says what the element's kind lacks: "ink" and "has no fill".
std::unexpected<Refusal> refuse_kind(Code code, const Element& element, std::string_view lack);

// Whether an edit that changes nothing is an undo step and a revision all the same.
enum class Commit : std::uint8_t { if_changed, always };

// Each `edit_` function hands a copy to `edit`, commits it, and answers it as its `commit_` function does. An edit that
// may refuse makes its own copy and calls the `commit_` function.

// Answers "element".
Answer commit_element(Document& document, const ElementRef& target, Element edited, Commit when = Commit::if_changed);
Answer edit_element(Document& document, const ElementRef& target, FunctionRef<void(Element&)> edit,
                    Commit when = Commit::if_changed);

// For an element that is known to be a `Content`: one kind, or a base of several.
template <class Content, class Edit>
Answer edit_element(Document& document, const ElementRef& target, const Edit& edit, Commit when = Commit::if_changed) {
  return edit_element(document, target, [&](Element& element) { edit(*element.as<Content>()); }, when);
}

// Puts an element that has its id in front of all others, and answers "element".
Answer append_element(Document& document, std::size_t slide, Element element);

// Answers "slide".
Answer commit_slide(Document& document, std::size_t index, Slide edited, Commit when = Commit::if_changed);
Answer edit_slide(Document& document, std::size_t index, FunctionRef<void(Slide&)> edit,
                  Commit when = Commit::if_changed);

// Edits the slides at these positions, or all, once each and in deck order, as one undo step. `edit` is also told the
// slide's position. Answers those that changed as "slideIds".
using SlidesEdit = FunctionRef<void(Slide&, std::size_t)>;
Answer edit_slides(Document& document, std::vector<std::size_t> indexes, SlidesEdit edit);
Answer edit_slides(Document& document, SlidesEdit edit);

// For anything wider than a slide. The copy shares its slides, layouts and the rest with the deck: call `edit()` only
// on those that change.
void edit_deck(Document& document, FunctionRef<void(Deck&)> edit, Commit when = Commit::if_changed);

}  // namespace korvelin
