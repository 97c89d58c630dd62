// What a module of a project is for.
#pragma once

#include <cstdint>

namespace korvelin::vba {

enum class ModuleKind : std::uint8_t { standard, document, class_module, form };

}  // namespace korvelin::vba
