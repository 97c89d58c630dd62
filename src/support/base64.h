// Base64 of RFC 4648, in which every binary payload of the protocol travels.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "support/bytes.h"
#include "support/result.h"

namespace korvelin {

constexpr std::size_t base64_encoded_len(std::size_t byte_count) { return (byte_count + 2) / 3 * 4; }

// Writes `base64_encoded_len` letters.
void base64_encode_to(char* letters, ByteView bytes);
std::string base64_encode(ByteView bytes);

// Strict: padded, and with nothing outside the alphabet.
Result<Bytes, std::string> base64_decode(std::string_view text);

// Exact for text that decodes, so that an oversized payload can be refused unread.
std::uint64_t base64_decoded_len(std::string_view text);

}  // namespace korvelin
