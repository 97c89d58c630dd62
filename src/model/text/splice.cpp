/*
 * Finds what differs between two texts, and replaces or splices text so that its formats follow.
 * Setting a text compares the whole old and new ones; splicing compares only the removed and
 * inserted pieces, then shifts the result to their place. Both paths meet in `replace_text`, which
 * carries paragraph formats and runs over before it stores the new text. A text element then has
 * its shared alignment fitted again.
 */
#include "model/text/splice.h"

#include <algorithm>

#include "model/text/paragraph_list.h"
#include "model/text/run_list.h"
#include "support/result.h"
#include "support/utf.h"

namespace korvelin {
namespace {

template <class Text>
std::size_t common_prefix(const Text& a, const Text& b) {
  return static_cast<std::size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin());
}

// Stops short of the first `prefix` units of either text.
template <class Text>
std::size_t common_suffix(const Text& a, const Text& b, std::size_t prefix) {
  // Keeps the suffix from overlapping the prefix: from "aa" to "aaa" the prefix is 2 and the limit
  // 0, so the change is one letter inserted at 2.
  const auto limit = static_cast<std::ptrdiff_t>(std::min(a.size(), b.size()) - prefix);
  return static_cast<std::size_t>(std::mismatch(a.rbegin(), a.rbegin() + limit, b.rbegin()).first - a.rbegin());
}

// Like `text_splice_diff`, but comparing whole characters: two that share only a high surrogate are simply different.
TextDifference changed_characters(std::string_view before, std::string_view after) {
  // Bytes are compared, so the match may end inside a character: "é" and "è" share their first
  // byte. The loops after this and after the suffix move back to a character's edge.
  std::size_t prefix = common_prefix(before, after);
  while (prefix > 0 && prefix < before.size() && is_continuation_byte(before[prefix])) --prefix;
  std::size_t suffix = common_suffix(before, after, prefix);
  while (suffix > 0 && is_continuation_byte(before[before.size() - suffix])) --suffix;
  // From here on, byte counts become UTF-16 positions, as the carrying functions expect.
  const std::size_t start = utf16_length(before.substr(0, prefix));
  const auto end_in = [&](std::string_view text) {
    return start + utf16_length(text.substr(prefix, text.size() - prefix - suffix));
  };
  return {start, end_in(before), end_in(after)};
}

// Without a change, the texts are compared to find it.
void replace_text(RichText& rich, std::string text, std::optional<TextDifference> change) {
  if (!rich.runs.empty() || !rich.paragraphs.empty()) {
    if (!change) change = changed_characters(rich.text, text);
    // Finds the old paragraphs in `rich.text`, which is why the new text is stored last.
    rich.paragraphs = carry_paragraph_formats(rich, text, *change);
    rich.runs = remap_runs(rich, text, *change);
  }
  rich.text = std::move(text);
}

void replace_element_text(Element& element, std::string text, std::optional<TextDifference> change) {
  if (auto* rich = element.as<RichText>()) replace_text(*rich, std::move(text), change);
  // The change may have given the text another first paragraph, whose alignment the element has to
  // show as its own.
  if (auto* box = element.as<TextElement>()) refit_paragraphs(*box);
}

}  // namespace

TextDifference text_splice_diff(std::string_view before, std::string_view after) {
  const std::u16string old_units = to_utf16(before);
  const std::u16string new_units = to_utf16(after);
  std::size_t prefix = common_prefix(old_units, new_units);
  std::size_t suffix = common_suffix(old_units, new_units, prefix);
  // Two characters may share half of a surrogate pair: U+1F600 and U+1F601 have the same high one,
  // so the prefix goes from 1 back to 0 and the change covers both units.
  if (prefix > 0 && is_high_surrogate(old_units[prefix - 1])) --prefix;
  if (suffix > 0 && is_low_surrogate(old_units[old_units.size() - suffix])) --suffix;
  return {prefix, old_units.size() - suffix, new_units.size() - suffix};
}

std::optional<std::string_view> utf16_substring(std::string_view text, std::uint64_t start, std::uint64_t length) {
  text.remove_prefix(TRY_OPTIONAL(utf8_offset(text, start)));
  // Looked up in the shortened text, so this offset is the stretch's size in bytes.
  return text.substr(0, TRY_OPTIONAL(utf8_offset(text, length)));
}

std::optional<std::string> splice_text(std::string_view text, std::uint64_t at, std::uint64_t remove,
                                       std::string_view insert) {
  const std::string_view removed = TRY_OPTIONAL(utf16_substring(text, at, remove));
  // `removed` is a view into `text`, so the distance between their pointers is the byte offset of
  // the splice.
  return std::string(text).replace(static_cast<std::size_t>(removed.data() - text.data()), removed.size(), insert);
}

void set_text(RichText& rich, std::string text) { replace_text(rich, std::move(text), std::nullopt); }

void set_element_text(Element& element, std::string text) {
  replace_element_text(element, std::move(text), std::nullopt);
}

bool splice_element_text(Element& element, std::uint64_t at, std::uint64_t remove, std::string_view insert) {
  const auto* rich = element.as<RichText>();
  const auto removed = rich ? utf16_substring(rich->text, at, remove) : std::nullopt;
  if (!removed) return false;
  // Only what differs inside the splice changes: a word replaced by its corrected form keeps its format.
  TextDifference change = changed_characters(*removed, insert);
  // Replacing "teh" at 10 by "the" differs from 1 to 3 within the word, so from 11 to 13 in the
  // text.
  change = {at + change.start, at + change.old_end, at + change.new_end};
  // The splice has a value, since the same stretch was found above. `removed` views the old text
  // and must not be used after this call.
  replace_element_text(element, *splice_text(rich->text, at, remove, insert), change);
  return true;
}

}  // namespace korvelin
