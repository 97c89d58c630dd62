// The vector loops of base64, which take whole blocks and leave the rest, and any bad letter, to the plain code.
#pragma once

#include <cstddef>

namespace korvelin::base64_blocks {

// Each gives how many letters it decoded, a multiple of 4, stopping before the block that holds a bad letter. It may
// write past what it decoded, but never past the bytes that `count` letters make.
std::size_t decode_sse4_1(const char* letters, std::size_t count, char* bytes);
std::size_t decode_avx2(const char* letters, std::size_t count, char* bytes);
std::size_t decode_neon(const char* letters, std::size_t count, char* bytes);

// Each gives how many bytes it encoded, a multiple of 3, and reads no byte past `count`.
std::size_t encode_sse4_1(const char* bytes, std::size_t count, char* letters);
std::size_t encode_avx2(const char* bytes, std::size_t count, char* letters);
std::size_t encode_neon(const char* bytes, std::size_t count, char* letters);

}  // namespace korvelin::base64_blocks
