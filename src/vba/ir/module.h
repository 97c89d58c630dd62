// A compiled module: its procedures and its module-level declarations.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "vba/ir/module_kind.h"
#include "vba/ir/procedure.h"
#include "vba/syntax/compile_diagnostic.h"

namespace korvelin::vba {

struct VarDecl {
  Word name;
  DeclaredType type;
  std::string auto_new_class;  // Of `As New`; otherwise empty.
  bool is_public = false;
};

struct ConstBound {
  ConstExpr lower;
  ConstExpr upper;
};

struct ArrayDecl {
  Word name;
  std::vector<ConstBound> bounds;  // Empty for `()`, and when a bound is no constant expression.
  DeclaredType element_type;
  bool is_public = false;
};

// Members of enumerations are public constants of type Long.
struct ConstDecl {
  Word name;
  DeclaredType type;
  ConstExpr value;
  bool is_public = false;
};

struct EnumDecl {
  Word name;
  std::vector<std::string> member_keys;
  bool overflows = false;  // A member without a value follows the largest 64-bit integer.
};

struct FixedBound {
  std::int64_t lower = 0;
  std::int64_t upper = 0;
};

struct FieldDecl {
  Word name;
  DeclaredType type;  // Of the elements, in an array.
  bool is_array = false;
  std::vector<FixedBound> bounds;  // Empty for a dynamic array.
};

struct UserType {
  Word name;
  std::vector<FieldDecl> fields;
};

struct DeclareDecl {
  Word name;
  std::string library;
  std::string entry;  // The alias, or else the name.
  bool is_function = false;
  bool is_private = false;
};

struct IrModule {
  std::vector<Procedure> procedures;
  std::vector<Literal> literals;  // Those that statements use, each once.
  std::vector<VarDecl> variables;
  std::vector<ArrayDecl> arrays;
  std::vector<ConstDecl> constants;
  std::vector<EnumDecl> enums;
  std::vector<UserType> types;
  std::vector<DeclareDecl> declares;
  std::vector<std::string> interfaces;
  std::optional<Word> default_member;
  std::vector<CompileDiagnostic> diagnostics;
  std::int32_t option_base = 0;
  bool option_compare_text = false;
  bool refused = false;  // Too large to compile; it holds nothing but the diagnostic that says so.
};

struct CompiledModule {
  std::string name;
  IrModule ir;
  ModuleKind kind = ModuleKind::standard;
};

}  // namespace korvelin::vba
