// Len and LenB of a record.
#pragma once

#include <cstdint>
#include <optional>

#include "vba/interpreter/program/type_registry.h"

namespace korvelin::vba {

// In bytes, without padding. None when a field has no fixed size.
std::optional<std::int32_t> record_size(const TypeRegistry& types, const VbaRecord& record);

}  // namespace korvelin::vba
