/*
 * Holds the parts of the codecs that need no template parameter of the caller's: the scalar
 * readers, and the shared readers behind the unsigned and enumeration codecs. They return errors
 * as text, and keep apart JSON of the wrong type and JSON of the right type with an unacceptable
 * value.
 */
#include "json/codec.h"

#include <fmt/format.h>

#include "json/reader.h"

namespace korvelin::json {
namespace {

// On a mismatch `value` keeps what it held.
template <class T>
Status assign(const std::optional<T>& found, auto& value, const Value& json, std::string_view expected) {
  if (!found) return invalid_type(json, expected);
  value = *found;
  return {};
}

Result<std::size_t, std::string> enumerator_by_index(const Value& json, Names names) {
  const auto index = json.as_u64();
  if (index && *index < names.size()) return *index;
  return invalid_value(json, fmt::format("variant index 0 <= i < {}", names.size()));
}

}  // namespace

// Text that does not parse gives a default Value rather than an error.
Value take_value(Writer&& out) { return parse(std::move(out).take()).value_or(Value()); }

Status Codec<bool>::read(const Value& json, bool& value, Nesting) {
  return assign(json.as_bool(), value, json, "a boolean");
}

Status Codec<double>::read(const Value& json, double& value, Nesting) {
  return assign(json.as_f64(), value, json, "f64");
}

Status Codec<std::string>::read(const Value& json, std::string& value, Nesting) {
  return assign(json.as_string(), value, json, "a string");
}

Status Codec<std::int64_t>::read(const Value& json, std::int64_t& value, Nesting) {
  const auto number = json.as_i64();
  // An integer beyond the range, such as 9223372036854775808, is a bad value; a string falls
  // through and is a bad type.
  if (!number && json.is_integer()) return invalid_value(json, "i64");
  return assign(number, value, json, "i64");
}

Result<std::uint64_t, std::string> read_unsigned(const Value& json, std::uint64_t max, std::string_view kind) {
  if (!json.is_integer()) return invalid_type(json, kind);
  const auto number = json.as_u64();
  // -1 is an integer but has no unsigned form, so it fails here as a bad value, as 256 does when
  // `max` is 255.
  if (!number || *number > max) return invalid_value(json, kind);
  return *number;
}

Result<std::size_t, std::string> read_enumerator(const Value& json, Names names, Nesting nesting, bool by_index) {
  if (const auto name = json.as_string()) return find_variant(*name, names);
  const bool tagged = nesting == Nesting::tagged;
  if (tagged && by_index && json.kind() == Kind::unsigned_integer) return enumerator_by_index(json, names);

  const Object* object = json.as_object();
  if (!object) return invalid_type(json, "string or map");
  if (object->size() != 1) return invalid_value(json, "map with a single key");
  const auto& [name, content] = *object->begin();
  const std::size_t index = TRY(find_variant(name, names));
  // An object form such as {"dash": null} names an enumerator without content. Inside a tagged
  // value {"dash": {}} is accepted too.
  const bool is_unit = content.is_null() || (tagged && content.is_object() && content.as_object()->empty());
  if (!is_unit) return invalid_type(content, "unit");
  return index;
}

}  // namespace korvelin::json
