// Parses a whole module. It never fails: what it cannot accept is recorded by line and by statement.
#pragma once

#include <vector>

#include "vba/syntax/parsed_module.h"

namespace korvelin::vba {

ParsedModule parse_module(std::vector<LogicalLine> lines);

}  // namespace korvelin::vba
