// Mathematics, colours, radix texts and the functions that choose among their arguments.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "vba/runtime/builtins/call.h"
#include "vba/runtime/values/coercion.h"

namespace korvelin::vba {
namespace {

// A negative number is shown as its two's complement, as wide as its kind.
int complement_bits(const Variant& value) {
  // The second test relies on the order of NumericWidth: a kind that comes after currency there
  // gets 64 bits.
  const NumericWidth width = numeric_width(value);
  return width == NumericWidth::integer ? 16 : width <= NumericWidth::currency ? 32 : 64;
}

// Only a negative value is cut to a width and padded. For an Integer of -1 the width is 16 and the
// mask 0xFFFF, which gives (16 + 3) / 4 = 4 digits and "FFFF" in hexadecimal, and (16 + 2) / 3 = 6
// digits and "177777" in octal.
template <int bits_per_digit>
Fallible<Variant> radix_text(const BuiltinCall& call) {
  const double value = round_half_even(TRY(call.number(0)));
  // The bounds are those of a signed 64-bit integer, outside which the cast below would be
  // undefined. Written as a negation, the test also catches a NaN.
  if (!(value >= -0x1p63 && value < 0x1p63)) return fail(ErrorNumber::overflow);
  auto bits = static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
  int digits = 1;
  if (value < 0) {
    const int width = complement_bits(call[0]);
    // The width is at least 16 and at most 64, so the shift stays between 0 and 48.
    bits &= ~std::uint64_t{0} >> (64 - width);
    digits = (width + bits_per_digit - 1) / bits_per_digit;
  }
  return Variant::string(fmt::format(bits_per_digit == 4 ? "{:0{}X}" : "{:0{}o}", bits, digits));
}

constexpr auto hexadecimal = radix_text<4>;
constexpr auto octal = radix_text<3>;

// The first argument goes into the lowest byte: 1, 2, 3 give 1 + 2 * 256 + 3 * 65536 = 197121. A
// channel above 255 counts as 255, while a negative one fails. The arity of three keeps the
// largest shift at 16.
Fallible<Variant> rgb(const BuiltinCall& call) {
  std::int32_t colour = 0;
  for (std::size_t i = 0; i < call.size(); ++i) {
    const int channel = TRY(call.integer(i));
    if (channel < 0) return fail(ErrorNumber::invalid_call);
    colour |= std::min(channel, 255) << (8 * i);
  }
  return Variant::long_integer(colour);
}

Fallible<Variant> qb_color(const BuiltinCall& call) {
  static constexpr std::array<std::int32_t, 16> palette = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                                           0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                                           0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  // A negative index becomes a huge unsigned number in this cast, so the one test below covers
  // both ends.
  const auto index = static_cast<std::size_t>(TRY(call.integer(0)));
  if (index >= palette.size()) return fail(ErrorNumber::invalid_call);
  return Variant::long_integer(palette[index]);
}

Fallible<Variant> square_root(const BuiltinCall& call) {
  const double value = TRY(call.number(0));
  // Tested beforehand, because std::sqrt would answer with a NaN and not with a failure.
  if (value < 0) return fail(ErrorNumber::invalid_call);
  return Variant::double_precision(std::sqrt(value));
}

Fallible<Variant> exponential(const BuiltinCall& call) {
  return arithmetic_result(NumericWidth::double_precision, std::exp(TRY(call.number(0))));
}

Fallible<Variant> logarithm(const BuiltinCall& call) {
  const double value = TRY(call.number(0));
  // Zero is refused too, as its logarithm would be minus infinity.
  if (value <= 0) return fail(ErrorNumber::invalid_call);
  return Variant::double_precision(std::log(value));
}

template <double (*function)(double)>
Fallible<Variant> trigonometric(const BuiltinCall& call) {
  return Variant::double_precision(function(TRY(call.number(0))));
}

// The largest power of ten that a double holds exactly.
constexpr int max_round_digits = 22;

// Scales up, rounds half to even and scales back: 0.125 to 2 digits becomes 12.5, then 12, then
// 0.12.
double round_to_digits(double value, int digits) {
  double scale = 1;
  for (int i = 0; i < digits; ++i) scale *= 10;
  const double scaled = value * scale;
  // A value so large that scaling overflows has no decimals left to round, so it is returned as it
  // is.
  if (!std::isfinite(scaled)) return value;
  // A scaled value such as -0.3 gives a plain 0 here, where rounding could leave a negative zero.
  return std::fabs(scaled) < 0.5 ? 0 : round_half_even(scaled) / scale;
}

// Works on the scaled integer, so no amount passes through a double. The unit is what one step of
// the last kept digit is worth; it stops at 1, so asking for more digits than the type has changes
// nothing.
Fallible<Variant> round_currency(std::int64_t amount, int digits) {
  std::int64_t unit = currency_scale;
  for (int i = 0; i < digits && unit > 1; ++i) unit /= 10;
  const std::int64_t units = TRY(scale_currency(amount, 1, unit));
  return Variant::currency(TRY(scale_currency(units, unit, 1)));
}

// The digits are checked before the value is converted. Currency leaves early for its integer
// path, a date stays a date, and other kinds return to their own numeric width.
Fallible<Variant> round_number(const BuiltinCall& call) {
  const std::int32_t digits = call.size() > 1 ? TRY(call.whole(1)) : 0;
  if (digits < 0 || digits > max_round_digits) return fail(ErrorNumber::invalid_call);
  if (call[0].is(VariantKind::currency)) return round_currency(call[0].as_currency(), digits);
  const double rounded = round_to_digits(TRY(call.number(0)), digits);
  return call[0].is(VariantKind::date) ? Variant::date(rounded) : arithmetic_result(numeric_width(call[0]), rounded);
}

// Null counts as False instead of reaching the conversion.
Fallible<bool> holds(const Variant& condition, const RunLocale& locale) {
  return condition.is_null() ? false : condition.to_boolean(locale);
}

// Both results are values already, so only the choice is made here, and the chosen one keeps its
// kind.
Fallible<Variant> immediate_if(const BuiltinCall& call) { return call[TRY(holds(call[0], call.locale())) ? 1 : 2]; }

Fallible<Variant> choose(const BuiltinCall& call) {
  const double index = TRY(call.number(0));
  // The range is tested on the double, before the cast that drops the fraction. With two choices
  // the size is 3, so an index of 2.9 takes the second choice and an index of 3 gives Null.
  const bool in_range = index >= 1 && index < static_cast<double>(call.size());
  return in_range ? call[static_cast<std::size_t>(index)] : Variant::null();
}

// Arguments come in pairs of condition and value, so an odd number fails. The first true condition
// ends the loop, and later conditions are not converted, so they cannot fail.
Fallible<Variant> first_that_holds(const BuiltinCall& call) {
  if (call.size() % 2 != 0) return fail(ErrorNumber::invalid_call);
  for (std::size_t i = 0; i < call.size(); i += 2) {
    if (TRY(holds(call[i], call.locale()))) return call[i + 1];
  }
  return Variant::null();
}

constexpr Arity two_or_more_arguments{2, std::numeric_limits<std::size_t>::max(), "2 or more"};

// The entries for iif and switch do without passing_null, as holds() gives a Null condition its
// own meaning.
constexpr Builtin builtins[] = {
    {"hex", one_argument, passing_null<hexadecimal>},
    {"hex$", one_argument, hexadecimal},
    {"oct", one_argument, passing_null<octal>},
    {"oct$", one_argument, octal},
    {"rgb", three_arguments, rgb},
    {"qbcolor", one_argument, qb_color},
    {"sqr", one_argument, passing_null<square_root>},
    {"exp", one_argument, passing_null<exponential>},
    {"log", one_argument, passing_null<logarithm>},
    {"sin", one_argument, passing_null<trigonometric<std::sin>>},
    {"cos", one_argument, passing_null<trigonometric<std::cos>>},
    {"tan", one_argument, passing_null<trigonometric<std::tan>>},
    {"atn", one_argument, passing_null<trigonometric<std::atan>>},
    {"round", one_or_two_arguments, passing_null<round_number>},
    {"iif", three_arguments, immediate_if},
    {"choose", two_or_more_arguments, choose},
    {"switch", two_or_more_arguments, first_that_holds},
};

}  // namespace

std::span<const Builtin> number_builtins() { return builtins; }

}  // namespace korvelin::vba
