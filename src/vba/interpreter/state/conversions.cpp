/*
 * Converts a value to the declared type of the variable, field or constant that will hold it.
 * convert_for_variable deals with class instances and unmodelled types first and leaves the rest
 * to convert_to_declared, which chooses a conversion by kind. A conversion that fails returns its
 * error through TRY and leaves the caller's value as it was.
 */
#include "vba/interpreter/state/conversions.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "support/ascii.h"
#include "support/names.h"
#include "support/number_text.h"
#include "vba/runtime/values/coercion.h"

namespace korvelin::vba {
namespace {

using Kind = VariableType::Kind;

constexpr double largest_byte = 255;
constexpr double largest_long_long = 0x1p63;
constexpr double largest_exact_whole = 0x1p53;

Fallible<Variant> to_fixed_string(const Variant& value, std::size_t length, const RunLocale& locale) {
  const auto text = TRY(value.to_text(locale));
  const auto kept = text.leading_characters(length);
  // Length counts characters while the buffer counts UTF-16 units, so padding comes from the one
  // and the cut from the other. With length 5, "abc" gets two spaces; with length 2 it is cut to
  // "ab".
  const auto padding = length - kept.characters;
  // Comes before the string is built, so a length the run cannot afford fails without allocating
  // it.
  TRY(require_text_memory(kept.units + padding));
  return Variant::string(std::u16string(text.view().substr(0, kept.units)).append(padding, u' '));
}

Fallible<Variant> to_boolean(const Variant& value, const RunLocale& locale) {
  if (value.is_string()) return Variant::boolean(TRY(text_to_boolean(value.as_string(), locale)));
  // Any number but zero is True, so 0.5 is True: nothing is rounded first.
  return Variant::boolean(TRY(value.to_double(locale)) != 0);
}

Fallible<Variant> to_real(const Variant& value, Kind kind, const RunLocale& locale) {
  const auto number = TRY(value.to_double(locale));
  // Single leaves its range to arithmetic_result; the finite check below serves only Double and
  // Date.
  if (kind == Kind::single) return arithmetic_result(NumericWidth::single, number);
  if (!std::isfinite(number)) return fail(ErrorNumber::overflow);
  return kind == Kind::date ? Variant::date(number) : Variant::double_precision(number);
}

Fallible<Variant> require_kind(const Variant& value, bool fits) {
  if (!fits) return fail(ErrorNumber::type_mismatch);
  return value;
}

// A Byte is held as an Integer, and a LongLong as a Double while that is exact.
Fallible<Variant> convert_to_named_numeric(const Variant& value, std::string_view name, const RunLocale& locale) {
  for (const std::string_view type : {"Byte", "LongLong", "LongPtr"}) {
    if (!equal_ignoring_ascii_case(name, type)) continue;
    // Rounding comes before the range check, with halves going to the even neighbour. For a Byte,
    // 254.5 becomes 254 and fits, while 255.5 becomes 256 and overflows.
    const auto whole = round_half_even(TRY(value.to_double(locale)));
    const bool fits = type == "Byte" ? whole >= 0 && whole <= largest_byte : std::abs(whole) <= largest_long_long;
    if (!fits) return fail(ErrorNumber::overflow);
    if (type == "Byte") return Variant::integer(static_cast<std::int16_t>(whole));
    // Above 2^53 a Double no longer holds every whole number. A value such as 2^60 is in range but
    // ends as a pending feature, not as a number that may be inexact.
    if (std::abs(whole) <= largest_exact_whole) return Variant::double_precision(whole);
    return fail(feature_pending(fmt::format("{} beyond exact Double range: {}", type, fixed_text(whole, 0))));
  }
  return value;
}

Fallible<Variant> check_class_assignment(InstanceRef instance, std::uint32_t declared_class, const Program& program) {
  // Drops the view the instance came with. The check then rests on its own class, and storing it
  // under that class leaves no interface view. The parameter is a copy, so the caller's reference
  // keeps its view.
  instance.interface_module.reset();
  if (instance.class_module != declared_class) {
    const auto& interfaces = program.modules()[instance.class_module].interfaces;
    if (!contains(interfaces, declared_class)) return fail(ErrorNumber::type_mismatch);
    instance.interface_module = declared_class;
  }
  return Variant::class_instance(instance);
}

}  // namespace

Fallible<Variant> convert_to_declared(const Variant& value, const VariableType& type, const RunLocale& locale) {
  switch (type.kind) {
    case Kind::integer:
      return Variant::integer(TRY(value.to_integer(locale)));
    case Kind::long_integer:
      return Variant::long_integer(TRY(value.to_long(locale)));
    case Kind::currency:
      return Variant::currency(TRY(value.to_currency(locale)));
    case Kind::single:
    case Kind::double_precision:
    case Kind::date:
      return to_real(value, type.kind, locale);
    case Kind::string:
      return Variant::string(TRY(value.to_text(locale)));
    case Kind::fixed_string:
      return to_fixed_string(value, type.declared->length, locale);
    case Kind::boolean:
      return to_boolean(value, locale);
    case Kind::object:
      return require_kind(value, value.is_object());
    case Kind::record:
    // Reached only by direct callers of this function, since convert_for_variable takes unmodelled
    // types out beforehand.
    case Kind::unmodelled:
      return require_kind(value, value.is(VariantKind::record));
    case Kind::variant:
    case Kind::named:
    case Kind::library_object:
      break;
  }
  return value;
}

Fallible<Variant> convert_for_variable(const Variant& value, const VariableType& type, const Program& program,
                                       const RunLocale& locale) {
  // Other values stored under a class type fall through to the rules below.
  if (type.class_module && value.is(VariantKind::class_instance)) {
    return check_class_assignment(value.as_instance(), *type.class_module, program);
  }
  if (type.kind == Kind::unmodelled) return convert_to_named_numeric(value, type.declared->name, locale);
  return convert_to_declared(value, type, locale);
}

}  // namespace korvelin::vba
