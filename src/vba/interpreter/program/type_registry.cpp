/*
 * Collects the records, classes and enumerations of all modules and resolves declared type names
 * against them and the library catalogue. Records are only registered at first and judged usable
 * afterwards, because a field may name a type from a later module. A name is tried as a built-in
 * type, then as a record, and then as a class, an enumeration or a library type.
 */
#include "vba/interpreter/program/type_registry.h"

#include <algorithm>

#include "support/ascii.h"
#include "support/overloaded.h"

namespace korvelin::vba {
namespace {

using Kind = VariableType::Kind;

// Rounds run from 0 to 8: a record of plain fields enters in round 0, one that contains it in
// round 1, and so on. A record with nine levels of records beneath it stays unusable.
constexpr int max_record_nesting = 8;

Kind builtin_kind(const DeclaredType& type) {
  // Currency is recognised by name, ahead of the kind. Other named types give unmodelled, which
  // tells `resolve` to look further.
  if (equal_ignoring_ascii_case(type.name, "Currency")) return Kind::currency;
  return type.kind == Kind::named ? Kind::unmodelled : type.kind;
}

}  // namespace

TypeRegistry::TypeRegistry(std::span<const CompiledModule> modules, LibraryCatalogue catalogue)
    : catalogue_(std::move(catalogue)) {
  for (std::uint32_t index = 0; index < modules.size(); ++index) {
    const auto& module = modules[index];
    if (module.kind == ModuleKind::class_module) classes_.emplace(ascii_lowercase(module.name), index);
    for (const auto& enumeration : module.ir.enums) enums_.insert(enumeration.name.key);
    for (const auto& type : module.ir.types) add_record(type, index);
  }
  find_usable_records();
}

void TypeRegistry::add_record(const UserType& declaration, std::uint32_t module) {
  const auto index = static_cast<std::uint32_t>(records_.size());
  // The index must equal the record's position in `records_`, because `type_of` goes back from a
  // value to its type through it.
  RecordShape shape{.type_index = index};
  for (const auto& field : declaration.fields) shape.field_names.push_back(field.name.text);
  records_.push_back({&declaration, module, std::make_shared<const RecordShape>(std::move(shape))});
  records_by_module_.emplace(std::pair(module, declaration.name.key), index);
  first_records_.emplace(declaration.name.key, index);
}

// Each round admits the records whose fields are all modelled by the rounds before, so a cycle is never admitted.
void TypeRegistry::find_usable_records() {
  for (int nesting = 0; nesting <= max_record_nesting; ++nesting) {
    std::vector<RecordType*> admitted;
    for (auto& record : records_) {
      if (record.is_usable) continue;
      bool is_modelled = true;
      // An earlier round that did not admit the record has left its fields here.
      record.fields.clear();
      for (const auto& field : record.declaration->fields) {
        record.fields.push_back(resolve(field.type, record.module));
        // An array field does not hold the record back, even when its elements are unmodelled.
        if (record.fields.back().kind == Kind::unmodelled && !field.is_array) is_modelled = false;
      }
      if (is_modelled) admitted.push_back(&record);
    }
    // Admission waits for the end of the round. Otherwise a record could enter in the same round
    // as one it contains, and the depth limit would depend on their order.
    for (auto* record : admitted) record->is_usable = true;
  }
}

std::optional<std::uint32_t> TypeRegistry::find_record(const std::string& key, std::uint32_t module) const {
  // The module's own record comes before the first one of that name in the program.
  if (const auto own = records_by_module_.find({module, key}); own != records_by_module_.end()) return own->second;
  if (const auto first = first_records_.find(key); first != first_records_.end()) return first->second;
  return std::nullopt;
}

std::optional<std::uint32_t> TypeRegistry::find_class(std::string_view name) const {
  const auto found = classes_.find(ascii_lowercase(unqualified(name)));
  return found == classes_.end() ? std::nullopt : std::optional(found->second);
}

VariableType TypeRegistry::resolve(const DeclaredType& type, std::uint32_t module) const {
  if (const auto kind = builtin_kind(type); kind != Kind::unmodelled) return {kind, &type};
  const auto key = ascii_lowercase(type.name);
  if (const auto record = find_record(key, module)) {
    // An unusable record still ends the search, so it hides a class or enumeration of the same
    // name.
    return {records_[*record].is_usable ? Kind::record : Kind::unmodelled, &type, *record};
  }
  return {.kind = resolve_other_name(key), .declared = &type, .class_module = find_class(key)};
}

Kind TypeRegistry::resolve_other_name(const std::string& key) const {
  if (classes_.contains(key)) return Kind::object;
  if (enums_.contains(key)) return Kind::long_integer;
  const auto library_type = catalogue_.resolve_type(key);
  if (!library_type) return Kind::unmodelled;
  return match(
      *library_type, [](LibraryObjectType) { return Kind::library_object; },
      [](LibraryEnumType) { return Kind::long_integer; },
      [](const DeclaredType& alias) { return builtin_kind(alias); });
}

}  // namespace korvelin::vba
