// The members that every kind of element has. They are stored only when true or not empty.
#include "operations/content/handlers.h"
#include "support/text.h"

namespace korvelin {
namespace {

using Flag = std::optional<bool> Element::*;

Answer set_flag(Document& document, const ElementRef& target, Flag flag, bool on) {
  return edit_element(document, target,
                      [&](Element& element) { element.*flag = on ? std::optional(true) : std::nullopt; });
}

Result<Answer> set_nullable_flag(Document& document, const Params& params, std::string_view key, Flag flag) {
  const auto target = TRY(find_element(document, params));
  const auto value = TRY(params[key].boolean().if_given(concat({key, " must be a boolean or null"})));
  return set_flag(document, target, flag, value.value_or(false));
}

}  // namespace

Result<Answer> element_lock(Document& document, const Params& params) {
  return set_nullable_flag(document, params, "noSelect", &Element::no_select);
}

Result<Answer> element_visibility(Document& document, const Params& params) {
  return set_nullable_flag(document, params, "hidden", &Element::hidden);
}

Result<Answer> element_decorative(Document& document, const Params& params) {
  const auto target = TRY(find_element(document, params));
  const bool decorative = TRY(params["decorative"].boolean().required("decorative must be a boolean"));
  return set_flag(document, target, &Element::decorative, decorative);
}

Result<Answer> element_alt_text(Document& document, const Params& params) {
  const auto target = TRY(find_element(document, params));
  const auto text = params["altText"];
  if (!text.is_null() && !text.string()) return refuse(Code::invalid_params, "altText must be a string or null");
  return edit_element(document, target, [&](Element& element) {
    element.alt_text.reset();
    if (text.string().where(not_empty)) element.alt_text = *text.string();
  });
}

}  // namespace korvelin
