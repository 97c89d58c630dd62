// Typing.
#include <fmt/format.h>

#include "model/text/splice.h"
#include "operations/content/handlers.h"

namespace korvelin {

// Replaces a stretch of an element's text. Positions are handed to utf16_substring, so a character
// outside the basic plane, such as an emoji, counts as two: at 0 with remove 1 on a text that
// starts with one would split it and is refused.
Result<Answer> text_splice(Document& document, const Params& params) {
  constexpr std::string_view bad_position = "at and remove are non-negative integers";
  const ElementRef target = TRY(find_element(document, params));
  // Tables are refused first to get a message of their own. The RichText check after it is what
  // lets the text be dereferenced below.
  if (target->as<TableElement>()) return refuse(Code::text_not_applicable, "a table keeps its text in cells");
  if (!target->as<RichText>()) return refuse(Code::text_not_applicable, "this element has no text");
  const std::string& text = target->as<RichText>()->text;
  const std::uint64_t at = TRY(params["at"].unsigned_integer().required(bad_position));
  const std::uint64_t remove = TRY(params["remove"].unsigned_integer().or_default(0, bad_position));
  const std::string_view insert = TRY(params["insert"].string().or_default("", "insert must be a string"));
  if (insert.empty() && remove == 0) return refuse(Code::invalid_params, "the splice changes nothing");
  const auto fresh = TRY(params["fresh"].boolean().if_given("fresh must be a boolean"));
  const auto removed = utf16_substring(text, at, remove);
  if (!removed) {
    return refuse(Code::invalid_params,
                  fmt::format("the splice at {} removing {} is outside the text or splits a character", at, remove));
  }

  // Both sides of the pair start as the same element, and only the after side is edited below. The
  // removed text is copied into the splice before that edit.
  TextSplice splice{.slide_id = document.slide(target.slide).id,
                    .element = {target.element, target.element},
                    .position = at,
                    .text = {std::string(*removed), std::string(insert)}};
  splice_element_text(splice.element.after.edit(), at, remove, insert);
  // Only an explicit true forbids folding; a missing fresh and false both allow it.
  document.commit_splice(target.slide, target.index, std::move(splice),
                         fresh == true ? Folding::never : Folding::allowed);
  return Answer("element", document.slide(target.slide).elements[target.index])
      .with("splice", json::Object{{"at", at}, {"insert", insert}, {"remove", remove}});
}

}  // namespace korvelin
