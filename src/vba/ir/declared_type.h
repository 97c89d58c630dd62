// The type an `As` clause gives to a variable, a parameter, a field or a result.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "support/ascii.h"

namespace korvelin::vba {

// What an `As` clause names, and what the interpreter resolves a variable's type to. A declaration holds the kinds up
// to `date`. A name resolves to one of the kinds after it or to a built-in one, as a class to `object` and an
// enumeration to `long_integer`, and never stays `named`.
enum class TypeKind : std::uint8_t {
  variant,
  // Any name that is no built-in type: Currency, Byte, a record, a class, an enumeration or a library type.
  named,
  object,
  integer,
  long_integer,
  single,
  double_precision,
  string,
  fixed_string,
  boolean,
  date,
  currency,
  record,
  library_object,  // Starts as Nothing and takes any value.
  unmodelled,      // Has no initial value.
};

struct DeclaredType {
  TypeKind kind = TypeKind::variant;
  std::string name{};        // Of a named type, as written.
  std::uint32_t length = 0;  // Of a fixed-length string; at least 1.

  bool operator==(const DeclaredType&) const = default;
};

constexpr bool is_collection_class(std::string_view name) {
  return equal_ignoring_ascii_case(name, "Collection") || equal_ignoring_ascii_case(name, "VBA.Collection");
}

}  // namespace korvelin::vba
