// Turns a parsed module into the automation IR.
#pragma once

#include "vba/ir/module.h"
#include "vba/syntax/parsed_module.h"

namespace korvelin::vba {

// Never fails. A declaration whose type or value does not resolve is dropped.
IrModule lower_module(const ParsedModule& parsed);

}  // namespace korvelin::vba
