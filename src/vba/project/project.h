// Reads the modules of a VBA project from the compound file that holds it ([MS-OVBA]).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "vba/ir/module_kind.h"
#include "vba/project/error.h"

namespace korvelin::vba {

struct VbaModule {
  std::string name{};
  std::string source{};                    // Empty when it is no text in the project's code page.
  ModuleKind kind = ModuleKind::standard;  // Also of a module that the project does not declare.

  bool operator==(const VbaModule&) const = default;
};

struct VbaProject {
  std::string name{};                // Empty when the project gives none.
  std::vector<VbaModule> modules{};  // In the byte order of their names.
  std::vector<std::string> references{};
};

// `source_name` stands for the file in error texts. One bad module makes the whole project unreadable.
ProjectResult<VbaProject> read_vba_project(ByteView bytes, std::string_view source_name);

}  // namespace korvelin::vba
