// The doorway into the compiler. Compiling never fails: every problem travels inside the compiled module.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "vba/ir/module.h"

namespace korvelin::vba {

// The memory that compiling a project may take, which needs no grant: room for a megabyte of ordinary source.
inline constexpr std::size_t compile_allowance = std::size_t{64} << 20;

struct ModuleSource {
  std::string_view name;
  std::string_view text;  // UTF-8
  ModuleKind kind = ModuleKind::standard;
};

// The result keeps nothing of the sources. A module that the rest of `compile_allowance` cannot hold is refused: it
// is empty but for a diagnostic that says so.
std::vector<CompiledModule> compile_project(std::span<const ModuleSource> sources);

IrModule compile_module(std::string_view text);

}  // namespace korvelin::vba
