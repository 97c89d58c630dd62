// The doorway into the compiler. Compiling never fails: every problem travels inside the compiled module.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "vba/ir/module.h"

namespace korvelin::vba {

// Compiling needs no grant and takes up to 300 bytes a token. This is room for some 100,000 lines of code.
inline constexpr std::size_t max_project_tokens = 1'000'000;

struct ModuleSource {
  std::string_view name;
  std::string_view text;  // UTF-8
  ModuleKind kind = ModuleKind::standard;
};

// The result keeps nothing of the sources. A module past `max_project_tokens` is empty but for a diagnostic.
std::vector<CompiledModule> compile_project(std::span<const ModuleSource> sources);

IrModule compile_module(std::string_view text);

}  // namespace korvelin::vba
