// What the engine knows of the published type libraries: a part of each, and only documented values.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "support/hash.h"
#include "vba/runtime/values/variant.h"

namespace korvelin::vba {

// Each field is a list of words between blanks.
struct LibraryListing {
  std::string_view name;
  std::string_view objects;
  // "Name=target", where the target is another type or a VarType number.
  std::string_view aliases;
  // "Name:" declares an enumeration, and "name=value" a Long, or an Integer when "%" follows. A constant behind "*" is
  // known to every program; the others need a reference to the library. "(Name)" heads the constants of a module.
  std::string_view constants;
  bool all_known_everywhere = false;
};

extern const LibraryListing vba_listing;
extern const LibraryListing stdole_listing;
extern const LibraryListing scripting_listing;
extern const LibraryListing office_listing;
extern const LibraryListing forms_listing;
extern const LibraryListing editor_listing;
extern const LibraryListing excel_listing;
extern const LibraryListing word_listing;

struct LibraryType {
  enum class Kind : std::uint8_t { object, enumeration, alias };

  Kind kind = Kind::object;
  std::string_view target{};
};

struct LibraryConstant {
  std::int32_t number = 0;
  bool is_integer = false;
  bool known_everywhere = false;
  std::optional<std::u16string_view> text{};

  Variant value() const;
};

// A listing indexed by lower-case names. A type is there under its bare and its qualified name.
struct TypeLibrary {
  std::string_view name;
  StringMap<LibraryType> types{};
  StringMap<LibraryConstant> constants{};
};

// Indexed once for the process, when first asked for.
std::span<const TypeLibrary> type_libraries();

}  // namespace korvelin::vba
