/*
 * Translates a resolved type into the two forms that running code needs: hints about its values,
 * and the kind of value it stores.
 */
#include "vba/interpreter/program/variable_type.h"

namespace korvelin::vba {

// Narrower than the stored kind: a fixed-length string is stored as a string but gives no string
// hint, and a date gives no hint at all.
Hints VariableType::hints() const {
  const bool integral = kind == Kind::integer || kind == Kind::long_integer;
  return {.boolean = kind == Kind::boolean,
          .integral = integral,
          .numeric = integral || kind == Kind::single || kind == Kind::double_precision || kind == Kind::currency,
          .string = kind == Kind::string};
}

ElementKind VariableType::value_kind() const {
  switch (kind) {
    case Kind::currency:
      return ElementKind::currency;
    case Kind::object:
    case Kind::library_object:
      return ElementKind::object;
    case Kind::integer:
      return ElementKind::integer;
    case Kind::long_integer:
      return ElementKind::long_integer;
    case Kind::single:
      return ElementKind::single;
    case Kind::double_precision:
      return ElementKind::double_precision;
    case Kind::string:
    case Kind::fixed_string:
      return ElementKind::string;
    case Kind::boolean:
      return ElementKind::boolean;
    case Kind::date:
      return ElementKind::date;
    // Records and unmodelled types end here together with Variant itself.
    default:
      return ElementKind::variant;
  }
}

}  // namespace korvelin::vba
