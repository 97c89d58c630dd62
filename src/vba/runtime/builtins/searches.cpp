// The functions that compare and search texts, and those that go between a text and an array of texts.
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "support/utf.h"
#include "vba/runtime/builtins/call.h"
#include "vba/runtime/collation.h"
#include "vba/runtime/text_search.h"
#include "vba/runtime/values/array.h"
#include "vba/runtime/work_meter.h"

namespace korvelin::vba {
namespace {

// As a start it means the end of the text, and as a count no limit.
constexpr std::int32_t unlimited = -1;

// Two arguments in a row. None when either is Null, though the other is still converted.
Fallible<std::optional<std::pair<Text, Text>>> text_pair(const BuiltinCall& call, std::size_t first) {
  const Text one = call[first].is_null() ? Text() : TRY(call.text(first));
  const Text other = call[first + 1].is_null() ? Text() : TRY(call.text(first + 1));
  // The test waits until both conversions are done, so a failure in one text wins over Null in the
  // other.
  if (call[first].is_null() || call[first + 1].is_null()) return std::nullopt;
  return std::pair(one, other);
}

Variant position(std::size_t from_one) { return Variant::long_integer(static_cast<std::int32_t>(from_one)); }

// A match is counted from zero and the result from one, which leaves 0 to say that nothing was
// found.
Variant position(std::optional<TextSpan> match) { return position(match ? match->start + 1 : 0); }

// With three or more arguments the first is the start, and the texts move up by one place. A Null
// text returns before the mode and the start are read, so a bad start goes unreported then.
Fallible<Variant> in_str(const BuiltinCall& call) {
  const bool has_start = call.size() > 2;
  const auto texts = TRY(text_pair(call, has_start ? 1 : 0));
  if (!texts) return Variant::null();
  const auto& [text, sought] = *texts;
  const CompareMode mode = TRY(call.compare_mode(3));
  const std::size_t start = has_start ? TRY(call.at_least(0, 1)) : 1;
  // The order of these two tests matters: an empty text gives 0 even when the sought text is empty
  // too. Otherwise an empty sought text is found at the start, even a start past the end, so 9 in
  // "abc" gives 9.
  if (text.empty()) return position(0);
  if (sought.empty()) return position(start);
  const auto match = TRY(TextFinder::prepare(sought, mode)).find(text, start - 1);
  // Charges for the units passed over plus the length of the sought text. The minimum keeps the
  // unsigned difference from wrapping when the start lies past the end: for 10 units and a start
  // of 20 it is 10 - 10 = 0.
  TRY(charge_work((match ? match->end : text.size()) - std::min(start - 1, text.size()) + sought.size()));
  return position(match);
}

Fallible<Variant> in_str_rev(const BuiltinCall& call) {
  const Text text = TRY(call.text(0));
  const Text sought = TRY(call.text(1));
  const std::int32_t start = TRY(call.whole_or(2, unlimited));
  const CompareMode mode = TRY(call.compare_mode(3));
  if (start == 0 || start < unlimited) return fail(ErrorNumber::invalid_call);
  // The limit is a number of units counted from the front of the text. An empty sought text
  // returns it as it stands, before the test against the size.
  std::size_t limit = start == unlimited ? text.size() : static_cast<std::size_t>(start);
  if (text.empty()) return position(0);
  if (sought.empty()) return position(limit);
  if (limit > text.size()) return position(0);
  // A limit between the two halves of a surrogate pair moves back by one, so the search does not
  // take in half a character. The limit is at least 1 here, because a start of 0 and an empty text
  // have already returned.
  if (is_high_surrogate(text.view()[limit - 1])) --limit;
  TRY(charge_work(limit + sought.size()));
  return position(TRY(TextFinder::prepare(sought, mode)).find_last(text, limit));
}

Fallible<Variant> str_comp(const BuiltinCall& call) {
  const auto texts = TRY(text_pair(call, 0));
  if (!texts) return Variant::null();
  const auto order = compare_texts(texts->first, texts->second, TRY(call.compare_mode(2)));
  return Variant::integer(order < 0 ? -1 : order > 0 ? 1 : 0);
}

// The result begins at the start position, and what lies before it is dropped: replacing "b" with
// "x" in "abcabc" from 3 gives "caxc".
Fallible<Variant> replace(const BuiltinCall& call) {
  const Text whole = TRY(call.text(0));
  const Text sought = TRY(call.text(1));
  const Text replacement = TRY(call.text(2));
  const std::int32_t start = TRY(call.whole_or(3, 1));
  const std::int32_t count = TRY(call.whole_or(4, unlimited));
  const TextFinder finder = TRY(TextFinder::prepare(sought, TRY(call.compare_mode(5))));
  if (start < 1 || count < unlimited) return fail(ErrorNumber::invalid_call);
  // This also catches an empty whole text, as the start is at least 1, so the rest below has a
  // first unit to look at.
  if (std::cmp_greater(start, whole.size())) return Variant::string(Text());
  std::u16string_view rest = whole.view().substr(static_cast<std::size_t>(start - 1));
  if (is_low_surrogate(rest.front())) return fail(lone_surrogate_failure(call, rest.front()));

  Text result;
  // The unlimited count of -1 is never equal to done, which rises from 0. An empty sought text
  // skips the loop, and the rest is returned unchanged.
  for (std::int32_t done = 0; done != count && !sought.empty(); ++done) {
    const auto match = finder.find(rest);
    if (!match) break;
    result = TRY(result.followed_by(rest.substr(0, match->start)));
    result = TRY(result.followed_by(replacement));
    // The search goes on behind the match, so matches do not overlap and a replacement is not
    // searched again: "aa" to "b" turns "aaa" into "ba".
    rest.remove_prefix(match->end);
  }
  return Variant::string(TRY(result.followed_by(rest)));
}

Fallible<Variant> string_array(std::vector<Variant> texts) {
  return array_from_list(std::move(texts), 0, ElementKind::string);
}

Fallible<Variant> split(const BuiltinCall& call) {
  const Text text = TRY(call.text(0));
  const Text delimiter = TRY(call.text_or(1, u" "));
  const std::int32_t limit = TRY(call.whole_or(2, unlimited));
  const TextFinder finder = TRY(TextFinder::prepare(delimiter, TRY(call.compare_mode(3))));
  if (limit < unlimited) return fail(ErrorNumber::invalid_call);
  // An empty text has no pieces, unless the delimiter is empty too: then it passes on and becomes
  // one empty piece.
  if (limit == 0 || (text.empty() && !delimiter.empty())) return string_array({});

  std::vector<Variant> pieces;
  std::u16string_view rest = text;
  // The limit counts the last piece as well, so "a b c" with a limit of 2 gives "a" and "b c". The
  // comparison is by value, so a limit of -1 equals no size and does not stop the loop.
  while (!delimiter.empty() && std::cmp_not_equal(pieces.size() + 1, limit)) {
    const auto match = finder.find(rest);
    if (!match) break;
    if (pieces.size() == max_array_elements) return fail(ErrorNumber::out_of_memory);
    TRY(require_text_memory(match->start));
    pieces.push_back(Variant::string(rest.substr(0, match->start)));
    rest.remove_prefix(match->end);
  }
  // The remainder is always a piece, so a delimiter at the very end gives an empty last one.
  pieces.push_back(Variant::string(rest));
  return string_array(std::move(pieces));
}

Fallible<Variant> join(const BuiltinCall& call) {
  if (!call[0].is_array()) return fail(ErrorNumber::type_mismatch);
  const Text delimiter = TRY(call.text_or(1, u" "));
  Text result;
  std::u16string_view before;
  const VbaArray& array = call[0].as_array();
  for (std::size_t step = 0; step < array.elements.size(); ++step) {
    const Text text = TRY(array_item_by_rows(array, step).to_text(call.locale()));
    // The exchange hands out the old value of before, which is empty in the first round and the
    // delimiter from then on. The delimiter thus stands only between texts.
    result = TRY(result.followed_by(std::exchange(before, delimiter)));
    result = TRY(result.followed_by(text));
  }
  return Variant::string(result);
}

Fallible<Variant> filter(const BuiltinCall& call) {
  if (!call[0].is_array()) return fail(ErrorNumber::type_mismatch);
  const Text sought = TRY(call.text(1));
  const bool include = TRY(call.flag_or(2, true));
  const TextFinder finder = TRY(TextFinder::prepare(sought, TRY(call.compare_mode(3))));
  const VbaArray& source = call[0].as_array();
  const bool holds_texts = source.element_kind == ElementKind::variant || source.element_kind == ElementKind::string;
  if (!holds_texts || source.bounds.size() > 1) return fail(ErrorNumber::type_mismatch);
  // An array without dimensions gives another one of texts, before any element is looked at.
  if (!source.is_dimensioned()) return array_new_dynamic(ElementKind::string);

  std::vector<Variant> selected;
  for (const Variant& element : source.elements) {
    const Text text = TRY(element.to_text(call.locale()));
    TRY(require_memory(0));
    // With include False the elements without a match are kept instead.
    if (finder.find(text).has_value() == include) selected.push_back(Variant::string(text));
  }
  return string_array(std::move(selected));
}

constexpr Arity two_to_four_arguments{2, 4, "2, 3 or 4"};

constexpr Builtin builtins[] = {
    {"instr", two_to_four_arguments, in_str},      {"instrrev", two_to_four_arguments, in_str_rev},
    {"strcomp", two_or_three_arguments, str_comp}, {"replace", {3, 6, "3 to 6"}, replace},
    {"split", one_to_four_arguments, split},       {"join", one_or_two_arguments, join},
    {"filter", two_to_four_arguments, filter},
};

}  // namespace

std::span<const Builtin> search_builtins() { return builtins; }

}  // namespace korvelin::vba
