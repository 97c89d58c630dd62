// A view of a request's parameters that tells a missing one from null, and turns a bad one into a refusal.
//
//   const bool hidden = TRY(params["hidden"].boolean().required("hidden must be true or false"));
//   const auto level = TRY(params["level"].integer(0, 8).if_present("level must be 0 to 8"));
//   if (const auto name = params["name"].string()) …
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json/codec.h"
#include "json/value.h"
#include "support/names.h"
#include "support/result.h"

namespace korvelin {

// The value of a parameter, if it has the form that was asked for. Otherwise the members below refuse it, except in the
// cases that each names.
template <class T>
class Reading : public std::optional<T> {
 public:
  Reading(std::optional<T> value, const json::Value* source) : std::optional<T>(std::move(value)), source_(source) {}

  // Empty unless the value also passes the test.
  template <class Test>
  Reading where(Test test) && {
    if (*this && !test(**this)) this->reset();
    return std::move(*this);
  }

  Result<T> required(std::string_view message, Code code = Code::invalid_params) && {
    if (!*this) return refuse(code, std::string(message));
    return std::move(**this);
  }

  // A missing parameter gives the fallback.
  Result<T> or_default(T fallback, std::string_view message, Code code = Code::invalid_params) && {
    return source_ ? std::move(*this).required(message, code) : std::move(fallback);
  }

  // A missing parameter gives none.
  Result<std::optional<T>> if_present(std::string_view message, Code code = Code::invalid_params) && {
    if (source_ && !*this) return refuse(code, std::string(message));
    return std::optional<T>(std::move(base()));
  }

  // A missing parameter and null both give none.
  Result<std::optional<T>> if_given(std::string_view message, Code code = Code::invalid_params) && {
    if (source_ && source_->is_null()) return std::optional<T>();
    return std::move(*this).if_present(message, code);
  }

  // Changes an optional member: a value sets it, null clears it, and a missing parameter leaves it.
  template <class Member>
  Result<> patch(Member& member, std::string_view message, Code code = Code::invalid_params) && {
    if (!source_) return {};
    if (!*this && !source_->is_null()) return refuse(code, std::string(message));
    member = *this ? Member(typename Member::value_type(std::move(**this))) : Member();
    return {};
  }

 private:
  std::optional<T>& base() { return *this; }

  const json::Value* source_;
};

// One parameter, or all of them. Views of strings and lists last as long as the request.
class Param {
 public:
  Param() = default;
  Param(const json::Value& value) : value_(&value) {}
  explicit Param(const json::Value* value) : value_(value) {}

  // Missing when there is no such key, or this is no object.
  Param operator[](std::string_view key) const { return Param(value_ ? value_->find(key) : nullptr); }

  bool present() const { return value_ != nullptr; }
  bool is_null() const { return value_ && value_->is_null(); }
  bool given() const { return value_ && !value_->is_null(); }

  const json::Value* get() const { return value_; }
  // The null value when the parameter is missing.
  const json::Value& value() const;

  Reading<bool> boolean() const { return {value().as_bool(), value_}; }
  Reading<std::string_view> string() const { return {value().as_string(), value_}; }
  Reading<double> number() const { return {value().as_f64(), value_}; }
  Reading<double> number(double min, double max) const;

  // An integer as JSON spells one: 2, but neither 2.0 nor 2e0.
  Reading<std::int64_t> integer(std::int64_t min = lowest, std::int64_t max = highest) const;
  Reading<std::uint64_t> unsigned_integer() const { return {value().as_u64(), value_}; }
  // Any number without a fraction, however it is spelled. One beyond 64 bits counts as the nearest that fits.
  Reading<std::int64_t> whole_number(std::int64_t min = lowest, std::int64_t max = highest) const;

  // A string that names an enumerator.
  template <Named E>
  Reading<E> named() const {
    return {value().is_string() ? from_name<E>(*value().as_string()) : std::nullopt, value_};
  }
  // A model value in its JSON form.
  template <class T>
  Reading<T> read() const {
    return {json::read_leniently<T>(value_), value_};
  }

  const json::Object* object() const { return value().as_object(); }
  Reading<std::vector<Param>> list() const;
  Reading<std::vector<std::string_view>> strings() const;

  // Whether this is an object with no other keys than these.
  bool has_only(std::initializer_list<std::string_view> keys) const;

 private:
  static constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
  static constexpr std::int64_t highest = std::numeric_limits<std::int64_t>::max();

  const json::Value* value_ = nullptr;
};

using Params = Param;

// A test for `Reading::where`.
inline constexpr auto not_empty = [](const auto& value) { return !value.empty(); };

// The parameter as a script engine prints it, for messages: "undefined", "7", "a,b", "[object Object]".
std::string js_string(Param param);

}  // namespace korvelin
