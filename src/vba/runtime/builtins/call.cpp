/*
 * Turns the arguments of one library call into checked C++ values. Numbers pass through number,
 * which refuses Null before converting; integer and whole then round its double to a narrower
 * type, and at_least adds a lower bound to whole. Readers with a fallback ask has first, so an
 * argument that was left out is not converted.
 */
#include "vba/runtime/builtins/call.h"

#include <fmt/format.h>

#include <limits>

#include "vba/runtime/values/coercion.h"

namespace korvelin::vba {

Fallible<Text> BuiltinCall::text_or(std::size_t index, std::u16string_view fallback) const {
  return has(index) ? text(index) : Text(fallback);
}

Fallible<double> BuiltinCall::number(std::size_t index) const {
  if ((*this)[index].is_null()) return fail(ErrorNumber::invalid_use_of_null);
  return (*this)[index].to_double(locale());
}

Fallible<std::int16_t> BuiltinCall::integer(std::size_t index) const { return round_to_integer(TRY(number(index))); }

Fallible<std::int16_t> BuiltinCall::integer_or(std::size_t index, std::int16_t fallback) const {
  return has(index) ? integer(index) : fallback;
}

Fallible<std::int32_t> BuiltinCall::whole(std::size_t index) const { return round_to_long(TRY(number(index))); }

Fallible<std::int32_t> BuiltinCall::whole_or(std::size_t index, std::int32_t fallback) const {
  return has(index) ? whole(index) : fallback;
}

// `least` must not be negative, because a negative value that passed the test would turn into a
// huge size in the cast.
Fallible<std::size_t> BuiltinCall::at_least(std::size_t index, std::int32_t least) const {
  const std::int32_t value = TRY(whole(index));
  if (value < least) return fail(ErrorNumber::invalid_call);
  return static_cast<std::size_t>(value);
}

Fallible<bool> BuiltinCall::flag_or(std::size_t index, bool fallback) const {
  if ((*this)[index].is_null()) return fail(ErrorNumber::invalid_use_of_null);
  return has(index) ? (*this)[index].to_boolean(locale()) : fallback;
}

Fallible<CompareMode> BuiltinCall::compare_mode(std::size_t index) const {
  // Values above this one are locale identifiers, all of which compare as text.
  constexpr std::int32_t database_compare = 2;
  if (!has(index)) return mode_;
  const std::int32_t value = TRY(whole(index));
  // This leaves 0, 1 and 3 to 65535: 0 compares as binary, 1 and 1033 as text, while 2, -1 and
  // 65536 raise 5.
  if (value < 0 || value == database_compare || value > std::numeric_limits<std::uint16_t>::max()) {
    return fail(ErrorNumber::invalid_call);
  }
  return value == 0 ? CompareMode::binary : CompareMode::text;
}

RunFailure lone_surrogate_failure(const BuiltinCall& call, char32_t unit) {
  // The unit is padded to four hex digits, so 0xD83D ends the message as U+D83D.
  return feature_pending(fmt::format("utf16-lone-surrogate:{}:U+{:04X}", call.name(), std::uint32_t{unit}));
}

}  // namespace korvelin::vba
