// The members that every kind of element has. They are stored only when true or not empty.
#include "model/forms/element.h"
#include "operations/content/handlers.h"
#include "support/text.h"

namespace korvelin {
namespace {

using Flag = std::optional<bool> Element::*;

// Turning a flag off empties the optional, so an element switched on and off again ends with no
// value and not with false.
Answer set_flag(Document& document, const ElementRef& target, Flag flag, bool on) {
  return edit_element(document, target,
                      [&](Element& element) { element.*flag = on ? std::optional(true) : std::nullopt; });
}

// The request names the member by its key.
template <Flag flag>
Result<Answer> set_nullable_flag(Document& document, const Params& params) {
  // Both the key and the member come from the same template argument, so a request cannot name one
  // flag and set another.
  constexpr std::string_view key = key_of<flag>;
  const auto target = TRY(find_element(document, params));
  // Null gives no value and so turns the flag off, just as false does; another type is refused
  // before any edit.
  const auto value = TRY(params[key].boolean().if_given(concat({key, " must be a boolean or null"})));
  return set_flag(document, target, flag, value.value_or(false));
}

}  // namespace

Result<Answer> element_lock(Document& document, const Params& params) {
  return set_nullable_flag<&Element::no_select>(document, params);
}

Result<Answer> element_visibility(Document& document, const Params& params) {
  return set_nullable_flag<&Element::hidden>(document, params);
}

Result<Answer> element_decorative(Document& document, const Params& params) {
  const auto target = TRY(find_element(document, params));
  constexpr std::string_view key = key_of<&Element::decorative>;
  // Unlike the two flags above, this one does not take null: the request must say true or false.
  const bool on = TRY(params[key].boolean().required(concat({key, " must be a boolean"})));
  return set_flag(document, target, &Element::decorative, on);
}

Result<Answer> element_alt_text(Document& document, const Params& params) {
  const auto target = TRY(find_element(document, params));
  constexpr std::string_view key = key_of<&Element::alt_text>;
  const auto text = params[key];
  if (!text.is_null() && !text.string())
    return refuse(Code::invalid_params, concat({key, " must be a string or null"}));
  // The old text is cleared first and only a non-empty string is stored, so null and "" both
  // remove it. A wrong type has been refused by then, leaving the old text in place.
  return edit_element(document, target, [&](Element& element) {
    element.alt_text.reset();
    if (text.string().where(not_empty)) element.alt_text = *text.string();
  });
}

}  // namespace korvelin
