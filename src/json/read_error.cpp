/*
 * Words the failures of reading a JSON value into a type. Most functions format one sentence and
 * wrap it with fail, so a reader can return the result as it is; find_variant does so only when
 * its lookup finds nothing. Two local helpers word the value that was found and the names that
 * were allowed.
 */
#include "json/read_error.h"

#include <fmt/format.h>

#include "json/writer.h"
#include "support/names.h"

namespace korvelin::json {
namespace {

std::string describe_found(const Value& found) {
  if (found.is_null()) return "unit value";
  if (found.is_array()) return "sequence";
  if (found.is_object()) return "map";
  if (found.is_string()) return "string " + to_text(found);
  // Null, arrays, objects and strings have returned above, so whatever is neither boolean nor
  // integer here is a float.
  const char* kind = found.is_bool() ? "boolean" : found.is_integer() ? "integer" : "floating point";
  return fmt::format("{} `{}`", kind, to_text(found));
}

// The format supplies the outer backticks and the separator the inner ones: two names give `a` or
// `b`, three give one of `a`, `b`, `c`.
std::string one_of(Names names) {
  if (names.size() <= 2) return fmt::format("`{}`", fmt::join(names, "` or `"));
  return fmt::format("one of `{}`", fmt::join(names, "`, `"));
}

}  // namespace

ReadError invalid_type(const Value& found, std::string_view expected) {
  return fail(fmt::format("invalid type: {}, expected {}", describe_found(found), expected));
}

ReadError invalid_value(const Value& found, std::string_view expected) {
  return fail(fmt::format("invalid value: {}, expected {}", describe_found(found), expected));
}

ReadError invalid_length(std::size_t length, std::string_view expected) {
  return fail(fmt::format("invalid length {}, expected {}", length, expected));
}

ReadError too_many_items(std::size_t length, std::size_t wanted, Nesting nesting) {
  // Plain nesting leaves `wanted` out of the sentence; tagged turns 3 items for 2 into "invalid
  // length 3, expected 2 elements in sequence".
  if (nesting == Nesting::plain) return invalid_length(length, "fewer elements in array");
  return invalid_length(length, element_count(wanted) + " in sequence");
}

ReadError missing_field(std::string_view key) { return fail(fmt::format("missing field `{}`", key)); }

ReadError unknown_field(std::string_view key, Names keys) {
  return fail(fmt::format("unknown field `{}`, expected {}", key, one_of(keys)));
}

Result<std::size_t, std::string> find_variant(std::string_view name, Names names) {
  if (const auto index = index_of(names, name)) return *index;
  return fail(fmt::format("unknown variant `{}`, expected {}", name, one_of(names)));
}

std::string element_count(std::size_t count) { return fmt::format("{} element{}", count, count == 1 ? "" : "s"); }

}  // namespace korvelin::json
