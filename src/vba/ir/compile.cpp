#include "vba/ir/compile.h"

#include <fmt/format.h>

#include <utility>

#include "support/saturating.h"
#include "vba/ir/module_lowering.h"
#include "vba/syntax/module_parser.h"
#include "vba/syntax/tokens/lexer.h"

namespace korvelin::vba {
namespace {

// The most that compiling takes for a token and for a byte of source, measured on the shapes of code that take most
// (many short statements, deep calls, long names), with some room.
constexpr std::size_t bytes_per_token = 340;
constexpr std::size_t bytes_per_source_byte = 4;

IrModule refused_module() {
  IrModule refused;
  refused.refused = true;
  refused.diagnostics.push_back(
      {.source = "",
       .message = fmt::format("the project is too large to compile: its modules take more than the {} MiB that "
                              "compiling may use, about a megabyte of source",
                              compile_allowance >> 20)});
  return refused;
}

// Takes what the module costs off the allowance.
IrModule compile_within(std::string_view text, std::size_t& allowance) {
  const std::size_t text_cost = saturating_mul(text.size(), bytes_per_source_byte);
  if (text_cost > allowance) return refused_module();
  allowance -= text_cost;
  std::size_t tokens = allowance / bytes_per_token;
  auto lines = group_logical_lines(text, tokens);
  if (!lines) return refused_module();
  allowance = tokens * bytes_per_token + allowance % bytes_per_token;
  return lower_module(parse_module(std::move(*lines)));
}

}  // namespace

std::vector<CompiledModule> compile_project(std::span<const ModuleSource> sources) {
  std::vector<CompiledModule> modules;
  auto allowance = compile_allowance;
  for (const auto& source : sources) {
    modules.push_back({std::string(source.name), compile_within(source.text, allowance), source.kind});
  }
  return modules;
}

IrModule compile_module(std::string_view text) {
  auto allowance = compile_allowance;
  return compile_within(text, allowance);
}

}  // namespace korvelin::vba
