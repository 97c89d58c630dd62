// Turns the namespaces and relationship types of a Strict package into the transitional ones that the engine reads.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvelin::opc {

// The rewritten text; nothing when the bytes are not XML or need no change. Only attribute values are rewritten, and
// never a relationship's target.
std::optional<std::string> rewrite_strict(std::string_view part);

}  // namespace korvelin::opc
