// Lowers the body of a procedure into blocks.
#pragma once

#include <cstdint>

#include "vba/ir/procedure_builder.h"
#include "vba/syntax/parsed_module.h"

namespace korvelin::vba {

// A construct that is not translated stops the lowering there; the procedure fails only if a run gets that far.
void lower_body(const StmtList& body, const ParsedModule& module, std::int32_t option_base, ProcedureBuilder& builder);

// The code under which a statement that is unsupported, or is a syntax error, stops the lowering.
std::optional<std::string> unsupported_code(const Stmt& statement);

}  // namespace korvelin::vba
