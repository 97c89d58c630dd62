#include "pptx/vocabulary/stable_guid.h"

#include <fmt/format.h>

#include "support/guid.h"
#include "support/hash.h"

namespace korvelin::pptx {

std::string stable_guid(std::string_view text) {
  if (is_braced_guid(text)) return std::string(text);
  const std::uint64_t hash = fnv1a(text);
  const auto bits = [hash](int lowest, int count) { return (hash >> lowest) & ((std::uint64_t{1} << count) - 1); };
  return fmt::format("{{5EC7{:04X}-{:04X}-4{:03X}-8{:03X}-{:012X}}}", bits(48, 16), bits(32, 16), bits(20, 12),
                     bits(8, 12), bits(0, 48));
}

}  // namespace korvelin::pptx
