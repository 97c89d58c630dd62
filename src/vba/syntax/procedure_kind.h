// The five kinds of procedure.
#pragma once

#include <cstdint>

namespace korvelin::vba {

enum class ProcedureKind : std::uint8_t { sub, function, property_get, property_let, property_set };

constexpr bool is_assigning(ProcedureKind kind) { return kind >= ProcedureKind::property_let; }

}  // namespace korvelin::vba
