// Paths that begin at a name which is no variable: Me, a module, an enumeration, a function, Debug, VBA, Application.
#pragma once

#include "vba/interpreter/paths/path.h"

namespace korvelin::vba {

Advance walk_named_root(Path& path);

}  // namespace korvelin::vba
