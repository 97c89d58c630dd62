#include "model/element/element.h"

namespace korvelin {

// Every member, the text style and the placeholder first: those are what edits of a layout or master change in every
// placeholder of a deck, and telling each from its old self should not read the whole of both.
bool TextElement::operator==(const TextElement& other) const {
  return style == other.style && placeholder == other.placeholder && placeholder_idx == other.placeholder_idx &&
         inherited == other.inherited && body_was_set == other.body_was_set &&
         static_cast<const TextShape&>(*this) == static_cast<const TextShape&>(other);
}

bool OpaqueElement::operator==(const OpaqueElement&) const = default;
bool Element::operator==(const Element&) const = default;

void set_element_id(Element& element, std::string id, std::string_view old_id) {
  if (auto* opaque = std::get_if<OpaqueElement>(&element.content)) {
    for (Shared<Element>& shape : opaque->shapes) {
      const std::string_view own = shape->id;
      if (own.size() > old_id.size() && own.starts_with(old_id) && own[old_id.size()] == '-') {
        shape.edit().id = id + std::string(own.substr(old_id.size()));
      }
    }
  }
  element.id = std::move(id);
}

}  // namespace korvelin
