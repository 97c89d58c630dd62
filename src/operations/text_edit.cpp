/*
 * Reads a typing request as a splice of an element's text, and writes the request anew once that
 * splice has been moved to fit a newer text. Two sets of functions do this: one for requests that
 * state their splice, one for requests that send the whole text, where the splice is the
 * difference from the text their author saw.
 */
#include "operations/text_edit.h"

#include <string>

#include "model/text/splice.h"
#include "support/utf.h"

namespace korvelin {
namespace {

std::optional<std::string_view> named_element(const Params& params) { return params["elementId"].string(); }

std::optional<TypedSplice> splice_as_sent(const Params& params, std::string_view) {
  TypedSplice splice;
  splice.position = TRY_OPTIONAL(params["at"].unsigned_integer());
  // An absent key keeps the default of 0, but one of the wrong type makes the whole answer none.
  if (params["remove"].present()) splice.removed = TRY_OPTIONAL(params["remove"].unsigned_integer());
  if (params["insert"].present()) splice.inserted = TRY_OPTIONAL(params["insert"].string());
  return splice;
}

std::optional<json::Value> with_moved_splice(const Params& params, const TypedSplice& moved, std::string_view) {
  json::Object merged = *params.object();
  merged["at"] = moved.position;
  // Written even if the request left it out; "insert" stays as sent.
  merged["remove"] = moved.removed;
  return json::Value(std::move(merged));
}

std::optional<TypedSplice> splice_of_update(const Params& params, std::string_view base) {
  // With any other key the update does more than type, so it is no plain splice.
  if (!params.has_only({"slideId", "elementId", "text"})) return std::nullopt;
  const std::string_view text = TRY_OPTIONAL(params["text"].string());
  const auto [start, old_end, new_end] = text_splice_diff(base, text);
  const std::string_view inserted = TRY_OPTIONAL(utf16_substring(text, start, new_end - start));
  // If the diff of "cat" and "cart" is 2, 2 and 3, this is position 2, removed 0, inserted "r".
  return TypedSplice{.position = start, .removed = old_end - start, .inserted = inserted};
}

std::optional<json::Value> with_spliced_text(const Params& params, const TypedSplice& moved, std::string_view current) {
  json::Object merged = *params.object();
  // Starts from `current`, so newer changes survive: the "r" moved to position 4 turns "a cat"
  // into "a cart".
  std::string text = TRY_OPTIONAL(splice_text(current, moved.position, moved.removed, moved.inserted));
  merged["text"] = std::move(text);
  return json::Value(std::move(merged));
}

}  // namespace

const TextEdit text_splice_edit{
    .element = named_element, .splice = splice_as_sent, .splice_is_sent = true, .with_splice = with_moved_splice};

const TextEdit element_update_edit{
    .element = named_element, .splice = splice_of_update, .splice_is_sent = false, .with_splice = with_spliced_text};

}  // namespace korvelin
