// The records, classes and enumerations of a program, and the types of its libraries.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "vba/interpreter/program/variable_type.h"
#include "vba/ir/module.h"
#include "vba/runtime/library/catalogue.h"
#include "vba/runtime/values/record.h"

namespace korvelin::vba {

struct RecordType {
  const UserType* declaration;
  std::uint32_t module;
  std::shared_ptr<const RecordShape> shape;
  std::vector<VariableType> fields{};  // Of the elements, for a field that is an array.
  // Every field has a modelled type, and records do not nest too deep in it, nor it in itself.
  bool is_usable = false;
};

// Points into the modules it is made from.
class TypeRegistry {
 public:
  TypeRegistry(std::span<const CompiledModule> modules, LibraryCatalogue catalogue);

  // The record types of the given module are found first.
  VariableType resolve(const DeclaredType& type, std::uint32_t module) const;
  // The class module that a type name, qualified or not, stands for.
  std::optional<std::uint32_t> find_class(std::string_view name) const;

  const std::vector<RecordType>& records() const { return records_; }
  const RecordType& type_of(const VbaRecord& record) const { return records_[record.shape->type_index]; }
  const LibraryCatalogue& catalogue() const { return catalogue_; }

 private:
  void add_record(const UserType& declaration, std::uint32_t module);
  void find_usable_records();
  std::optional<std::uint32_t> find_record(const std::string& key, std::uint32_t module) const;
  VariableType::Kind resolve_other_name(const std::string& key) const;

  LibraryCatalogue catalogue_;
  std::vector<RecordType> records_;
  std::map<std::pair<std::uint32_t, std::string>, std::uint32_t> records_by_module_;
  std::unordered_map<std::string, std::uint32_t> first_records_;
  std::unordered_map<std::string, std::uint32_t> classes_;
  std::unordered_set<std::string> enums_;
};

// What follows the last dot of a qualified name.
constexpr std::string_view unqualified(std::string_view name) { return name.substr(name.rfind('.') + 1); }

}  // namespace korvelin::vba
