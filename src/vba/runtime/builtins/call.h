// One call of a builtin as its body sees it, and the tables in which the bodies are listed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "vba/runtime/builtins/builtin.h"

namespace korvelin::vba {

// Reads arguments by position from 0. One that is beyond the list is Missing. Every reader raises 94 for Null, and
// those with a fallback answer it for Missing.
class BuiltinCall {
 public:
  BuiltinCall(std::string_view name, Arguments arguments, const LibrarySettings& settings, CompareMode mode)
      : name_(name), arguments_(arguments), settings_(settings), mode_(mode) {}

  std::string_view name() const { return name_; }
  const LibrarySettings& settings() const { return settings_; }
  const RunLocale& locale() const { return settings_.locale; }

  std::size_t size() const { return arguments_.size(); }
  const Variant& operator[](std::size_t index) const { return index < size() ? arguments_[index] : missing_; }
  bool has(std::size_t index) const { return !(*this)[index].is_missing(); }

  Fallible<Text> text(std::size_t index) const { return (*this)[index].to_text(locale()); }
  Fallible<Text> text_or(std::size_t index, std::u16string_view fallback) const;
  Fallible<double> number(std::size_t index) const;
  Fallible<std::int16_t> integer(std::size_t index) const;
  Fallible<std::int16_t> integer_or(std::size_t index, std::int16_t fallback) const;
  Fallible<std::int32_t> whole(std::size_t index) const;
  Fallible<std::int32_t> whole_or(std::size_t index, std::int32_t fallback) const;
  // A Long that raises 5 below `least`.
  Fallible<std::size_t> at_least(std::size_t index, std::int32_t least) const;
  Fallible<bool> flag_or(std::size_t index, bool fallback) const;
  // The module's Option Compare when the argument is Missing.
  Fallible<CompareMode> compare_mode(std::size_t index) const;

 private:
  std::string_view name_;
  Arguments arguments_;
  const LibrarySettings& settings_;
  CompareMode mode_;
  Variant missing_ = Variant::missing();
};

// Makes a body answer Null for a first argument that is Null.
template <Fallible<Variant> (*body)(const BuiltinCall&)>
Fallible<Variant> passing_null(const BuiltinCall& call) {
  return call[0].is_null() ? Variant::null() : body(call);
}

// The failure of a builtin whose result would hold half of a surrogate pair.
RunFailure lone_surrogate_failure(const BuiltinCall& call, char32_t unit);

inline constexpr Arity one_argument{1, 1, "1"};
inline constexpr Arity two_arguments{2, 2, "2"};
inline constexpr Arity three_arguments{3, 3, "3"};
inline constexpr Arity one_or_two_arguments{1, 2, "1 or 2"};
inline constexpr Arity two_or_three_arguments{2, 3, "2 or 3"};
inline constexpr Arity one_to_four_arguments{1, 4, "1 to 4"};

std::span<const Builtin> character_builtins();
std::span<const Builtin> conversion_builtins();
std::span<const Builtin> date_builtins();
std::span<const Builtin> inspection_builtins();
std::span<const Builtin> number_builtins();
std::span<const Builtin> search_builtins();
std::span<const Builtin> substring_builtins();

}  // namespace korvelin::vba
