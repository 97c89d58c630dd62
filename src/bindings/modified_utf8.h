// The "modified UTF-8" of JNI: NUL takes two bytes, and each half of a surrogate pair takes three of its own.
#pragma once

#include <string>
#include <string_view>

namespace korvelin {

// Whatever is ill-formed, such as a lone surrogate, becomes U+FFFD.
std::string from_modified_utf8(std::string_view text);

std::string to_modified_utf8(std::string_view text);

}  // namespace korvelin
