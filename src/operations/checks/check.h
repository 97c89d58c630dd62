// The vocabulary in which the values of a request are checked.
//
// A check gives the sentence for the first fault it finds; the operation that runs it chooses the refusal's code.
// A missing member reads as null, which fails every test here but `is_color_value`.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "json/value.h"
#include "model/json.h"
#include "operations/params.h"
#include "support/names.h"
#include "support/result.h"

namespace korvelin {

template <class T = void>
using Checked = Result<T, std::string>;

Checked<> require(bool holds, std::string_view fault);

template <class T>
Result<T> or_refuse(Code code, Checked<T> checked) {
  if (!checked) return refuse(code, std::move(checked).error());
  if constexpr (std::is_void_v<T>) {
    return {};
  } else {
    return *std::move(checked);
  }
}

// A request asks for something new and is held to what is sensible. A snapshot repeats what a file had, so it may hold
// whatever the format allows.
enum class Provenance : std::uint8_t { request, snapshot };

using ValueTest = bool (*)(const json::Value&);
using Keys = std::initializer_list<std::string_view>;

bool is_boolean(const json::Value& value);
bool is_string(const json::Value& value);
bool is_number(const json::Value& value);
bool is_one_of(const json::Value& value, std::span<const std::string_view> names);

// Whether it has the JSON form of a model type.
template <class T>
bool reads_as(const json::Value& value) {
  return json::read_leniently<T>(&value).has_value();
}

// An integer is written without a fraction or an exponent; a whole number may be written in any way.
bool is_integer_in(const json::Value& value, std::int64_t lowest, std::int64_t highest);
bool is_number_in(const json::Value& value, double lowest, double highest);
bool is_whole_number(const json::Value& value);

// Whether `number` is a whole count of 1/`parts`, up to the error of a decimal fraction.
bool is_in_parts_of(double number, double parts);

bool is_whole_percent(const json::Value& value);
bool is_percentage(const json::Value& value);

// A hexadecimal colour or a theme slot; as a colour value, also null.
bool is_color(const json::Value& value);
bool is_color_value(const json::Value& value);

// Whether the member is missing or passes the test.
bool absent_or(const json::Value& object, std::string_view key, ValueTest test);
bool all_absent_or(const json::Value& object, Keys keys, ValueTest test);

bool all_members(const json::Value& object, Keys keys, ValueTest test);
bool is_list_of(const json::Value& list, ValueTest test);
bool is_non_empty_list_of(const json::Value& list, ValueTest test);

bool has_any(const json::Value& object, Keys keys);
bool has_all(const json::Value& object, Keys keys);

// Whether it is an object with no other members than these, and for `has_exactly` with all of them.
bool has_only(const json::Value& object, std::span<const std::string_view> keys);
bool has_exactly(const json::Value& object, Keys keys);

// A member that, when it is there, must be one of some names.
Checked<> check_name(const json::Value& object, std::string_view key, std::span<const std::string_view> names);

// The names as messages list them.
std::string listed(std::span<const std::string_view> names);

}  // namespace korvelin
