#include "vba/ir/compile.h"

#include <utility>

#include "vba/ir/module_lowering.h"
#include "vba/syntax/module_parser.h"
#include "vba/syntax/tokens/lexer.h"

namespace korvelin::vba {
namespace {

IrModule compile_within(std::string_view text, std::size_t& token_allowance) {
  if (auto lines = group_logical_lines(text, token_allowance)) return lower_module(parse_module(std::move(*lines)));
  IrModule refused;
  refused.diagnostics.push_back({.source = "", .message = "Module too large"});
  return refused;
}

}  // namespace

std::vector<CompiledModule> compile_project(std::span<const ModuleSource> sources) {
  std::vector<CompiledModule> modules;
  auto token_allowance = max_project_tokens;
  for (const auto& source : sources) {
    modules.push_back({std::string(source.name), compile_within(source.text, token_allowance), source.kind});
  }
  return modules;
}

IrModule compile_module(std::string_view text) {
  auto token_allowance = max_project_tokens;
  return compile_within(text, token_allowance);
}

}  // namespace korvelin::vba
