/*
 * Links compiled modules in two passes. The first gives each module its storage slots, procedures
 * and literals, and collects what the standard modules offer in shared tables. The second resolves
 * the names that each procedure uses to symbols, kept once per module, and fills in bindings,
 * types and temporary uses. Symbols and bindings point into the vectors and maps of the first
 * pass, so that pass must be complete for all modules before the second begins, and those
 * containers must not grow afterwards.
 */
#include "vba/interpreter/program/program.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "support/ascii.h"
#include "vba/interpreter/program/temp_uses.h"
#include "vba/runtime/library/named_constants.h"

namespace korvelin::vba {
namespace {

template <class T>
const T* find_pointer(const std::unordered_map<std::string, const T*>& table, const std::string& key) {
  const auto found = table.find(key);
  return found == table.end() ? nullptr : found->second;
}

// An existing key keeps its slot, so a variable and an array of one name end up in the same entry.
// The reference holds only until the next new name, because push_back may move the entries.
ModuleVariable& variable_named(LinkedModule& module, const Word& name) {
  const auto slot = static_cast<std::uint32_t>(module.variables.size());
  const auto [entry, is_new] = module.variable_slots.emplace(name.key, slot);
  if (is_new) module.variables.push_back({module.index, slot});
  return module.variables[entry->second];
}

Hints result_hints(const Symbol& symbol, const TypeRegistry& types) {
  auto hints = symbol.library.result_hints;
  const auto* procedure = symbol.procedures.for_reading();
  if (!procedure || !procedure->ir->return_type) return hints;
  // Resolved in the module that declares the procedure, which may not be the one using the name,
  // because record types are looked up there first.
  const auto declared = types.resolve(*procedure->ir->return_type, procedure->module->index).hints();
  // The declared type replaces the library's hints only if those say neither numeric nor string.
  // Otherwise it can just add integral: a numeric library name with a Long procedure becomes
  // numeric and integral.
  if (!hints.numeric && !hints.string) return declared;
  hints.integral = hints.integral || declared.integral;
  return hints;
}

// Local arrays and As New variables are declared by statements at the head of the entry block.
void note_entry_declarations(LinkedProcedure& procedure, const TypeRegistry& types) {
  // Needs at least one block, and bindings that are already filled, as they are indexed by name
  // slot.
  for (const auto& statement : procedure.ir->blocks.front().statements) {
    if (const auto* variable = std::get_if<ir::DimAsNew>(&statement)) {
      procedure.bindings[variable->variable.slot].auto_new_class = &variable->class_name;
    } else if (const auto* array = std::get_if<ir::DimArray>(&statement)) {
      // Element types that a run can make need no note. An array of a class or an enumeration is
      // named and neither Currency nor a record, so it is noted.
      if (types.resolve(array->element_type, procedure.module->index).makes_local_arrays()) continue;
      auto& binding = procedure.bindings[array->name.slot];
      binding.unmodelled_elements = &array->element_type;
      binding.is_declared = true;
    }
  }
}

}  // namespace

// `compiled_` is initialised first, so the registry points into the stored modules and not into
// the moved-from parameter. `modules_` gets its final size here because procedures and maps keep
// the addresses of its elements.
Program::Program(std::vector<CompiledModule> modules, LibraryCatalogue catalogue)
    : compiled_(std::move(modules)), types_(compiled_, std::move(catalogue)), modules_(compiled_.size()) {
  for (std::uint32_t index = 0; index < compiled_.size(); ++index) {
    auto& module = modules_[index];
    module.source = &compiled_[index];
    module.index = index;
    // The emplace keeps the earlier entry, so the first of two modules with one name is the one
    // found.
    modules_by_key_.emplace(ascii_lowercase(module.name()), &module);
    declare_members(module);
    // Must follow declare_members, since publishing stores the addresses of finished procedures
    // and variables.
    if (module.kind() == ModuleKind::standard) publish_members(module);
  }
  for (auto& module : modules_) {
    for (auto& procedure : module.procedures) link(module, procedure);
    // The module's own declares, private ones included, replace the public one found by `symbol`.
    // Going backwards writes the first of two equal names last, so it stays. This has to follow
    // the linking above, which creates the symbols; a name that no procedure here uses has none
    // and is skipped.
    for (const auto& declare : std::views::reverse(module.ir().declares)) {
      const auto used = module.symbols.find(declare.name.key);
      if (used != module.symbols.end()) used->second.declare = &declare;
    }
  }
}

void Program::declare_members(LinkedModule& module) {
  const auto& ir = module.ir();
  for (const auto& literal : ir.literals) module.literals.emplace_back(literal);
  for (const auto& declaration : ir.variables) {
    auto& variable = variable_named(module, declaration.name);
    variable.declaration = &declaration;
    variable.type = types_.resolve(declaration.type, module.index);
  }
  for (const auto& array : ir.arrays) {
    auto& variable = variable_named(module, array.name);
    variable.array = &array;
    variable.element_type = types_.resolve(array.element_type, module.index);
  }
  for (const auto& constant : ir.constants) variable_named(module, constant.name).constant = &constant;
  for (const auto& procedure : ir.procedures) module.procedures.push_back({&procedure, &module});
  // A separate loop, because the lists keep addresses of elements that push_back above could still
  // move.
  for (const auto& procedure : module.procedures) {
    module.procedures_by_key[ascii_lowercase(procedure.ir->name)].push_back(&procedure);
  }
  for (const auto& name : ir.interfaces) {
    // A name that matches no class module is dropped.
    if (const auto interface_module = types_.find_class(name)) module.interfaces.push_back(*interface_module);
  }
}

void Program::publish_members(const LinkedModule& module) {
  for (const auto& procedure : module.procedures) {
    shared_procedures_[ascii_lowercase(procedure.ir->name)].push_back(&procedure);
  }
  // Keys already published by an earlier standard module are left as they are.
  for (const auto& [key, slot] : module.variable_slots) {
    if (module.variables[slot].is_public()) public_variables_.emplace(key, &module.variables[slot]);
  }
  for (const auto& declare : module.ir().declares) {
    if (!declare.is_private) public_declares_.emplace(declare.name.key, &declare);
  }
}

const Symbol& Program::symbol(LinkedModule& module, const std::string& key) {
  // Bindings may keep the address of the result: an unordered_map does not move its elements when
  // later insertions make it rehash.
  if (const auto known = module.symbols.find(key); known != module.symbols.end()) return known->second;
  Symbol symbol{.library = LibraryName(key),
                .variable = module.find_variable(key),
                .public_variable = find_pointer(public_variables_, key),
                .procedures = visible_procedures(module, key),
                .declare = find_pointer(public_declares_, key),
                .module = find_pointer(modules_by_key_, key),
                .library_constant = library_constant(key)};
  return module.symbols.emplace(key, std::move(symbol)).first->second;
}

void Program::link(LinkedModule& module, LinkedProcedure& procedure) {
  const auto& ir = *procedure.ir;
  for (NameSlot slot = 0; slot < ir.names.size(); ++slot) {
    const auto& local = ir.names[slot];
    // A procedure's own name stands for its result, so it takes the return type.
    const auto& declared = slot == own_name_slot ? ir.return_type : local.type;
    auto& binding = procedure.bindings.emplace_back();
    binding.symbol = &symbol(module, local.name.key);
    binding.result_hints = result_hints(*binding.symbol, types_);
    binding.is_declared = slot == own_name_slot || declared || local.is_parameter || local.is_constant;
    binding.is_static = local.is_static;
    binding.is_constant = local.is_constant;
    if (declared) binding.type = types_.resolve(*declared, module.index);
    // These hints follow the type of the name entry itself; a return type alone sets `type` but
    // leaves them empty.
    if (local.type) binding.hints = binding.type.hints();
    if (!binding.is_declared && binding.symbol->variable) binding.hints = binding.symbol->variable->type.hints();
    // Parameters are left out, as their values come from the call; a result with a declared type
    // is included.
    if (declared && !local.is_parameter) procedure.initialised_locals.push_back(slot);
    if (local.is_static) procedure.has_statics = true;
  }
  for (const auto& parameter : ir.parameters) {
    // A parameter without a type is marked unmodelled, not given the default Variant kind.
    procedure.parameter_types.push_back(parameter.type ? types_.resolve(*parameter.type, module.index)
                                                       : VariableType{VariableType::Kind::unmodelled});
  }
  note_entry_declarations(procedure, types_);
  procedure.temp_uses = find_temp_uses(ir);
}

const LinkedModule* Program::find_module(std::string_view name) const {
  return find_pointer(modules_by_key_, ascii_lowercase(name));
}

Overloads Program::visible_procedures(const LinkedModule& module, const std::string& key) const {
  auto overloads = module.find_procedures(key);
  if (const auto shared = shared_procedures_.find(key); shared != shared_procedures_.end()) {
    // A standard module's own procedures are in the shared list too and so can appear in both
    // spans. That changes no choice, since the first fit wins.
    overloads.others = shared->second;
  }
  return overloads;
}

std::optional<Variant> Program::library_constant(std::string_view key) const {
  if (auto constant = lookup_named_constant(key)) return constant;
  return types_.catalogue().constant(key);
}

}  // namespace korvelin::vba
