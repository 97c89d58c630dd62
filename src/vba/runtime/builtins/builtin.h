// The registry of the library's functions, apart from the clock and those that need the interpreter.
#pragma once

#include <cstdint>
#include <string_view>

#include "vba/runtime/values/variant.h"

namespace korvelin::vba {

class BuiltinCall;

enum class BuiltinFamily : std::uint8_t { general, date };

struct Arity {
  std::size_t least = 1;
  std::size_t most = 1;
  std::string_view text = "1";  // As an argument-count failure words it.
};

struct Builtin {
  std::string_view name;
  Arity arity;
  Fallible<Variant> (*body)(const BuiltinCall& call);
  BuiltinFamily family = BuiltinFamily::general;
};

// "left" for "left$", and so for every function that has a `$` form; any other name as it is.
std::string_view without_dollar(std::string_view lower_name);

// The function of a lower-case name or of its `$` form, or null. It lives as long as the process.
const Builtin* find_builtin(std::string_view lower_name);

// An argument that was left out is Missing. `mode` is the calling module's Option Compare.
Fallible<Variant> call_builtin(const Builtin& builtin, Arguments arguments, const LibrarySettings& settings,
                               CompareMode mode);

}  // namespace korvelin::vba
