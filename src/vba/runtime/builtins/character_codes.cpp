// The functions that go between texts and numbers or character codes, and those that change letter case.
#include <fmt/format.h>

#include <algorithm>

#include "support/utf.h"
#include "vba/runtime/builtins/call.h"
#include "vba/runtime/builtins/letter_case.h"
#include "vba/runtime/characters.h"
#include "vba/runtime/values/coercion.h"

namespace korvelin::vba {
namespace {

// The bytes from 0x80 on in which Windows-1252 differs from the code points of the same number.
constexpr std::u16string_view windows_1252 = u"€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ";
constexpr std::size_t windows_1252_start = 0x80;
constexpr std::size_t byte_values = 256;

// Below 0x80 the unsigned subtraction wraps to a huge place, so one comparison sends both the low
// bytes and those past the table to the plain cast. Byte 0x80 has place 0 and gives the euro sign,
// while 0x41 and 0xE9 keep their own numbers.
char16_t character_of_byte(std::size_t byte) {
  const std::size_t place = byte - windows_1252_start;
  return place < windows_1252.size() ? windows_1252[place] : static_cast<char16_t>(byte);
}

// Up to four hex digits are read as a signed 16-bit pattern, so FFFF gives -1, while 10000 takes
// the 32-bit path and gives 65536. Any other radix goes straight to the 32-bit path, and a text
// without a value counts as 0.
double radix_value(const RadixText& text) {
  constexpr std::size_t integer_hex_digits = 4;
  const std::uint64_t bits = text.value().value_or(0);
  if (text.radix == 16 && text.digits.size() <= integer_hex_digits) return static_cast<std::int16_t>(bits);
  return static_cast<std::int32_t>(bits);
}

// The longest decimal number that the text begins with.
double leading_decimal(std::u16string text) {
  std::size_t at = 0;
  // Steps over one character if it is among the choices and otherwise stays put, which makes the
  // sign, the point and the exponent optional.
  const auto take = [&](std::u16string_view choices) {
    const bool taken = at < text.size() && choices.contains(text[at]);
    at += taken ? 1 : 0;
    return taken;
  };
  const auto take_digits = [&] {
    const std::size_t start = at;
    while (at < text.size() && is_ascii_digit(text[at])) ++at;
    return at > start;
  };
  take(u"+-");
  take_digits();
  if (take(u".")) take_digits();
  const std::size_t letter = at;
  if (take(u"EeDd")) {
    // D marks an exponent as E does, but parse_decimal is given only e: 1D3 becomes 1e3.
    text[letter] = u'e';
    take(u"+-");
    // An exponent without digits is dropped together with its letter and sign, so 12E+ is cut back
    // to 12.
    if (!take_digits()) at = letter;
  }
  text.resize(at);
  // A prefix that parse_decimal rejects counts as 0, so text without a number is no failure.
  return parse_decimal(to_utf8(text)).value_or(0);
}

Fallible<Variant> val(const BuiltinCall& call) {
  std::u16string text(TRY(call.text(0)).view());
  // White space goes from the whole text, not just its ends, and before the radix is looked for:
  // "1 2 3" is read as 123.
  std::erase_if(text, [](char16_t unit) { return std::u16string_view(u"\t\n\r \u3000").contains(unit); });
  const auto radix_text = read_radix_text(text);
  return Variant::double_precision(radix_text ? radix_value(*radix_text) : leading_decimal(std::move(text)));
}

Fallible<Variant> repeated(char16_t character, std::size_t count) {
  // The count comes from the running program, so it is checked before the string is allocated.
  TRY(require_text_memory(count));
  return Variant::string(std::u16string(count, character));
}

Fallible<Variant> chr(const BuiltinCall& call) {
  const std::size_t code = TRY(call.at_least(0, 0));
  // With at_least refusing negative codes, this leaves 0 to 255.
  if (code >= byte_values) return fail(ErrorNumber::invalid_call);
  return repeated(character_of_byte(code), 1);
}

Fallible<Variant> chr_wide(const BuiltinCall& call) {
  const std::int32_t code = TRY(call.whole(0));
  // A code may be given in signed or unsigned form, so -32768 to 65535 is accepted; -1 and 65535
  // both become the unit U+FFFF.
  if (!std::in_range<std::int16_t>(code) && !std::in_range<std::uint16_t>(code)) return fail(ErrorNumber::invalid_call);
  const auto unit = static_cast<char16_t>(code);
  if (is_surrogate(unit)) return fail(lone_surrogate_failure(call, unit));
  return repeated(unit, 1);
}

Fallible<char16_t> first_unit(const BuiltinCall& call, std::size_t index) {
  const Text text = TRY(call.text(index));
  if (text.empty()) return fail(ErrorNumber::invalid_call);
  return text.view().front();
}

Fallible<Variant> asc(const BuiltinCall& call) {
  const char16_t unit = TRY(first_unit(call, 0));
  // The table is searched first because its characters have code points that differ from their
  // bytes: the euro sign, U+20AC, is at place 0 and gives 128. A unit that matches no byte, such
  // as U+4E00, answers the code of the question mark, 63.
  const std::size_t code = windows_1252.contains(unit) ? windows_1252_start + windows_1252.find(unit) : unit;
  return Variant::integer(static_cast<std::int16_t>(code < byte_values ? code : u'?'));
}

Fallible<Variant> asc_wide(const BuiltinCall& call) {
  // Units from 0x8000 up come out negative, U+FFFF as -1, because the result is an Integer.
  return Variant::integer(static_cast<std::int16_t>(TRY(first_unit(call, 0))));
}

Fallible<Variant> space(const BuiltinCall& call) { return repeated(u' ', TRY(call.at_least(0, 0))); }

Fallible<Variant> string_of(const BuiltinCall& call) {
  const std::size_t count = TRY(call.at_least(0, 0));
  // The count has been read by now, so a negative count raises 5 even when the character is Null.
  if (call[1].is_null()) return Variant::null();
  // A numeric code wraps at 256, so 321 gives 65, the letter A; a negative one raises 5.
  if (!call[1].is_string()) return repeated(character_of_byte(TRY(call.at_least(1, 0)) % byte_values), count);
  const char16_t unit = TRY(first_unit(call, 1));
  // Only the first unit is repeated, so a text that begins with a surrogate pair would yield a run
  // of halves; it fails instead.
  if (is_surrogate(unit)) return fail(lone_surrogate_failure(call, unit));
  return repeated(unit, count);
}

// Numbered as StrConv's conversions.
enum class Casing : std::uint8_t { upper = 1, lower, proper };

Variant recased(std::u16string_view text, Casing casing) {
  std::u16string result;
  bool starts_word = true;
  for (std::size_t at = 0; at < text.size();) {
    // next_code_point moves `at` past the character, which takes a surrogate pair as one and is
    // the loop's only advance.
    const char32_t character = next_code_point(text, at);
    const bool upper = casing == Casing::upper || (casing == Casing::proper && starts_word);
    append_utf16(result, upper ? char_to_upper(character) : char_to_lower(character));
    // Only a blank or one of tab to carriage return starts a new word, so proper case turns
    // "o'neil-smith JONES" into "O'neil-smith Jones".
    starts_word = character == U' ' || (character >= U'\t' && character <= U'\r');
  }
  return Variant::string(result);
}

template <Casing casing>
Fallible<Variant> change_case(const BuiltinCall& call) {
  // Null does not get this far through the table, since passing_null answers it first.
  return recased(TRY(call.text(0)), casing);
}

Fallible<Variant> str_conv(const BuiltinCall& call) {
  enum : std::int32_t { wide = 4, narrow = 8, katakana = 16, hiragana = 32, unicode = 64, from_unicode = 128 };
  const Text text = TRY(call.text(0));
  const std::int32_t conversion = TRY(call[1].to_long(call.locale()));
  // The number of arguments is tested, not has, so a third argument fails even when it is passed
  // as Missing.
  if (call.size() > 2) return fail(feature_pending("strconv-explicit-lcid"));
  // Conversions are matched as whole values, not as flags: 1 + 64 = 65 ends in the default case,
  // which names the number in its failure.
  switch (conversion) {
    case std::to_underlying(Casing::upper):
    case std::to_underlying(Casing::lower):
    case std::to_underlying(Casing::proper):
      return recased(text, static_cast<Casing>(conversion));
    case wide:
    case narrow:
    case katakana:
    case hiragana:
      return fail(ErrorNumber::invalid_call);
    case unicode:
    case from_unicode:
      return fail(feature_pending(fmt::format("strconv-codepage-mode-{}", conversion)));
    default:
      return fail(feature_pending(fmt::format("strconv-mode-{}", conversion)));
  }
}

constexpr Builtin builtins[] = {
    {"val", one_argument, val},
    {"chr", one_argument, chr},
    {"chrw", one_argument, chr_wide},
    {"asc", one_argument, asc},
    {"ascw", one_argument, asc_wide},
    {"space", one_argument, space},
    {"string", two_arguments, string_of},
    {"ucase", one_argument, passing_null<change_case<Casing::upper>>},
    {"lcase", one_argument, passing_null<change_case<Casing::lower>>},
    {"strconv", two_or_three_arguments, str_conv},
};

}  // namespace

std::span<const Builtin> character_builtins() { return builtins; }

}  // namespace korvelin::vba
