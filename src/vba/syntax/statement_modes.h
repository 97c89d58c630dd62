// The variations of statements that the IR carries over from the syntax tree unchanged.
#pragma once

#include <cstdint>

namespace korvelin::vba {

enum class ProcedureKind : std::uint8_t { sub, function, property_get, property_let, property_set };

constexpr bool is_assigning(ProcedureKind kind) { return kind >= ProcedureKind::property_let; }

enum class OnErrorMode : std::uint8_t { go_to_handler, resume_next, disable };
enum class ResumeMode : std::uint8_t { retry, next, label };
enum class FileMode : std::uint8_t { output, append };

// The punctuation written after an item of `Print #`.
enum class PrintSeparator : std::uint8_t { semicolon, comma, none };

}  // namespace korvelin::vba
