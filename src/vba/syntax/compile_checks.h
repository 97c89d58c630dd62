// The few errors that VBA reports when it compiles a module, before any code runs.
#pragma once

#include <vector>

#include "vba/syntax/compile_diagnostic.h"
#include "vba/syntax/parsed_module.h"

namespace korvelin::vba {

// Ordered by line and column; empty when the module passes.
std::vector<CompileDiagnostic> check_compile_rules(const ParsedModule& module);

}  // namespace korvelin::vba
