// The vb, mso, xl and rgb constants that every program can name, whatever its project references.
#pragma once

#include <optional>
#include <string_view>

#include "vba/runtime/values/variant.h"

namespace korvelin::vba {

std::optional<Variant> lookup_named_constant(std::string_view lower_name);

}  // namespace korvelin::vba
