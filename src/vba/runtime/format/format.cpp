/*
 * Turns a value and a picture into text for the Format function. format_value checks its arguments
 * and hands the value to a Formatter, which takes an empty picture first, then a named format,
 * then a custom picture. A custom picture is tokenized twice: once to classify it as text, date or
 * number, and again in that mode, so that a character has only the meaning it has there. Failures
 * travel up through TRY, and the layout itself is left to the functions of picture.h.
 */
#include "vba/runtime/format/format.h"

#include <array>
#include <cmath>
#include <optional>

#include "vba/runtime/characters.h"
#include "vba/runtime/dates/date_text.h"
#include "vba/runtime/format/picture.h"
#include "vba/runtime/values/text_forms.h"

namespace korvelin::vba {
namespace {

using Formatted = Fallible<std::u16string>;

// A bound on the working memory for one character of a picture: its token and the longest text of a field.
constexpr std::size_t bytes_per_picture_unit = 128;
// The same for one character of a text that goes through a text picture.
constexpr std::size_t bytes_per_text_unit = 16;

// The sections of a number picture.
enum Section : std::size_t { positive, negative, zero, null };

enum class FormatKind : std::uint8_t { picture, currency, choice, general_number, general_date };

// What the two texts hold depends on the kind; a currency or general format leaves both empty.
struct NamedFormat {
  std::u16string_view name;
  FormatKind kind;
  std::u16string_view text{};  // The picture, or the word for a number other than zero.
  std::u16string_view text_for_zero{};
};

// A picture that matches one of these names is not read as a custom picture itself, though the
// picture stored beside the name then is.
constexpr NamedFormat named_formats[] = {
    {u"general number", FormatKind::general_number},
    {u"currency", FormatKind::currency},
    {u"fixed", FormatKind::picture, u"0.00"},
    {u"standard", FormatKind::picture, u"#,##0.00"},
    {u"percent", FormatKind::picture, u"0.00%"},
    {u"scientific", FormatKind::picture, u"0.00E+00"},
    {u"yes/no", FormatKind::choice, u"Yes", u"No"},
    {u"true/false", FormatKind::choice, u"True", u"False"},
    {u"on/off", FormatKind::choice, u"On", u"Off"},
    {u"general date", FormatKind::general_date},
    {u"long date", FormatKind::picture, u"dddd, mmmm d, yyyy"},
    {u"medium date", FormatKind::picture, u"dd-mmm-yy"},
    {u"short date", FormatKind::picture, u"ddddd"},
    {u"long time", FormatKind::picture, u"ttttt"},
    {u"medium time", FormatKind::picture, u"hh:nn AM/PM"},
    {u"short time", FormatKind::picture, u"hh:nn"},
};

// S stands for the symbol and N for the number.
constexpr std::array<std::u16string_view, 4> positive_currency_patterns = {u"SN", u"NS", u"S N", u"N S"};
// The position in each table is the locale's pattern number, so the order must not change.
constexpr std::array<std::u16string_view, 16> negative_currency_patterns = {
    u"(SN)", u"-SN",  u"S-N",  u"SN-",  u"(NS)", u"-NS",  u"N-S",   u"NS-",
    u"-N S", u"-S N", u"N S-", u"S N-", u"S -N", u"N- S", u"(S N)", u"(N S)"};

// With "$" as the symbol and pattern 0 for both signs this gives "$"#,##0.00;("$"#,##0.00), where
// the quotes keep the symbol's own characters from being read as placeholders. The second section
// brings its own minus or brackets, because a number section is laid out without a sign.
std::u16string currency_picture(const RunLocale& locale) {
  const auto pick = [](const auto& patterns, std::size_t index) {
    // A pattern number beyond the table falls back to the first pattern.
    return std::u16string(patterns[index < patterns.size() ? index : 0]);
  };
  std::u16string symbol;
  for (const char16_t unit : locale.currency_symbol) symbol.append(unit == u'"' ? 2 : 1, unit);
  std::u16string picture;
  for (const char16_t unit : pick(positive_currency_patterns, locale.currency_positive_pattern) + u';' +
                                 pick(negative_currency_patterns, locale.currency_negative_pattern)) {
    picture += unit == u'S' ? u'"' + symbol + u'"' : unit == u'N' ? u"#,##0.00" : std::u16string(1, unit);
  }
  return picture;
}

// Only the first section decides. A text token wins wherever it stands, so "0@" is a text picture;
// otherwise the first digit or date token settles it, so "0d" is a number picture and "d0" a date
// picture.
PictureMode classify_picture(std::u16string_view picture) {
  using enum PictureTokenKind;
  const auto tokens = tokenize_picture(picture, PictureMode::classify);
  std::optional<PictureMode> mode;
  for (const PictureToken& token : picture_section(tokens, 0)) {
    if (token.kind == text_placeholder || token.kind == text_operator) return PictureMode::text;
    // The mode is settled, but the loop goes on because a later text token still overrides it.
    if (mode) continue;
    if (token.kind == digit_placeholder) mode = PictureMode::number;
    if (token.kind == date_field || token.kind == am_pm || token.character == U'/') mode = PictureMode::date;
  }
  // A first section that is empty or has only literals counts as a number picture.
  return mode.value_or(PictureMode::number);
}

// The text of a value without a picture. Unlike CStr it writes every number as a Double.
Formatted general_format_text(const Variant& value, const RunLocale& locale) {
  if (value.is_empty() || value.is_null()) return u"";
  if (value.is_string() || value.is(VariantKind::date) || value.is(VariantKind::boolean)) {
    return std::u16string(TRY(value.to_text(locale)).view());
  }
  return number_to_text(double_digits, locale, TRY(value.to_double(locale)));
}

// Holds references to the value and the locale, so both must outlive it.
class Formatter {
 public:
  Formatter(const Variant& value, const RunLocale& locale, WeekNumbering weeks)
      : value_(value), locale_(locale), weeks_(weeks) {}

  Formatted through(std::u16string_view picture) const {
    if (picture.empty()) return general_format_text(value_, locale_);
    for (const NamedFormat& format : named_formats) {
      if (is_word(picture, format.name)) return named(format);
    }
    return custom(picture);
  }

 private:
  bool is_blank() const { return value_.is_empty() || value_.is_null(); }

  // A text that is no number stays as it is, whatever the picture.
  Formatted with_number(auto format) const {
    // Tested before the conversion, so a blank value never reaches the layout as a number.
    if (is_blank()) return u"";
    const auto number = value_.to_double(locale_);
    if (!number && value_.is_string()) return std::u16string(value_.as_string());
    // Any other value that does not convert passes its error on here.
    return format(TRY(number));
  }

  // Pictures and currency go back through custom, so they follow the same rules for sections and
  // blank values as a picture the caller wrote.
  Formatted named(const NamedFormat& format) const {
    if (format.kind == FormatKind::picture) return custom(format.text);
    if (format.kind == FormatKind::currency) return custom(currency_picture(locale_));
    return with_number([&](double number) -> Formatted {
      // Any number other than zero takes the first word, negative ones and fractions included.
      if (format.kind == FormatKind::choice) return std::u16string(number != 0 ? format.text : format.text_for_zero);
      if (format.kind == FormatKind::general_date) return date_serial_text(number, locale_);
      return number_to_text(double_digits, locale_, number);
    });
  }

  Formatted custom(std::u16string_view picture) const {
    // Checked before the tokenizer runs, since it may store one token for each character.
    TRY(require_memory(picture.size() * bytes_per_picture_unit));
    const PictureMode mode = classify_picture(picture);
    const auto tokens = tokenize_picture(picture, mode);
    // All the tokens are passed on, because the text layout picks its section by whether the text
    // is empty.
    if (mode == PictureMode::text) return as_text(tokens);
    if (mode == PictureMode::date) return as_date(picture_section(tokens, 0));
    // A blank value uses the fourth section; a picture with fewer sections gives an empty text.
    if (is_blank()) return format_number_section(picture_section(tokens, null), locale_, 0);
    return with_number([&](double number) { return as_number(tokens, number); });
  }

  Formatted as_text(std::span<const PictureToken> tokens) const {
    const std::u16string text = TRY(general_format_text(value_, locale_));
    TRY(require_memory(text.size() * bytes_per_text_unit));
    return format_text_picture(tokens, text);
  }

  // A string is tried as date text in the locale's notation before it is tried as a number. One
  // that is neither comes back unchanged from with_number.
  Formatted as_date(PictureSection section) const {
    const auto format = [&](double serial) { return format_date_picture(section, locale_, weeks_, serial); };
    if (value_.is_string()) {
      if (const auto serial = date_text_to_serial(value_.as_string(), DateNotation::of(locale_)))
        return format(*serial);
    }
    return with_number(format);
  }

  // Where the picture has no section of its own for the number, the first serves, with a sign when needed.
  Formatted as_number(std::span<const PictureToken> tokens, double number) const {
    const PictureSection first = picture_section(tokens, positive);
    // Zero is tested before the sign, and on the rounded number: -0.4 through "0" counts as zero
    // and shows "0", not "-0".
    const Section wanted = rounds_to_zero(first, number) ? zero : number < 0 ? negative : positive;
    const PictureSection own = picture_section(tokens, wanted);
    // A section that is present but empty counts as absent, so "0;;" shows -5 as "-5". When the
    // first section is empty too, nothing is written, not even a sign.
    if (!own.empty() || first.empty()) return format_number_section(own, locale_, number);
    // The layout drops the sign, so it is put back here: -5 through "0" gives "-5", while "0;(0)"
    // has a section of its own and gives "(5)".
    return (wanted == negative ? u"-" : u"") + TRY(format_number_section(first, locale_, number));
  }

  const Variant& value_;
  const RunLocale& locale_;
  WeekNumbering weeks_;
};

// 0 asks for the system's choice, which is 1.
Fallible<int> week_argument(const BuiltinCall& call, std::size_t index, int most) {
  const double value = call.has(index) ? std::round(TRY(call[index].to_double(call.locale()))) : 0;
  // Written as a negated range so that NaN fails as well and never reaches the cast. With a limit
  // of 7, 7.5 rounds to 8 and is refused.
  if (!(value >= 0 && value <= most)) return fail(ErrorNumber::invalid_call);
  return std::max(static_cast<int>(value), 1);
}

// A missing picture becomes the empty one, which asks for the general text. A number given as the
// picture is used as its text.
Formatted picture_argument(const Variant& picture, const RunLocale& locale) {
  if (picture.is_missing()) return u"";
  if (picture.is_null()) return fail(ErrorNumber::invalid_use_of_null);
  if (picture.is_array() || picture.is_object() || picture.is(VariantKind::error)) {
    return fail(feature_pending("format-picture-not-a-string"));
  }
  return general_format_text(picture, locale);
}

}  // namespace

// The value is checked first, then the two week arguments, then the picture, and the first fault
// found decides the error that is returned.
Fallible<Variant> format_value(const BuiltinCall& call) {
  if (call[0].is_object() || call[0].is_array()) return fail(ErrorNumber::object_not_set);
  if (call[0].is(VariantKind::error)) return fail(ErrorNumber::type_mismatch);
  const int first_weekday = TRY(week_argument(call, 2, std::ssize(day_names)));
  const int first_week = TRY(week_argument(call, 3, std::to_underlying(FirstWeek::full_week)));
  const std::u16string picture = TRY(picture_argument(call[1], call.locale()));
  const Formatter formatter(call[0], call.locale(), {first_weekday, static_cast<FirstWeek>(first_week)});
  return Variant::string(TRY(formatter.through(picture)));
}

}  // namespace korvelin::vba
