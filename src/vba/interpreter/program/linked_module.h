// A module whose names have been looked up once, so that a run finds each by index.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "vba/interpreter/program/library_name.h"
#include "vba/interpreter/program/literals.h"
#include "vba/interpreter/program/overloads.h"
#include "vba/ir/module.h"

namespace korvelin::vba {

struct LinkedModule;

// A place in the storage of a module or of its instances. Variables, arrays and constants of one name share it.
struct ModuleVariable {
  std::uint32_t module = 0;
  std::uint32_t slot = 0;
  const VarDecl* declaration = nullptr;
  const ArrayDecl* array = nullptr;
  const ConstDecl* constant = nullptr;
  VariableType type{};
  VariableType element_type{};

  bool is_public() const { return (declaration && declaration->is_public) || (array && array->is_public); }
};

// All that a name can mean in a module when it is no local.
struct Symbol {
  LibraryName library;
  const ModuleVariable* variable = nullptr;
  const ModuleVariable* public_variable = nullptr;  // Of the first standard module that has one.
  Overloads procedures{};                           // The module's own, then those of the standard modules.
  const DeclareDecl* declare = nullptr;
  const LinkedModule* module = nullptr;
  std::optional<Variant> library_constant{};
};

// One of the names that a procedure uses.
struct Binding {
  const Symbol* symbol = nullptr;
  VariableType type{};   // Of the local, or of the result.
  Hints hints{};         // From the local declaration, or else from the module's.
  Hints result_hints{};  // Of a call by this name.
  const std::string* auto_new_class = nullptr;
  const DeclaredType* unmodelled_elements = nullptr;  // Of a local array that the run cannot make.
  bool is_declared = false;
  bool is_static = false;
  bool is_constant = false;
};

// What a temporary is read for, where that needs to know the place its value came from.
enum class TempUse : std::uint8_t { value, argument, path_root };

struct LinkedProcedure {
  const Procedure* ir = nullptr;
  const LinkedModule* module = nullptr;
  std::vector<Binding> bindings{};  // By name slot.
  std::vector<VariableType> parameter_types{};
  std::vector<NameSlot> initialised_locals{};
  std::vector<TempUse> temp_uses{};
  bool has_statics = false;

  std::size_t arity() const { return ir->parameters.size(); }
  bool has_param_array() const;
};

struct LinkedModule {
  const CompiledModule* source = nullptr;
  std::uint32_t index = 0;
  std::vector<LinkedLiteral> literals{};
  std::vector<ModuleVariable> variables{};
  std::vector<LinkedProcedure> procedures{};
  std::vector<std::uint32_t> interfaces{};  // The class modules it implements.
  std::unordered_map<std::string, std::uint32_t> variable_slots{};
  std::unordered_map<std::string, ProcedureList> procedures_by_key{};
  std::unordered_map<std::string, Symbol> symbols{};

  const std::string& name() const { return source->name; }
  ModuleKind kind() const { return source->kind; }
  const IrModule& ir() const { return source->ir; }
  bool is_instantiable() const { return kind() == ModuleKind::class_module || kind() == ModuleKind::form; }
  CompareMode compare_mode() const { return ir().option_compare_text ? CompareMode::text : CompareMode::binary; }

  // Keys are lower-case names.
  const ModuleVariable* find_variable(const std::string& key) const;
  Overloads find_procedures(const std::string& key) const;
};

}  // namespace korvelin::vba
