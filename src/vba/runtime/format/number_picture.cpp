// Lays a number out through one section of a number picture.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "support/names.h"
#include "support/number_text.h"
#include "support/utf.h"
#include "vba/runtime/format/picture.h"
#include "vba/runtime/values/text.h"
#include "vba/runtime/values/text_forms.h"

namespace korvelin::vba {
namespace {

using enum PictureTokenKind;

// A run of placeholders before the point, which literals separate from the next.
struct DigitGroup {
  // lay_out_number writes the whole group at this index and skips the group's other tokens.
  std::size_t position = 0;  // Of its first token.
  // The most digits the group takes, except for the first group, which has no limit.
  std::size_t places = 0;
  std::size_t zeros = 0;
  // Set by a thousands separator inside the group; other groups are not affected.
  bool grouped = false;
};

// What the tokens of a section ask for.
struct NumberLayout {
  std::vector<DigitGroup> groups;
  std::size_t integer_places = 0;
  std::u32string fraction_places;  // "0" or "#" for each.
  // Still 0 until a placeholder has been seen, which the constructor uses to pass over percent
  // signs and scaling commas in front of the number.
  std::size_t digits_end = 0;      // The position after the last placeholder.
  int percents = 0;
  int scaling_commas = 0;
  // Points into the section, so the layout must not outlive the tokens; null when there is no
  // exponent.
  const PictureToken* exponent_token;

  // One pass from left to right. The two flags are updated at the end of each step, so a token is
  // judged by what came before it.
  explicit NumberLayout(PictureSection section) : exponent_token(find_row(section, &PictureToken::kind, exponent)) {
    bool in_fraction = false;
    bool in_group = false;
    for (std::size_t i = 0; i < section.size(); ++i) {
      const PictureTokenKind kind = section[i].kind;
      const char32_t character = section[i].character;
      if (kind == digit_placeholder && in_fraction) fraction_places += character;
      if (kind == digit_placeholder && !in_fraction) {
        // "000-00-0000" gives groups of 3, 2 and 4 places at positions 0, 4 and 7, because each
        // hyphen ends a group.
        if (!in_group) groups.push_back({i});
        ++integer_places;
        ++groups.back().places;
        if (character == U'0') ++groups.back().zeros;
      }
      if (kind == digit_placeholder) digits_end = i + 1;
      // There is always a group here: the tokenizer makes a thousands separator only directly
      // after a digit placeholder.
      if (kind == thousands_separator && !in_fraction) groups.back().grouped = true;
      if (kind == percent && digits_end > 0) ++percents;
      // "0,," has two of these, so 1234567 is divided by a million and shows as 1.
      if (kind == scaling_comma && digits_end > 0 && !in_fraction) ++scaling_commas;
      in_fraction = in_fraction || kind == decimal_point;
      in_group = kind == digit_placeholder || kind == thousands_separator;
    }
  }

  // The sign is dropped here and left to the caller. For "0.0%" the value 0.125 becomes 12.5.
  double scaled(double value) const {
    return std::fabs(value) * std::pow(100.0, percents) / std::pow(1000.0, scaling_commas);
  }
};

struct RoundedDigits {
  std::string integer;  // Without leading zeros, so empty below 1.
  // Exactly as many digits as were asked for, trailing zeros included.
  std::string fraction;
};

// Needs at least one digit that is not 9, which the leading zero from decimal_digits provides.
// "0199" becomes "0200".
void add_one(std::string& digits) {
  const std::size_t place = digits.find_last_not_of('9');
  ++digits[place];
  std::fill(digits.begin() + static_cast<std::ptrdiff_t>(place) + 1, digits.end(), '0');
}

// Halves round away from zero on the 15-digit decimal form, so 2.675 gives 2.68 although its double lies below.
RoundedDigits decimal_digits(std::size_t places, double magnitude) {
  const std::string scientific = fmt::format("{:.{}e}", std::isfinite(magnitude) ? magnitude : 0, double_digits - 1);
  const std::size_t letter = scientific.find('e');
  const int power = parse_integer<int>(std::string_view(scientific).substr(letter + 1)).value_or(0);
  // One zero more in front takes any carry.
  std::string digits(static_cast<std::size_t>(std::max(-power, 0)) + 1, '0');
  // For 2.675 with two places the digits begin "02675" and the point is at 2. The digit at index 4
  // is 5, so "0267" becomes "0268", which splits into "2" and "68".
  digits.append(scientific, 0, 1).append(scientific, 2, letter - 2);
  // Counts the zero kept for a carry, so the integer part always has at least two characters
  // before its leading zeros are stripped.
  const auto point = static_cast<std::size_t>(std::max(power, 0)) + 2;

  const bool rounds_up = digits.size() > point + places && digits[point + places] >= '5';
  // Also lengthens the text with zeros when the number is larger than its significant digits
  // reach, as with 1e20.
  digits.resize(point + places, '0');
  if (rounds_up) add_one(digits);
  // Stopping at the point keeps the zeros that open a fraction: 0.05 gives an empty integer and
  // the fraction "05".
  const std::size_t first = std::min(digits.find_first_not_of('0'), point);
  return {digits.substr(first, point - first), digits.substr(point)};
}

// A number ready to be dealt into a section's placeholders.
struct ShownNumber {
  RoundedDigits digits;
  // Stays 0 outside exponent form, so a number below 1 shows an integer zero only where the
  // picture has a "0".
  std::size_t least_integer_digits = 0;
  std::u16string exponent_text{};
};

// The mantissa has as many integer digits as the section has places for them.
Fallible<ShownNumber> in_exponent_form(const NumberLayout& layout, double magnitude) {
  if (!std::isfinite(magnitude)) return fail(ErrorNumber::overflow);
  const std::size_t places = std::max<std::size_t>(layout.integer_places, 1);
  // 12345 through "00.0E+0" has two integer places, so the power is 4 - 2 + 1 = 3 and the mantissa
  // 12.3.
  double power = magnitude == 0 ? 0 : std::floor(std::log10(magnitude)) - static_cast<double>(places) + 1;
  const auto mantissa = [&] {
    return decimal_digits(layout.fraction_places.size(), magnitude / std::pow(10.0, power));
  };
  // Rounding can add a digit: 9.99 through "0.0E+0" first gives "10.0", so the power rises to 1
  // and the mantissa, worked out again below, becomes "1.0".
  if (mantissa().integer.size() > places) ++power;

  const PictureToken& token = *layout.exponent_token;
  std::u16string text(1, static_cast<char16_t>(token.character));
  // A minus is written whichever mark the picture uses; a plus only for "E+".
  text += power < 0 ? u"-" : token.shows_plus ? u"+" : u"";
  text += whole_to_text(static_cast<std::int64_t>(std::fabs(power)), static_cast<int>(token.count));
  return ShownNumber{mantissa(), places, text};
}

// Only ever lengthens: digits beyond the least number are kept.
std::u16string padded(std::string_view digits, std::size_t least) {
  return std::u16string(least - std::min(least, digits.size()), u'0') + to_utf16(digits);
}

// Counts from the right, so "1234567" becomes "1,234,567" when the separator is a comma.
std::u16string in_thousands(std::u16string_view digits, char16_t separator) {
  std::u16string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += separator;
    text += digits[i];
  }
  return text;
}

// Digits are dealt from the right, and the first group takes all that are left.
std::vector<std::u16string> group_texts(const NumberLayout& layout, const ShownNumber& number, char16_t separator) {
  // Through "000-00-0000" the digits 1123456789 are dealt as "6789", then "45", then "1123" to the
  // first group, so no digit is lost.
  std::vector<std::u16string> texts(layout.groups.size());
  std::string_view rest = number.digits.integer;
  for (std::size_t i = texts.size(); i-- > 0;) {
    const DigitGroup& group = layout.groups[i];
    const std::size_t taken = i == 0 ? rest.size() : std::min(group.places, rest.size());
    texts[i] =
        padded(rest.substr(rest.size() - taken), std::max(group.zeros, i == 0 ? number.least_integer_digits : 0));
    // Done after the padding, so that the added zeros are separated too: 5 through "0,000" gives
    // "0,005".
    if (group.grouped) texts[i] = in_thousands(texts[i], separator);
    rest.remove_suffix(taken);
  }
  return texts;
}

// Drops trailing zeros that stand under "#" and stops at the first "0" place, so 1.5 through
// "0.0##" keeps only "5" after the point.
std::u16string fraction_text(const NumberLayout& layout, std::string_view digits) {
  while (digits.ends_with('0') && layout.fraction_places[digits.size() - 1] == U'#') digits.remove_suffix(1);
  return to_utf16(digits);
}

// Walks the section once, writing literals where they stand and each run of digits in one piece.
// The order of the checks for a token matters: integer digits must come before the decimal
// separator, and the fraction before the exponent.
std::u16string lay_out_number(PictureSection section, const NumberLayout& layout, const ShownNumber& number,
                              const RunLocale& locale) {
  const auto groups = group_texts(layout, number, locale.thousands_separator);
  // Each of these is written once, at the first token that calls for it.
  std::u16string unplaced_integer = groups.empty() ? padded(number.digits.integer, number.least_integer_digits) : u"";
  std::u16string fraction = fraction_text(layout, number.digits.fraction);

  std::u16string text;
  std::size_t next_group = 0;
  bool in_fraction = false;
  for (std::size_t i = 0; i < section.size(); ++i) {
    const PictureTokenKind kind = section[i].kind;
    if (next_group < groups.size() && layout.groups[next_group].position == i) text += groups[next_group++];
    // A section with no place before the point still shows its integer digits: 12.5 through ".00"
    // gives "12.50".
    if (kind == decimal_point || kind == exponent) text += std::exchange(unplaced_integer, {});
    if (in_fraction && (kind == digit_placeholder || kind == exponent)) text += std::exchange(fraction, {});
    // In exponent form a point with no placeholder after it is left out, so 5 through "0.E+0"
    // gives "5E+0", while "0." without an exponent keeps its point.
    if (kind == decimal_point && (!layout.exponent_token || i < layout.digits_end)) text += locale.decimal_separator;
    if (kind == exponent) text += number.exponent_text;
    if (kind == literal || kind == percent) append_utf16(text, section[i].character);
    in_fraction = in_fraction || kind == decimal_point;
  }
  return text;
}

}  // namespace

bool rounds_to_zero(PictureSection section, double value) {
  const NumberLayout layout(section);
  // The mantissa of a nonzero number is scaled up to a nonzero digit, so only zero itself counts
  // in exponent form.
  if (layout.exponent_token) return layout.scaled(value) == 0;
  // Percent signs and commas are applied before rounding: 0.004 is zero through "0.00" but not
  // through "0.00%", where it shows as 0.40%.
  const RoundedDigits digits = decimal_digits(layout.fraction_places.size(), layout.scaled(value));
  return digits.integer.empty() && digits.fraction.find_first_not_of('0') == std::string::npos;
}

Fallible<std::u16string> format_number_section(PictureSection section, const RunLocale& locale, double value) {
  const NumberLayout layout(section);
  const double magnitude = layout.scaled(value);
  if (!layout.exponent_token) {
    return lay_out_number(section, layout, {decimal_digits(layout.fraction_places.size(), magnitude)}, locale);
  }
  const ShownNumber number = TRY(in_exponent_form(layout, magnitude));
  // Every exponent mark repeats the text of the first.
  const auto marks = static_cast<std::size_t>(std::ranges::count(section, exponent, &PictureToken::kind));
  // The marks multiply the exponent's text, so the total is checked before anything is laid out.
  TRY(require_text_memory(marks * number.exponent_text.size()));
  return lay_out_number(section, layout, number, locale);
}

}  // namespace korvelin::vba
