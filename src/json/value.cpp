/*
 * Implements the JSON value and its object. An object is a vector sorted by key without
 * duplicates: the constructor establishes that order, and lookup, insertion and erasure rely on it
 * for binary search. A value holds one alternative of a variant, and its accessors return nothing,
 * or a shared empty array or null, when the kind does not match.
 */
#include "json/value.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace korvelin::json {
namespace {

// Returned by reference from items(), so it must live as long as the program; constant
// initialization makes it usable during static initialization too.
constinit const Array no_items;

const Value& null_value() {
  static const Value null;
  return null;
}

// The first member whose key is not less than `key`: either the match itself or the place where it
// would be inserted.
auto position_of(auto& members, std::string_view key) {
  return std::ranges::partition_point(members, [key](const Member& member) { return member.key < key; });
}

}  // namespace

// Defaulted here because Member is still incomplete where the header defines Object.
Object::Object() = default;
Object::Object(const Object& other) = default;
Object::Object(Object&& other) noexcept = default;
Object& Object::operator=(const Object& other) = default;
Object& Object::operator=(Object&& other) noexcept = default;
Object::~Object() = default;

Object::Object(std::initializer_list<Member> members) : Object(std::vector(members)) {}

Object::Object(std::vector<Member> members) : members_(std::move(members)) {
  if (!std::ranges::is_sorted(members_, {}, &Member::key)) std::ranges::stable_sort(members_, {}, &Member::key);
  const auto same_key = [](const Member& a, const Member& b) { return a.key == b.key; };
  // Running unique backwards keeps the last of equal keys, which the stable sort left in their
  // given order. For a=1, a=2, b=3 it keeps b=3 and a=2 at the back, and base() marks where they
  // start, so the front is erased.
  members_.erase(members_.begin(), std::unique(members_.rbegin(), members_.rend(), same_key).base());
}

const Value* Object::find(std::string_view key) const {
  const auto member = position_of(members_, key);
  return member != members_.end() && member->key == key ? &member->value : nullptr;
}

Value* Object::find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).find(key)); }

Value& Object::operator[](std::string_view key) {
  if (Value* value = find(key)) return *value;
  // Inserting moves later members and may reallocate, so pointers and references from earlier
  // lookups do not survive it.
  return members_.insert(position_of(members_, key), {.key = std::string(key), .value = {}})->value;
}

void Object::erase(std::string_view key) {
  if (contains(key)) members_.erase(position_of(members_, key));
}

bool Object::empty() const { return members_.empty(); }
std::size_t Object::size() const { return members_.size(); }
const Member* Object::begin() const { return members_.data(); }
const Member* Object::end() const { return members_.data() + members_.size(); }
bool Object::operator==(const Object& other) const = default;

Value::Value(double value) {
  if (std::isfinite(value)) data_ = value;
}

Value::Value(Array items) : data_(std::move(items)) {}
Value Value::borrowing(std::string_view text) {
  Value value;
  value.data_ = Borrowed{text};
  return value;
}

Value::Value(const Value& other) : data_(other.data_) {
  // The string is built before the assignment replaces the alternative that `borrowed` points
  // into.
  if (const auto* borrowed = std::get_if<Borrowed>(&data_)) data_ = std::string(borrowed->text);
}

Value::Value(Value&& other) noexcept = default;
Value::~Value() = default;

// Through a temporary, because `other` may lie inside this value.
Value& Value::operator=(const Value& other) { return *this = Value(other); }

// `other` may be an item of this value's own array. Its data is taken out first, because replacing
// data_ destroys that array and `other` with it. Moving a value onto itself also keeps its
// content.
Value& Value::operator=(Value&& other) noexcept {
  auto taken = std::move(other.data_);
  data_ = std::move(taken);
  return *this;
}

std::optional<bool> Value::as_bool() const {
  if (const auto* value = std::get_if<bool>(&data_)) return *value;
  return std::nullopt;
}

// The integer constructor stores as signed only what is below zero, so a signed value has no
// unsigned reading.
std::optional<std::uint64_t> Value::as_u64() const {
  if (const auto* value = std::get_if<std::uint64_t>(&data_)) return *value;
  return std::nullopt;
}

std::optional<std::int64_t> Value::as_i64() const {
  if (const auto* value = std::get_if<std::int64_t>(&data_)) return *value;
  // Nonnegative integers are stored as unsigned: 5 is found here, while 2^63 does not fit and
  // gives nothing.
  if (const auto value = as_u64(); value && std::in_range<std::int64_t>(*value)) return *value;
  return std::nullopt;
}

std::optional<double> Value::as_f64() const {
  if (const auto* value = std::get_if<double>(&data_)) return *value;
  // Integers beyond 2^53 may be rounded: 9007199254740993 becomes 9007199254740992.
  if (const auto* value = std::get_if<std::uint64_t>(&data_)) return static_cast<double>(*value);
  if (const auto* value = std::get_if<std::int64_t>(&data_)) return static_cast<double>(*value);
  return std::nullopt;
}

std::optional<std::string_view> Value::as_string() const {
  if (const auto* value = std::get_if<std::string>(&data_)) return *value;
  if (const auto* value = std::get_if<Borrowed>(&data_)) return value->text;
  return std::nullopt;
}

const Value* Value::find(std::string_view key) const {
  const Object* object = as_object();
  return object ? object->find(key) : nullptr;
}

const Value& Value::operator[](std::string_view key) const {
  const Value* member = find(key);
  return member ? *member : null_value();
}

const Value& Value::operator[](std::size_t index) const {
  return index < items().size() ? items()[index] : null_value();
}

const Array& Value::items() const {
  const Array* array = as_array();
  return array ? *array : no_items;
}

bool Value::operator==(const Value& other) const {
  // A borrowed and an owned string are different alternatives, which the variant's own comparison
  // would call unequal whatever their text.
  if (is_string()) return as_string() == other.as_string();
  return data_ == other.data_;
}

}  // namespace korvelin::json
