// The textual form of a GUID.
#pragma once

#include <algorithm>
#include <string_view>

#include "support/ascii.h"

namespace korvelin {

// Such as "{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}", with digits in either case.
constexpr bool is_braced_guid(std::string_view text) {
  constexpr std::string_view form = "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}";
  return std::ranges::equal(text, form,
                            [](char c, char wanted) { return wanted == 'x' ? is_hex_digit(c) : c == wanted; });
}

}  // namespace korvelin
