// A declared type, once its name has been looked up among the types of the program and its libraries.
#pragma once

#include <cstdint>
#include <optional>

#include "vba/ir/declared_type.h"
#include "vba/runtime/values/variant.h"

namespace korvelin::vba {

// What the declarations say of a value. Operators follow VBA's static typing where a Variant alone cannot tell it.
struct Hints {
  bool boolean = false;
  bool integral = false;
  bool numeric = false;
  bool string = false;
};

inline const DeclaredType variant_declaration;

struct VariableType {
  // Never `named`: the type registry resolves every name.
  using Kind = TypeKind;

  Kind kind = Kind::variant;
  const DeclaredType* declared = &variant_declaration;
  std::uint32_t record = 0;
  std::optional<std::uint32_t> class_module{};

  bool is_named() const { return declared->kind == TypeKind::named; }
  bool holds_objects() const { return kind == Kind::object || kind == Kind::library_object; }
  // A procedure has arrays of the built-in types, of Currency and of records, and of no others.
  bool makes_local_arrays() const { return !is_named() || kind == Kind::currency || kind == Kind::record; }
  Hints hints() const;
  // The kind of the values it holds; Variant for a record.
  ElementKind value_kind() const;
  // The same for the type as declared, where every name but Currency counts as Variant.
  ElementKind element_kind() const {
    return is_named() && kind != Kind::currency ? ElementKind::variant : value_kind();
  }
};

}  // namespace korvelin::vba
