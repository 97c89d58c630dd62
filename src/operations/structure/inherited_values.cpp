#include "operations/structure/inherited_values.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <utility>

#include "model/lookup.h"
#include "theme/placeholder_look.h"

namespace korvelin {

Inherited::Inherited(const ResolvedPlaceholder& place)
    : ResolvedPlaceholder(place),
      look(theme::placeholder_text_look(place)),
      color(theme::placeholder_color(place)),
      element(theme::placeholder_element(place)) {}

const Inherited& InheritedValues::of(const std::string& layout_id, PlaceholderSlot slot) {
  auto& slots = by_layout_[layout_id];
  if (const Inherited* known = find_value(slots, slot)) return *known;
  return slots.try_emplace(slot, ResolvedPlaceholder(deck_, layout_id, slot, as_read_)).first->second;
}

bool gives_index_to_others(const Layout& layout, const TextElement& text) {
  const std::uint32_t idx = text.placeholder_idx.value_or(0);
  if (idx == 0 || !text.placeholder) return false;
  const auto has_idx = [&](const Placeholder& it) { return it.idx == idx; };
  if (std::ranges::none_of(layout.placeholders, has_idx) && !contains(layout.other_placeholder_indexes, idx)) {
    return false;
  }
  return std::ranges::none_of(layout.placeholders,
                              [&](const Placeholder& it) { return has_idx(it) && it.kind == *text.placeholder; });
}

std::optional<Element> colored_element(const Inherited& place) {
  std::optional<Element> element = place.element;
  if (!element) return element;
  // A colour that a slot gives the text in place of its look's follows the theme colour that the slot names.
  TextStyle& style = element->as<TextElement>()->style;
  if (style.color != place.color) {
    style.color = place.color;
    style.color_theme = theme::inherited_color_reference(place);
  }
  return element;
}

namespace {

// What an edit of a placeholder may change. The outline, fills, runs and body are left out of the copy that it works
// on, since reading them for every placeholder of a large deck costs more than the edits themselves.
void copy_editable(const TextElement& from, TextElement& to) {
  to.paragraphs = from.paragraphs;
  to.align = from.align;
  to.anchor = from.anchor;
  to.placeholder = from.placeholder;
  to.placeholder_idx = from.placeholder_idx;
  to.inherited = from.inherited;
  to.style = from.style;
  to.body = from.body;
}

bool same_editable(const TextElement& a, const TextElement& b) {
  const auto editable = [](const TextElement& of) {
    return std::tie(of.paragraphs, of.align, of.anchor, of.placeholder, of.placeholder_idx, of.inherited, of.style,
                    of.body);
  };
  return alike(editable(a), editable(b));
}

}  // namespace

void edit_placeholders(std::vector<Shared<Slide>>& slides,
                       FunctionRef<void(std::size_t slide, Transform&, TextElement&)> edit) {
  edit_placeholders(
      slides, edit, [](std::size_t, const Element&, const TextElement&) { return false; }, [](std::size_t) {});
}

void edit_placeholders(std::vector<Shared<Slide>>& slides,
                       FunctionRef<void(std::size_t slide, Transform&, TextElement&)> edit,
                       FunctionRef<bool(std::size_t slide, const Element&, const TextElement&)> keeps,
                       FunctionRef<void(std::size_t slide)> done) {
  // Each edit is tried on this copy, whose buffers then serve the next placeholder.
  TextElement tried;
  for (std::size_t slide = 0; slide < slides.size(); ++slide) {
    for (std::size_t index = 0; index < slides[slide]->elements.size(); ++index) {
      const Element& element = *slides[slide]->elements[index];
      const auto* text = element.as<TextElement>();
      if (!text || !text->placeholder || keeps(slide, element, *text)) continue;
      Transform frame = element.transform;
      copy_editable(*text, tried);
      // Only refitting paragraphs with formats of their own reads the text.
      tried.text.assign(text->paragraphs.empty() ? std::string_view() : std::string_view(text->text));
      edit(slide, frame, tried);
      if (frame == element.transform && same_editable(tried, *text)) continue;
      // Copied straight into the holder that the slide will keep, rather than copied and then moved there.
      Shared<Element> edited = slides[slide]->elements[index];
      Element& copy = edited.edit();
      copy.transform = frame;
      copy_editable(tried, *copy.as<TextElement>());
      slides[slide].edit().elements[index] = std::move(edited);
    }
    done(slide);
  }
}

void move_placeholders(std::vector<Shared<Slide>>& slides,
                       FunctionRef<std::optional<Transform>(std::size_t slide, const TextElement&)> frame,
                       FunctionRef<void(std::size_t slide)> done) {
  for (std::size_t slide = 0; slide < slides.size(); ++slide) {
    for (std::size_t index = 0; index < slides[slide]->elements.size(); ++index) {
      const Element& element = *slides[slide]->elements[index];
      const auto* text = element.as<TextElement>();
      if (!text || !text->placeholder) continue;
      const std::optional<Transform> moved = frame(slide, *text);
      if (moved && *moved != element.transform) slides[slide].edit().elements[index].edit().transform = *moved;
    }
    done(slide);
  }
}

}  // namespace korvelin
