/*
 * Applies a record's shape to JSON and hands each member to the caller's reader by field index,
 * stopping at the first error. Objects are matched by key and arrays by position. For tagged types
 * the variant is picked first, by read_tag or read_adjacent_tag, and the content is read
 * afterwards.
 */
#include "json/record_reader.h"

#include <fmt/format.h>

#include <bitset>

#include "json/codec.h"
#include "support/names.h"

namespace korvelin::json {
namespace {

Status read_object_form(const Object& object, const RecordShape& shape, FieldReader read_field) {
  // One bit per field index, so a shape may have at most max_record_fields keys.
  std::bitset<max_record_fields> given;
  for (const auto& [key, value] : object) {
    if (const auto field = index_of(shape.keys, key)) {
      TRY(read_field(*field, value));
      given.set(*field);
    } else if (shape.unknown_keys == UnknownKeys::deny && (shape.tag.empty() || key != shape.tag)) {
      // The tag key is let through even under deny, since it is no member. Testing for an empty
      // tag first keeps an empty key in an untagged record from passing as one.
      return unknown_field(key, shape.keys);
    }
  }
  for (std::size_t field = 0; field < shape.keys.size(); ++field) {
    if (!given[field] && shape.presences[field] == Presence::required) return missing_field(shape.keys[field]);
  }
  return {};
}

Status read_array_form(std::span<const Value> items, const RecordShape& shape, Nesting nesting,
                       FieldReader read_field) {
  const std::size_t count = shape.array_fields.size();
  for (std::size_t position = 0; position < count; ++position) {
    const std::size_t field = shape.array_fields[position];
    if (position < items.size()) {
      TRY(read_field(field, items[position]));
    } else if (shape.presences[field] == Presence::required || shape.presences[field] == Presence::nullable) {
      // The length given is the position that could not be filled: with one item, a defaulted
      // field at 1 and a required one at 2, it is 2.
      return invalid_length(position, fmt::format("struct {} with {}", shape.name, element_count(count)));
    }
  }
  // Surplus items are reported only after the fields have been read, so a wrong member takes
  // precedence.
  return items.size() > count ? too_many_items(items.size(), count, nesting) : Status();
}

Result<std::size_t, std::string> read_variant_name(const Value& json, Names names) {
  const auto name = json.as_string();
  if (!name) return invalid_type(json, "variant identifier");
  return find_variant(*name, names);
}

}  // namespace

Status read_fields(const Value& json, const RecordShape& shape, Nesting nesting, FieldReader read_field) {
  if (const Object* object = json.as_object()) return read_object_form(*object, shape, read_field);
  if (!json.is_array()) return invalid_type(json, fmt::format("struct {}", shape.name));
  const std::span<const Value> items = json.items();
  // The first item of a tagged array is the variant name. The array must not be empty here, which
  // a successful read_tag ensures.
  return read_array_form(shape.tag.empty() ? items : items.subspan(1), shape, nesting, read_field);
}

Result<std::size_t, std::string> read_tag(const Value& json, std::string_view type, std::string_view tag, Names names) {
  if (!json.is_object() && !json.is_array()) return invalid_type(json, fmt::format("internally tagged enum {}", type));
  // An object has no items, so it goes to the key lookup. An empty array goes there too, finds
  // nothing and is reported as a missing tag.
  const Value* name = json.items().empty() ? json.find(tag) : json.items().data();
  if (!name) return missing_field(tag);
  return read_variant_name(*name, names);
}

Result<AdjacentVariant, std::string> read_adjacent_tag(const Value& json, std::string_view type, Names names,
                                                       Nesting nesting) {
  if (json.is_object()) {
    const Value* name = json.find("kind");
    if (!name) return missing_field("kind");
    const std::size_t index = TRY(read_enumerator(*name, names, nesting, false));
    // The content points into `json`, which must outlive the result.
    return AdjacentVariant{index, json.find("value")};
  }
  const std::string expected = fmt::format("adjacently tagged enum {}", type);
  if (!json.is_array()) return invalid_type(json, expected);
  const Array& items = json.items();
  if (items.empty()) return invalid_length(0, expected);
  // The name is read before the length is checked, so a lone unknown name is reported as an
  // unknown variant and not as a wrong length.
  const std::size_t index = TRY(read_variant_name(items[0], names));
  if (items.size() == 1) return invalid_length(1, expected);
  if (items.size() > 2) return too_many_items(items.size(), 2, nesting);
  return AdjacentVariant{index, &items[1]};
}

}  // namespace korvelin::json
