/*
 * Looks up type and constant names across an ordered list of type libraries. load_library_types
 * sets the order, with VBA first, then the host's library, then the references, and in both
 * lookups the first library that knows a name wins.
 */
#include "vba/runtime/library/catalogue.h"

#include <utility>

#include "support/ascii.h"
#include "support/names.h"
#include "vba/runtime/library/type_library.h"

namespace korvelin::vba {
namespace {

struct ScalarAlias {
  std::string_view var_type;
  TypeKind kind;
  // Set only where the kind alone does not identify the type.
  std::string_view name{};
};

constexpr ScalarAlias scalar_aliases[] = {
    {"2", TypeKind::integer},
    {"3", TypeKind::long_integer},
    {"4", TypeKind::single},
    {"5", TypeKind::double_precision},
    {"6", TypeKind::named, "Currency"},
    {"7", TypeKind::date},
    {"8", TypeKind::string},
    {"9", TypeKind::object},
    {"11", TypeKind::boolean},
    {"12", TypeKind::variant},
    {"13", TypeKind::object},
};

// The member pointer chooses the table to search. The name is lower-cased once, so keys must be
// stored in lower case to be found.
template <typename Entry>
const Entry* first_entry(std::span<const TypeLibrary* const> libraries, StringMap<Entry> TypeLibrary::* table,
                         std::string_view name) {
  const std::string key = ascii_lowercase(name);
  for (const TypeLibrary* library : libraries) {
    if (const Entry* entry = find_value(library->*table, key)) return entry;
  }
  return nullptr;
}

}  // namespace

// An alias is followed one step: first as a scalar, then as the name of another type. An alias
// that leads to another alias stays unresolved.
std::optional<ResolvedLibraryType> LibraryCatalogue::resolve_type(std::string_view name) const {
  const LibraryType* type = first_entry(libraries_, &TypeLibrary::types, name);
  if (type && type->kind == LibraryType::Kind::alias) {
    if (const ScalarAlias* scalar = find_row(scalar_aliases, &ScalarAlias::var_type, type->target)) {
      return DeclaredType{scalar->kind, std::string(scalar->name)};
    }
    // The target is searched for from the first library again, not only in the one that holds the
    // alias.
    type = first_entry(libraries_, &TypeLibrary::types, type->target);
  }
  if (!type || type->kind == LibraryType::Kind::alias) return std::nullopt;
  if (type->kind == LibraryType::Kind::object) return LibraryObjectType{};
  return LibraryEnumType{};
}

std::optional<Variant> LibraryCatalogue::constant(std::string_view name) const {
  const LibraryConstant* found = first_entry(libraries_, &TypeLibrary::constants, name);
  return found ? std::optional(found->value()) : std::nullopt;
}

LibraryCatalogue load_library_types(std::string_view host_library, std::span<const std::string> references) {
  std::vector<std::string_view> names = {"VBA", host_library};
  names.insert(names.end(), references.begin(), references.end());
  std::vector<const TypeLibrary*> libraries;
  for (const std::string_view name : names) {
    for (const TypeLibrary& library : type_libraries()) {
      // A library named twice keeps its first place, and a name that matches no library is passed
      // over without an error.
      if (equal_ignoring_ascii_case(library.name, name) && !contains(libraries, &library))
        libraries.push_back(&library);
    }
  }
  return LibraryCatalogue(std::move(libraries));
}

}  // namespace korvelin::vba
