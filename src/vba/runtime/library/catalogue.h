// The types and constants of the type libraries that a project references.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "vba/ir/declared_type.h"
#include "vba/runtime/values/variant.h"

namespace korvelin::vba {

struct TypeLibrary;

struct LibraryObjectType {
  bool operator==(const LibraryObjectType&) const = default;
};
struct LibraryEnumType {
  bool operator==(const LibraryEnumType&) const = default;
};

// A `DeclaredType` is the scalar behind an alias.
using ResolvedLibraryType = std::variant<LibraryObjectType, LibraryEnumType, DeclaredType>;

// A view of constant tables, cheap to make and to copy. Where libraries share a name, the earliest wins.
class LibraryCatalogue {
 public:
  // Sees no library at all.
  LibraryCatalogue() = default;
  explicit LibraryCatalogue(std::vector<const TypeLibrary*> libraries) : libraries_(std::move(libraries)) {}

  // Names are taken in any letter case; that of a type may be qualified by its library.
  std::optional<ResolvedLibraryType> resolve_type(std::string_view name) const;
  std::optional<Variant> constant(std::string_view name) const;

 private:
  std::vector<const TypeLibrary*> libraries_;
};

// VBA itself, then the host's library, then the references; those that the engine does not know are passed over.
LibraryCatalogue load_library_types(std::string_view host_library, std::span<const std::string> references);

}  // namespace korvelin::vba
