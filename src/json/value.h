// A JSON value, for requests and for the small parts of answers. Model values are streamed instead.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace korvelin::json {

class Value;
struct Member;
using Array = std::vector<Value>;

// Members in the byte order of their keys; of two with one key the later wins.
class Object {
 public:
  Object();
  Object(std::initializer_list<Member> members);
  explicit Object(std::vector<Member> members);
  Object(const Object& other);
  Object(Object&& other) noexcept;
  Object& operator=(const Object& other);
  Object& operator=(Object&& other) noexcept;
  ~Object();

  const Value* find(std::string_view key) const;
  Value* find(std::string_view key);
  bool contains(std::string_view key) const { return find(key) != nullptr; }

  // Adds the member as null when it is missing.
  Value& operator[](std::string_view key);
  void erase(std::string_view key);

  bool empty() const;
  std::size_t size() const;
  const Member* begin() const;
  const Member* end() const;

  bool operator==(const Object& other) const;

 private:
  std::vector<Member> members_;
};

// Numbers keep their spelling: 2 is unsigned, -2 is signed, and 2.0 and 1e3 are floats. None equals another.
enum class Kind : std::uint8_t { null, boolean, unsigned_integer, signed_integer, floating, string, array, object };

class Value {
 public:
  Value() = default;
  Value(std::nullptr_t) {}
  Value(std::same_as<bool> auto value) : data_(value) {}
  template <std::integral T>
    requires(sizeof(T) > 1 || std::same_as<T, std::uint8_t>)
  Value(T value) : data_(static_cast<std::uint64_t>(value)) {
    if (value < T{1} && value != T{0}) data_ = static_cast<std::int64_t>(value);
  }
  Value(double value);  // null unless finite
  Value(const char* text) : data_(std::string(text)) {}
  Value(std::string_view text) : data_(std::string(text)) {}
  Value(std::string text) : data_(std::move(text)) {}
  // A string that stays where it is, such as a package inside the request it came in: the text must outlive this value
  // and whatever it is moved to. Copies take their own.
  static Value borrowing(std::string_view text);
  Value(Array items);
  Value(Object members) : data_(std::move(members)) {}
  template <class T>
  Value(const std::optional<T>& value) : Value(value ? Value(*value) : Value()) {}

  // Out of line, since every user would otherwise compile the recursion again.
  Value(const Value& other);
  Value(Value&& other) noexcept;
  Value& operator=(const Value& other);
  Value& operator=(Value&& other) noexcept;
  ~Value();

  Kind kind() const {
    return std::holds_alternative<Borrowed>(data_) ? Kind::string : static_cast<Kind>(data_.index());
  }
  bool is_null() const { return kind() == Kind::null; }
  bool is_bool() const { return kind() == Kind::boolean; }
  bool is_integer() const { return kind() == Kind::unsigned_integer || kind() == Kind::signed_integer; }
  bool is_number() const { return is_integer() || kind() == Kind::floating; }
  bool is_string() const { return kind() == Kind::string; }
  bool is_array() const { return kind() == Kind::array; }
  bool is_object() const { return kind() == Kind::object; }

  std::optional<bool> as_bool() const;
  std::optional<std::uint64_t> as_u64() const;  // an integer by spelling, in range
  std::optional<std::int64_t> as_i64() const;   // likewise
  std::optional<double> as_f64() const;         // any number
  std::optional<std::string_view> as_string() const;
  const Array* as_array() const { return std::get_if<Array>(&data_); }
  Array* as_array() { return std::get_if<Array>(&data_); }
  const Object* as_object() const { return std::get_if<Object>(&data_); }
  Object* as_object() { return std::get_if<Object>(&data_); }

  // The member, or a null pointer when it is missing or this is no object.
  const Value* find(std::string_view key) const;

  // The member or item, or the null value when there is none, so that lookups chain.
  const Value& operator[](std::string_view key) const;
  const Value& operator[](std::size_t index) const;

  // The items of an array; none for any other value.
  const Array& items() const;

  bool operator==(const Value& other) const;

 private:
  struct Borrowed {
    std::string_view text;
    bool operator==(const Borrowed&) const = default;
  };

  std::variant<std::monostate, bool, std::uint64_t, std::int64_t, double, std::string, Array, Object, Borrowed> data_;
};

struct Member {
  std::string key;
  Value value;
  bool operator==(const Member&) const = default;
};

// An array of anything that converts to a value.
template <class Items>
Array to_array(const Items& items) {
  Array array;
  for (const auto& item : items) array.emplace_back(item);
  return array;
}

}  // namespace korvelin::json
