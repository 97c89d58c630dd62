// A project's compiled modules, linked once and then run any number of times.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "vba/interpreter/program/linked_module.h"
#include "vba/interpreter/program/type_registry.h"

namespace korvelin::vba {

// No run changes a program. Its literals are values like any other, though, so it serves one thread at a time.
class Program {
 public:
  Program(std::vector<CompiledModule> modules, LibraryCatalogue catalogue);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  const std::vector<CompiledModule>& compiled() const { return compiled_; }
  const std::vector<LinkedModule>& modules() const { return modules_; }
  const TypeRegistry& types() const { return types_; }

  // The first module of that name, in any letter case; null without one.
  const LinkedModule* find_module(std::string_view name) const;
  // What a bare name can call from inside the module.
  Overloads visible_procedures(const LinkedModule& module, const std::string& key) const;
  // A named constant of the runtime, or else of the project's libraries.
  std::optional<Variant> library_constant(std::string_view key) const;

 private:
  void declare_members(LinkedModule& module);
  void publish_members(const LinkedModule& module);
  const Symbol& symbol(LinkedModule& module, const std::string& key);
  void link(LinkedModule& module, LinkedProcedure& procedure);

  std::vector<CompiledModule> compiled_;
  TypeRegistry types_;
  std::vector<LinkedModule> modules_;
  std::unordered_map<std::string, const LinkedModule*> modules_by_key_;
  // What the standard modules offer to all others.
  std::unordered_map<std::string, ProcedureList> shared_procedures_;
  std::unordered_map<std::string, const ModuleVariable*> public_variables_;
  std::unordered_map<std::string, const DeclareDecl*> public_declares_;
};

}  // namespace korvelin::vba
