// An error that keeps the whole project from running.
#pragma once

#include <cstdint>
#include <string>

namespace korvelin::vba {

struct CompileDiagnostic {
  std::string source;  // A short rendering of the offending construct.
  std::string message;
  std::string procedure{};  // Empty at module level.
  std::uint32_t line = 0;
  std::uint32_t column = 0;
};

}  // namespace korvelin::vba
