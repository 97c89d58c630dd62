// The functions that tell what a value is, and those that make and name errors.
#include <fmt/format.h>

#include "vba/runtime/builtins/call.h"
#include "vba/runtime/dates/date_text.h"
#include "vba/runtime/values/array.h"

namespace korvelin::vba {
namespace {

// One template serves both functions: the member pointer picks the field of Dimension to return.
// Without a second argument the first dimension is meant, and a failure to find the dimension is
// passed on.
template <std::int32_t Dimension::* bound>
Fallible<Variant> array_bound(const BuiltinCall& call) {
  if (!call[0].is_array()) return fail(ErrorNumber::type_mismatch);
  const std::int32_t number = call.size() > 1 ? TRY(call[1].to_long(call.locale())) : 1;
  const Dimension dimension = TRY(array_dimension_bounds(call[0].as_array(), number));
  return Variant::long_integer(dimension.*bound);
}

// Succeeds for every value but an array whose elements have a record type. Both type functions
// call it first, so such an array ends in a failure that names the function and the type before
// its kind is looked at.
Fallible<void> refuse_record_array(const BuiltinCall& call) {
  if (!call[0].is_array() || !call[0].as_array().record_type) return {};
  return fail(feature_pending(
      fmt::format("{}-of-user-type-array: {}()", call.name(), call[0].as_array().record_type->type_name)));
}

Fallible<Variant> type_number(const BuiltinCall& call) {
  TRY(refuse_record_array(call));
  return Variant::long_integer(var_type(call[0]));
}

Fallible<Variant> type_name(const BuiltinCall& call) {
  TRY(refuse_record_array(call));
  return Variant::string(variant_type_name(call[0]));
}

// The fold joins one test for each listed kind with "or". The entry for iserror lists two kinds,
// so a missing argument counts as an error there.
template <VariantKind... kinds>
Fallible<Variant> is_of_kind(const BuiltinCall& call) {
  return Variant::boolean((call[0].is(kinds) || ...));
}

Fallible<Variant> is_object(const BuiltinCall& call) { return Variant::boolean(call[0].is_object()); }

// A string is a date when it can be read in the notation of the locale. Of the other kinds only a
// date itself counts, and no conversion is tried.
Fallible<Variant> is_date(const BuiltinCall& call) {
  if (!call[0].is_string()) return Variant::boolean(call[0].is(VariantKind::date));
  return Variant::boolean(date_text_to_serial(call[0].as_string(), DateNotation::of(call.locale())).has_value());
}

Fallible<Variant> is_numeric(const BuiltinCall& call) {
  switch (call[0].kind()) {
    case VariantKind::null:
    case VariantKind::date:
    case VariantKind::nothing:
    case VariantKind::error:
    case VariantKind::array:
      return Variant::boolean(false);
    // A text is numeric when it converts to a number. A failed conversion becomes False here and
    // is not passed on.
    case VariantKind::string:
      return Variant::boolean(call.number(0).has_value());
    // A missing argument is a failure, not False.
    case VariantKind::missing:
      return fail(ErrorNumber::type_mismatch);
    // Kinds not listed above, Empty among them, count as numbers without a conversion.
    default:
      return Variant::boolean(true);
  }
}

Fallible<Variant> unchanged(const BuiltinCall& call) { return call[0]; }

Fallible<Variant> error_value(const BuiltinCall& call) { return Variant::error(TRY(call[0].to_long(call.locale()))); }

Fallible<Variant> error_text(const BuiltinCall& call) {
  const std::int32_t number = TRY(call[0].to_long(call.locale()));
  // Number 0 gives an empty text and is not looked up.
  return Variant::string(number == 0 ? std::string_view() : error_text_of_number(number));
}

// The functions read call[0] without testing the size, so they rely on the arity given here. Only
// array_bound has an optional argument, and it tests the size itself.
constexpr Builtin builtins[] = {
    {"lbound", one_or_two_arguments, array_bound<&Dimension::lower>},
    {"ubound", one_or_two_arguments, array_bound<&Dimension::upper>},
    {"vartype", one_argument, type_number},
    {"typename", one_argument, type_name},
    {"isempty", one_argument, is_of_kind<VariantKind::empty>},
    {"isnull", one_argument, is_of_kind<VariantKind::null>},
    {"isarray", one_argument, is_of_kind<VariantKind::array>},
    {"ismissing", one_argument, is_of_kind<VariantKind::missing>},
    {"iserror", one_argument, is_of_kind<VariantKind::error, VariantKind::missing>},
    {"isobject", one_argument, is_object},
    {"isdate", one_argument, is_date},
    {"isnumeric", one_argument, is_numeric},
    {"cvar", one_argument, unchanged},
    {"cverr", one_argument, error_value},
    {"error", one_argument, error_text},
};

}  // namespace

std::span<const Builtin> inspection_builtins() { return builtins; }

}  // namespace korvelin::vba
