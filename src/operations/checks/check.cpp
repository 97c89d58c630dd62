/*
 * Answers small yes-or-no questions about JSON values and builds the larger ones out of them.
 * Tests of a single value are passed as function pointers to the combinators, which apply them to
 * members or list items. No state is kept; `require` and `check_name` turn an answer into a fault
 * sentence.
 */
#include "operations/checks/check.h"

#include <algorithm>
#include <cmath>

#include "model/paint/color_text.h"
#include "support/names.h"
#include "support/text.h"

namespace korvelin {

using json::Value;

Checked<> require(bool holds, std::string_view fault) {
  if (!holds) return fail(std::string(fault));
  return {};
}

bool is_boolean(const Value& value) { return value.is_bool(); }
bool is_string(const Value& value) { return value.is_string(); }
bool is_number(const Value& value) { return value.is_number(); }

// A value that is not a string matches no name, so callers need not test its type first.
bool is_one_of(const Value& value, std::span<const std::string_view> names) {
  return contains(names, value.as_string());
}

bool is_integer_in(const Value& value, std::int64_t lowest, std::int64_t highest) {
  return Param(value).integer(lowest, highest).has_value();
}

bool is_number_in(const Value& value, double lowest, double highest) {
  return Param(value).number(lowest, highest).has_value();
}

bool is_whole_number(const Value& value) { return Param(value).whole_number().has_value(); }

// Compares the product with its nearest whole number: 0.35 in 100 parts gives 35 and passes, while
// 0.355 gives 35.5, which is 0.5 away, and fails.
bool is_in_parts_of(double number, double parts) {
  constexpr double tolerance = 1e-6;
  return std::abs(std::round(number * parts) - number * parts) < tolerance;
}

bool is_whole_percent(const Value& value) { return is_integer_in(value, 0, 100); }
bool is_percentage(const Value& value) { return is_number_in(value, 0, 100); }

bool is_color(const Value& value) { return is_color_text(value.as_string().value_or("")); }
bool is_color_value(const Value& value) { return value.is_null() || is_color(value); }

// A member that is there but null still goes to the test, so writing null is not the same as
// leaving the member out.
bool absent_or(const Value& object, std::string_view key, ValueTest test) {
  const auto* member = object.find(key);
  return !member || test(*member);
}

bool all_absent_or(const Value& object, Keys keys, ValueTest test) {
  return std::ranges::all_of(keys, [&](std::string_view key) { return absent_or(object, key, test); });
}

// Presence is tested separately because `all_absent_or` alone would pass an object that has none
// of the keys.
bool all_members(const Value& object, Keys keys, ValueTest test) {
  return has_all(object, keys) && all_absent_or(object, keys, test);
}

// An empty list passes, as no item fails the test.
bool is_list_of(const Value& list, ValueTest test) {
  return list.is_array() && std::ranges::all_of(list.items(), test);
}
bool is_non_empty_list_of(const Value& list, ValueTest test) { return !list.items().empty() && is_list_of(list, test); }

bool has_any(const Value& object, Keys keys) {
  return std::ranges::any_of(keys, [&](std::string_view key) { return object.find(key) != nullptr; });
}

bool has_all(const Value& object, Keys keys) {
  return std::ranges::all_of(keys, [&](std::string_view key) { return object.find(key) != nullptr; });
}

bool has_only(const Value& object, std::span<const std::string_view> keys) {
  const auto is_listed = [&](const json::Member& member) { return contains(keys, member.key); };
  // The object test must come first, as `as_object` is dereferenced right after it.
  return object.is_object() && std::ranges::all_of(*object.as_object(), is_listed);
}

bool has_exactly(const Value& object, Keys keys) { return has_only(object, keys) && has_all(object, keys); }

// Passes when the member is missing, but a null member is a fault.
Checked<> check_name(const Value& object, std::string_view key, std::span<const std::string_view> names) {
  if (!object.find(key) || is_one_of(object[key], names)) return {};
  return fail(concat({key, " must be one of ", listed(names)}));
}

std::string listed(std::span<const std::string_view> names) { return join(names, ", "); }

}  // namespace korvelin
