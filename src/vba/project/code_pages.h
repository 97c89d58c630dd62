// Turns the texts of a project into UTF-8, as the WHATWG Encoding Standard decodes them.
#pragma once

#include <cstdint>
#include <string>

#include "vba/project/error.h"

namespace korvelin::vba {

// Fails for an unknown code page and for any malformed sequence. A byte-order mark is a character like any other.
ProjectResult<std::string> decode_mbcs(NamedBytes text, std::uint16_t code_page);

// Fails for an odd length only: a surrogate without its partner becomes U+FFFD.
ProjectResult<std::string> decode_utf16le(NamedBytes text);

std::string without_byte_order_marks(std::string_view text);

}  // namespace korvelin::vba
