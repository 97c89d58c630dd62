#include "document/history_part.h"

#include <algorithm>
#include <ranges>
#include <span>
#include <unordered_set>

#include "model/inheritance.h"
#include "model/lookup.h"
#include "model/text/splice.h"
#include "support/list_edits.h"
#include "support/overloaded.h"
#include "support/utf.h"
#include "theme/color_maps.h"
#include "theme/restyle.h"

namespace korvelin {
namespace {

// None when an id repeats, since the changes are keyed by id.
std::optional<std::vector<ElementChange>> element_changes(const Elements& before, const Elements& after) {
  const IdIndex<Element> old_ids(before);
  const IdIndex<Element> new_ids(after);
  if (old_ids.has_repeats() || new_ids.has_repeats()) return std::nullopt;

  const auto is_unchanged = [](const ElementChange& change) {
    return change.before && change.after && change.before->element == change.after->element;
  };
  std::vector<ElementChange> changes;
  for (std::size_t index = 0; index < before.size(); ++index) {
    ElementChange& change = changes.emplace_back();
    change.before = {index, before[index]};
    if (const auto position = new_ids.find(after, before[index]->id)) change.after = {*position, after[*position]};
  }
  for (std::size_t index = 0; index < after.size(); ++index) {
    if (!old_ids.find(before, after[index]->id)) changes.emplace_back().after = {index, after[index]};
  }
  // The others can be left out only while they keep their order.
  if (std::ranges::is_sorted(changes | std::views::filter(is_unchanged), {},
                             [](const ElementChange& change) { return change.after->index; })) {
    std::erase_if(changes, is_unchanged);
    changes.shrink_to_fit();
  }
  return changes;
}

// The top step is taken unchecked, yet other authors may since have undone or redone their own beneath it. What they
// left stays: all of an element that the step only moves, and the text of one whose text it does not change.
std::optional<Shared<Element>> incoming_element(const ElementChange& change, Direction direction,
                                                const Shared<Element>* current) {
  const auto &from = change.from(direction), &to = change.to(direction);
  if (!to) return std::nullopt;
  if (!from) return to->element;
  if (from->element == to->element) return current ? std::optional(*current) : std::nullopt;

  Shared<Element> element = to->element;
  const auto *expected = from->element->as<RichText>(), *restored = element->as<RichText>();
  const auto* found = current ? (*current)->as<RichText>() : nullptr;
  if (expected && restored && found && restored->text == expected->text && found->text != expected->text) {
    set_element_text(element.edit(), found->text);
  }
  return element;
}

// A placeholder that takes its frame from its layout comes back in the frame that the layout gives now: other authors
// may have moved or scaled it since. One whose layout gives none keeps the frame it had, which a file can then hold.
void follow_layout_frame(const Deck& deck, std::string_view layout_id, Shared<Element>& element) {
  const auto* text = element->as<TextElement>();
  if (!text || !text->inherited || !text->placeholder) return;
  const ResolvedPlaceholder place(deck, layout_id, slot_of(*text, any_placeholder_idx));
  const auto frame = place.frame();
  if (frame && (*frame == element->transform || place.fitted_frame() == element->transform)) return;
  Element& edited = element.edit();
  if (frame) {
    edited.transform = *frame;
  } else {
    edited.as<TextElement>()->inherited = false;
  }
}

// The theme and colour mapping that a slide's elements take their colours and fonts from.
struct ThemeLook {
  const Shared<Theme>& theme;
  ColorMapping mapping;

  ThemeLook(const Deck& deck, const Slide& slide)
      : theme(theme_of(deck, slide)), mapping(theme::effective_color_map(deck, slide.layout_id, slide.color_map)) {}

  bool operator==(const ThemeLook& other) const { return theme == other.theme && mapping == other.mapping; }
};

// An element comes back in the colours and fonts that the slide's theme gives it now: other authors may have given the
// deck another theme since.
void follow_theme(const ThemeLook& look, Shared<Element>& element) {
  Element followed = *element;
  theme::follow_slide_theme(followed, *look.theme, look.mapping);
  if (followed != *element) element = std::move(followed);
}

// An element that goes takes its animations with it, those that others gave it since included.
void restore_elements(std::span<const ElementChange> changes, Direction direction, const Deck& deck, Slide& slide) {
  Elements& elements = slide.elements;
  const IdIndex<Element> positions(elements);
  std::unordered_set<std::string_view> ids;
  std::vector<PlacedElement> incoming;
  std::optional<ThemeLook> look;
  for (const ElementChange& change : changes) {
    ids.insert(change.id());
    const auto position = positions.find(elements, change.id());
    if (auto element = incoming_element(change, direction, position ? &elements[*position] : nullptr)) {
      follow_layout_frame(deck, slide.layout_id, *element);
      follow_theme(look ? *look : look.emplace(deck, slide), *element);
      incoming.push_back({change.to(direction)->index, std::move(*element)});
    }
  }
  std::ranges::sort(incoming, {}, &PlacedElement::index);
  std::erase_if(elements, [&](const Shared<Element>& element) { return ids.contains(element->id); });
  for (const auto& [position, element] : incoming) insert_item(elements, std::min(position, elements.size()), element);
  retain_animations(slide);
}

// Whether a placeholder on the layout sits alike in both decks: its frame comes from the layout, its master and the
// page.
bool places_alike(const Deck& before, const Deck& after, std::string_view layout_id) {
  const Layout* layout = find_by_id(before.layouts, layout_id);
  return before.page_size == after.page_size && layout == find_by_id(after.layouts, layout_id) &&
         master_of(before, layout) == master_of(after, layout);
}

// A step keeps the elements that others changed since, which stand and look as `current` gives them in the deck of
// now. Where it brings back another layout, master, page size or theme, they follow it, as the elements of the step
// itself do.
Shared<Slide> followed_slide(const Deck& now, const Slide& current, const Deck& deck, Shared<Slide> slide) {
  const bool places = current.layout_id == slide->layout_id && places_alike(now, deck, current.layout_id);
  const ThemeLook look(deck, *slide);
  const bool looks = look == ThemeLook(now, current);
  if (places && looks) return slide;
  for (std::size_t index = 0; index < slide->elements.size(); ++index) {
    Shared<Element> element = slide->elements[index];
    if (!places) follow_layout_frame(deck, slide->layout_id, element);
    if (!looks) follow_theme(look, element);
    if (!same(element, slide->elements[index])) slide.edit().elements[index] = std::move(element);
  }
  return slide;
}

// What a step from `from` to `to`, in `deck`, makes of a slide that other authors may have changed in its elements.
Shared<Slide> restored_slide(const Deck& now, const Deck& deck, const Shared<Slide>& from, Shared<Slide> to,
                             const Shared<Slide>& current) {
  if (same(from, to)) return followed_slide(now, *current, deck, current);
  const auto changes =
      from->elements == current->elements ? std::nullopt : element_changes(from->elements, to->elements);
  if (!changes) return to;
  Slide& slide = to.edit();
  slide.elements = current->elements;
  restore_elements(*changes, Direction::redo, deck, slide);
  return followed_slide(now, *current, deck, std::move(to));
}

void restore(const SlideReplaced& part, Direction direction, LiveDeck& deck, Journal& journal) {
  deck.put_slide(
      part.index,
      restored_slide(*deck, *deck, part.slide.from(direction), part.slide.to(direction), deck->slides[part.index]),
      journal);
}

void restore(const DeckReplaced& part, Direction direction, LiveDeck& deck, Journal& journal) {
  const auto& outgoing = part.deck.from(direction)->slides;
  const IdIndex<Slide> positions(outgoing);
  const auto run = deck->slides.begin() + static_cast<std::ptrdiff_t>(part.first_slide);
  Deck restored = *part.deck.to(direction);
  for (Shared<Slide>& slide : restored.slides) {
    if (const auto position = positions.find(outgoing, slide->id)) {
      slide = restored_slide(*deck, restored, outgoing[*position], slide, deck->slides[part.first_slide + *position]);
    }
  }
  const std::size_t run_end = part.first_slide + restored.slides.size();
  restored.slides.insert(restored.slides.begin(), deck->slides.begin(), run);
  restored.slides.insert(restored.slides.end(), run + std::ssize(outgoing), deck->slides.end());
  for (std::size_t index = 0; index < restored.slides.size(); ++index) {
    Shared<Slide>& slide = restored.slides[index];
    if (index < part.first_slide || index >= run_end) slide = followed_slide(*deck, *slide, restored, slide);
  }
  deck.put_deck(std::move(restored), journal);
}

void restore(const ElementsChanged& part, Direction direction, LiveDeck& deck, Journal& journal) {
  const auto index = deck.slide_index(part.slide_id);
  if (!index) return;
  Slide slide = *deck->slides[*index];
  restore_elements(part.changes, direction, *deck, slide);
  deck.put_slide(*index, std::move(slide), journal);
}

void restore(const TextSplice& part, Direction direction, LiveDeck& deck, Journal& journal) {
  const auto index = deck.slide_index(part.slide_id);
  const auto position = index ? index_by_id(deck->slides[*index]->elements, part.element_id()) : std::nullopt;
  if (!position) return;
  Slide slide = *deck->slides[*index];
  Shared<Element>& element = slide.elements[*position];
  if (part.whole && element == part.element.from(direction)) {
    element = part.element.to(direction);
  } else if (element->as<RichText>()) {
    splice_element_text(element.edit(), part.position, utf16_length(part.text.from(direction)),
                        part.text.to(direction));
  }
  deck.put_slide(*index, std::move(slide), journal);
}

// Undo takes the steps of a batch back from the last.
template <class AnyBatch>
auto steps_in_order(AnyBatch& batch, Direction direction) {
  auto& parts = batch.parts;
  return std::views::iota(std::size_t{0}, parts.size()) |
         std::views::transform([&parts, direction](std::size_t step) -> auto& {
           return parts[direction == Direction::redo ? step : parts.size() - 1 - step];
         });
}

void restore(const Batch& batch, Direction direction, LiveDeck& deck, Journal& journal) {
  for (const HistoryPart& step : steps_in_order(batch, direction)) restore_deck_parts(step, direction, deck, journal);
}

const Slide* find_slide(const LiveDeck& deck, std::string_view id) {
  const auto index = deck.slide_index(id);
  return index ? deck->slides[*index].get() : nullptr;
}

bool still_holds(const ElementsChanged& part, Direction direction, const LiveDeck& deck) {
  const Slide* slide = find_slide(deck, part.slide_id);
  return slide && std::ranges::all_of(part.changes, [&](const ElementChange& change) {
           const Element* element = find_by_id(slide->elements, change.id());
           const auto& expected = change.from(direction);
           return element ? expected && *element == *expected->element : !expected;
         });
}

// The elements that a step takes away need not stand where its side of the change has them: steps undone or redone
// beneath it since may have moved them up or down. The step back puts them where they stood. A step that only changes
// its elements where they stand, neither moving, adding nor taking away any, leaves them where they stand now.
void note_places(ElementsChanged& part, Direction direction, const LiveDeck& deck) {
  const Slide* slide = find_slide(deck, part.slide_id);
  if (!slide) return;
  const bool in_place = std::ranges::all_of(part.changes, [](const ElementChange& change) {
    return change.before && change.after && change.before->index == change.after->index;
  });
  for (ElementChange& change : part.changes) {
    auto& from = change.from(direction);
    const auto position = from ? index_by_id(slide->elements, change.id()) : std::nullopt;
    if (!position) continue;
    from->index = *position;
    if (in_place) change.to(direction)->index = *position;
  }
}

bool still_holds(const TextSplice& part, Direction direction, const LiveDeck& deck) {
  const Slide* slide = find_slide(deck, part.slide_id);
  const Element* element = slide ? find_by_id(slide->elements, part.element_id()) : nullptr;
  if (!element) return false;
  if (part.whole && *element == *part.element.from(direction)) return true;
  const auto* rich = element->as<RichText>();
  const std::string& expected = part.text.from(direction);
  return rich && utf16_substring(rich->text, part.position, utf16_length(expected)) == expected;
}

}  // namespace

HistoryPart slide_difference(const Deck& deck, std::size_t index, const Shared<Slide>& after) {
  const Shared<Slide>& before = deck.slides[index];
  if (same_but_for_elements(*before, *after)) {
    if (auto changes = element_changes(before->elements, after->elements)) {
      return ElementsChanged{before->id, std::move(*changes)};
    }
  }
  return SlideReplaced{index, {before, after}};
}

HistoryPart deck_difference(const Deck& before, const Deck& after) {
  std::size_t old_end = before.slides.size();
  std::size_t new_end = after.slides.size();
  while (old_end > 0 && new_end > 0 && same(before.slides[old_end - 1], after.slides[new_end - 1])) {
    --old_end;
    --new_end;
  }
  std::size_t first = 0;
  while (first < old_end && first < new_end && same(before.slides[first], after.slides[first])) ++first;
  const auto run = [first](const Deck& deck, std::size_t end) {
    const auto begin = deck.slides.begin();
    return Shared<Deck>(
        with_slides(deck, {begin + static_cast<std::ptrdiff_t>(first), begin + static_cast<std::ptrdiff_t>(end)}));
  };
  return DeckReplaced{first, {run(before, old_end), run(after, new_end)}};
}

void restore_deck_parts(const HistoryPart& part, Direction direction, LiveDeck& deck, Journal& journal) {
  std::visit([&](const auto& kind) { restore(kind, direction, deck, journal); }, part);
}

bool restore_unless_overwriting(HistoryPart& part, Direction direction, bool checked, LiveDeck& deck,
                                Journal& journal) {
  if (auto* batch = std::get_if<Batch>(&part)) {
    return std::ranges::all_of(steps_in_order(*batch, direction), [&](HistoryPart& step) {
      return restore_unless_overwriting(step, direction, checked, deck, journal);
    });
  }
  const bool holds = match(
      part,  //
      [&](const ElementsChanged& changed) { return !checked || still_holds(changed, direction, deck); },
      [&](const TextSplice& splice) { return still_holds(splice, direction, deck); },
      [&](const auto&) { return !checked; });
  if (!holds) return false;
  if (auto* changed = std::get_if<ElementsChanged>(&part)) note_places(*changed, direction, deck);
  restore_deck_parts(part, direction, deck, journal);
  return true;
}

}  // namespace korvelin
