// The functions that measure, cut, trim and reverse a text.
#include <algorithm>

#include "support/utf.h"
#include "vba/runtime/builtins/call.h"
#include "vba/runtime/characters.h"

namespace korvelin::vba {
namespace {

// Left, Right and Mid all cut here. A start past the end is moved to the end, since substr would
// throw. A cut that keeps everything returns the text itself, and one that would begin or end
// inside a surrogate pair fails.
Fallible<Variant> piece(const BuiltinCall& call, const Text& text, std::size_t start, std::size_t length) {
  const std::u16string_view units = text.view().substr(std::min(start, text.size()), length);
  if (units.size() == text.size()) return Variant::string(text);
  if (!units.empty()) {
    if (is_low_surrogate(units.front())) return fail(lone_surrogate_failure(call, units.front()));
    if (is_high_surrogate(units.back())) return fail(lone_surrogate_failure(call, units.back()));
  }
  return Variant::string(units);
}

Fallible<Variant> left(const BuiltinCall& call) {
  const Text text = TRY(call.text(0));
  return piece(call, text, 0, TRY(call.at_least(1, 0)));
}

Fallible<Variant> right(const BuiltinCall& call) {
  const Text text = TRY(call.text(0));
  const std::size_t length = TRY(call.at_least(1, 0));
  // The minimum keeps the unsigned difference from wrapping: asking for 5 of 3 units starts at 3 -
  // 3 = 0.
  return piece(call, text, text.size() - std::min(length, text.size()), length);
}

Fallible<Variant> mid(const BuiltinCall& call) {
  const Text text = TRY(call.text(0));
  const std::size_t start = TRY(call.at_least(1, 1));
  // The start is at least 1, so start - 1 cannot wrap. Without a third argument the size of the
  // text is a length that reaches the end from any start.
  return piece(call, text, start - 1, call.has(2) ? TRY(call.at_least(2, 0)) : text.size());
}

// Counts UTF-16 units, so a character outside the basic plane counts as two.
Fallible<Variant> len(const BuiltinCall& call) {
  if (call[0].is(VariantKind::error)) return fail(ErrorNumber::type_mismatch);
  if (call[0].is(VariantKind::record)) {
    return fail(feature_pending("len-of-a-record: размер записи в байтах замерен, но тип значения здесь неизвестен"));
  }
  return Variant::long_integer(static_cast<std::int32_t>(TRY(call.text(0)).size()));
}

enum class Ends : std::uint8_t { start, end, both };

template <Ends ends>
Fallible<Variant> trimmed(const BuiltinCall& call) {
  // Only the space and the ideographic space are trimmed; tabs and line breaks stay.
  const auto is_blank = [](char16_t unit) { return unit == u' ' || unit == u'\u3000'; };
  const Text text = TRY(call.text(0));
  std::u16string_view units = text;
  // Each pass is left out only for the opposite end, so both run for Ends::both.
  if (ends != Ends::end) units = trim_start_if(units, is_blank);
  if (ends != Ends::start) units = trim_end_if(units, is_blank);
  return units.size() == text.size() ? Variant::string(text) : Variant::string(units);
}

Fallible<Variant> reversed(const BuiltinCall& call) {
  std::u16string text(TRY(call.text(0)).view());
  // Reversing unit by unit would put the low half of a surrogate pair first, so a text that holds
  // a low surrogate fails before anything is moved.
  const auto half = std::ranges::find_if(text, is_low_surrogate);
  if (half != text.end()) return fail(lone_surrogate_failure(call, *half));
  std::ranges::reverse(text);
  return Variant::string(text);
}

constexpr Builtin builtins[] = {
    {"left", two_arguments, passing_null<left>},
    {"right", two_arguments, passing_null<right>},
    {"mid", two_or_three_arguments, passing_null<mid>},
    {"len", one_argument, passing_null<len>},
    {"trim", one_argument, passing_null<trimmed<Ends::both>>},
    {"ltrim", one_argument, passing_null<trimmed<Ends::start>>},
    {"rtrim", one_argument, passing_null<trimmed<Ends::end>>},
    {"strreverse", one_argument, reversed},
};

}  // namespace

std::span<const Builtin> substring_builtins() { return builtins; }

}  // namespace korvelin::vba
