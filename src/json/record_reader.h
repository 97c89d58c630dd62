// The rules by which every record is read, from an object or from an array of its members in declaration order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "json/read_error.h"
#include "json/value.h"
#include "support/function_ref.h"

namespace korvelin::json {

enum class Presence : std::uint8_t {
  required,
  nullable,      // Written as null when absent. An object may leave it out; an array may not.
  omit_default,  // Left out while it is empty, false or zero.
  omit_true,     // A flag that is true by default, and left out while it is.
  defaulted,     // May be missing, but is always written.
};

enum class UnknownKeys : std::uint8_t { skip, deny };

inline constexpr std::size_t max_record_fields = 64;

// What the rules need to know of a field table.
struct RecordShape {
  std::string_view name;
  Names keys;
  std::span<const Presence> presences;
  std::span<const std::size_t> array_fields;  // The fields that the array form holds, in its order.
  UnknownKeys unknown_keys = UnknownKeys::skip;
  std::string_view tag;  // For a variant of a tagged type: the key, or first item, that is no member.
};

using FieldReader = FunctionRef<Status(std::size_t field, const Value& json)>;

// A wrong member is reported before a missing one: the first in key order, and else the first in declaration order.
Status read_fields(const Value& json, const RecordShape& shape, Nesting nesting, FieldReader read_field);

// The index of the variant that the `tag` member of an object, or the first item of an array, names.
Result<std::size_t, std::string> read_tag(const Value& json, std::string_view type, std::string_view tag, Names names);

// The index of a variant that is named beside its content, and that content; null when an object has none.
struct AdjacentVariant {
  std::size_t index = 0;
  const Value* content = nullptr;
};

// Reads {"kind": name, "value": content} or [name, content].
Result<AdjacentVariant, std::string> read_adjacent_tag(const Value& json, std::string_view type, Names names,
                                                       Nesting nesting);

}  // namespace korvelin::json
