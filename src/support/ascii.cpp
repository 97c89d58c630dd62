#include "support/ascii.h"

namespace korvelin {

bool is_ascii(std::string_view text) {
  // No early exit, so that the loop vectorises.
  unsigned char seen = 0;
  for (const char c : text) seen |= static_cast<unsigned char>(c);
  return seen < 0x80;
}

std::string ascii_lowercase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = to_ascii_lower(c);
  return out;
}

std::string ascii_uppercase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = to_ascii_upper(c);
  return out;
}

}  // namespace korvelin
