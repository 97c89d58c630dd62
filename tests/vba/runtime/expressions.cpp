#include "vba/runtime/expressions.h"

#include <gtest/gtest.h>

#include "support/overloaded.h"
#include "support/text.h"
#include "vba/interpreter/run.h"
#include "vba/ir/compile.h"

namespace korvelin::vba {
namespace {

Fallible<Variant> evaluate(std::string_view expression, const Context& context) {
  const std::string text =
      concat({context.options, "\nFunction Probe()\n", context.statements, "\nProbe = ", expression, "\nEnd Function"});
  const ModuleSource sources[] = {{"M", text}};
  const Program program(compile_project(sources), load_library_types("", {}));
  return match(
      run_macro(program, {"M", "Probe"}, {.library = context.settings}, nullptr).outcome,
      [](const Completed& completed) -> Fallible<Variant> { return completed.value.value_or(Variant()); },
      [](const auto& error) -> Fallible<Variant> { return fail(error); });
}

}  // namespace

std::string shown(const Fallible<Variant>& result) {
  if (result) return (result->is_number() ? variant_type_name(*result) + " " : "") + result->describe();
  if (const VbaError* error = result.error().vba()) return "error " + std::to_string(error->number);
  return replace_all(describe_run_failure(*result.error().failure()), "language-feature-pending:", "pending");
}

void expect_values(std::initializer_list<Evaluation> evaluations, const Context& context) {
  for (const auto& [expression, expected] : evaluations) {
    EXPECT_EQ(shown(evaluate(expression, context)), expected) << expression;
  }
}

Context german_context() {
  return {.settings = {.locale = {.currency_symbol = u"€",
                                  .date_separator = u'.',
                                  .decimal_separator = u',',
                                  .thousands_separator = u'.',
                                  .zero_pad_month = true,
                                  .zero_pad_day = true,
                                  .clock_24_hours = true,
                                  .date_order = DateOrder::day_month_year,
                                  .currency_positive_pattern = 3,
                                  .currency_negative_pattern = 8}}};
}

}  // namespace korvelin::vba
