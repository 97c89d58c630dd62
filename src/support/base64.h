// Base64 of RFC 4648, in which every binary payload of the protocol travels.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "support/bytes.h"
#include "support/result.h"

namespace korvelin {

// The plain code, which any processor runs and the vector loops must match byte for byte, and those loops.
enum class Base64Kernel : std::uint8_t { scalar, sse4_1, avx2, neon };

// Those that this processor has, the plain code first and the fastest last, which the functions below use.
std::span<const Base64Kernel> base64_kernels();

constexpr std::size_t base64_encoded_len(std::size_t byte_count) { return (byte_count + 2) / 3 * 4; }

// Writes `base64_encoded_len` letters.
void base64_encode_to(char* letters, ByteView bytes);
void base64_encode_to(char* letters, ByteView bytes, Base64Kernel kernel);
// As if the pieces were one run of bytes.
void base64_encode_to(char* letters, std::span<const ByteView> pieces);
std::string base64_encode(ByteView bytes);

// Strict: padded, and with nothing outside the alphabet.
Result<Bytes, std::string> base64_decode(std::string_view text);
Result<Bytes, std::string> base64_decode(std::string_view text, Base64Kernel kernel);

// Exact for text that decodes, so that an oversized payload can be refused unread.
std::uint64_t base64_decoded_len(std::string_view text);

}  // namespace korvelin
