// Puts the runtime library to the test through expressions of the language.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "vba/runtime/values/variant.h"

namespace korvelin::vba {

// A number with its type, as in "Long 5"; any other value in its diagnostic form; "error 13"; or the text
// of a failure, with "language-feature-pending:" shortened to "pending".
std::string shown(const Fallible<Variant>& result);

struct Evaluation {
  std::string_view expression;
  std::string_view shown;
};

struct Context {
  std::string_view options{};     // At the top of the module.
  std::string_view statements{};  // Run before the expression.
  LibrarySettings settings{};
};

void expect_values(std::initializer_list<Evaluation> evaluations, const Context& context = {});

// Dates as day.month.year, a decimal comma and the euro after the amount.
Context german_context();

}  // namespace korvelin::vba
