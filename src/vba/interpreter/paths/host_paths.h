// Hands the rest of a path, which the program could not serve, to the host.
#pragma once

#include "vba/interpreter/paths/path.h"

namespace korvelin::vba {

// After the capability check. An assignment gives Empty.
Fallible<Variant> send_to_host(Path& path);

}  // namespace korvelin::vba
