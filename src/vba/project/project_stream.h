// The PROJECT stream, the only place that says what kind each module is.
#pragma once

#include <string_view>

#include "support/hash.h"
#include "vba/ir/module_kind.h"

namespace korvelin::vba {

// By upper-case module name. Lines count in whatever section they stand, and of two for one name the later wins.
StringMap<ModuleKind> read_module_kinds(std::string_view text);

}  // namespace korvelin::vba
