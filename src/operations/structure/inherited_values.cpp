#include "operations/structure/inherited_values.h"

#include <utility>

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
  return slots.try_emplace(slot, ResolvedPlaceholder(deck_, layout_id, slot)).first->second;
}

std::optional<Element> colored_element(const Inherited& place) {
  std::optional<Element> element = place.element;
  if (element) element->as<TextElement>()->style.color = place.color;
  return element;
}

void edit_placeholders(std::vector<Shared<Slide>>& slides,
                       FunctionRef<void(std::size_t slide, Transform&, TextElement&)> edit) {
  // Each edit is tried on this copy, whose buffers then serve the next element unless the edit changed something.
  Element edited;
  for (std::size_t slide = 0; slide < slides.size(); ++slide) {
    for (std::size_t index = 0; index < slides[slide]->elements.size(); ++index) {
      const Element& element = *slides[slide]->elements[index];
      const auto* text = element.as<TextElement>();
      if (!text || !text->placeholder) continue;
      edited = element;
      edit(slide, edited.transform, *edited.as<TextElement>());
      if (edited != element) slides[slide].edit().elements[index] = std::exchange(edited, {});
    }
  }
}

}  // namespace korvelin
