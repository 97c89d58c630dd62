// The limits on outside input that more than one layer observes. A limit of one format lives with its reader.
#pragma once

#include <cstddef>
#include <cstdint>

namespace korvelin::limits {

inline constexpr std::size_t mebibyte = std::size_t{1} << 20;

inline constexpr std::size_t json_depth = 127;
inline constexpr std::size_t xml_depth = 256;
inline constexpr std::size_t inflated_package_bytes = 512 * mebibyte;

// The largest integer that a host's script engine holds exactly.
inline constexpr std::int64_t safe_integer = (std::int64_t{1} << 53) - 1;

}  // namespace korvelin::limits
