/*
 * Hashes ids into braced GUIDs and, for a list, hashes an id again with a counter while its GUID
 * is taken.
 */
#include "pptx/vocabulary/stable_guid.h"

#include <fmt/format.h>

#include "support/guid.h"
#include "support/hash.h"

namespace korvelin::pptx {

std::string stable_guid(std::string_view text) {
  if (is_braced_guid(text)) return std::string(text);
  const std::uint64_t hash = fnv1a(text);
  const auto bits = [hash](int lowest, int count) { return (hash >> lowest) & ((std::uint64_t{1} << count) - 1); };
  // The slices overlap, since 26 digits take 104 bits and the hash has 64; the fixed 4 and 8 mark
  // version and variant.
  return fmt::format("{{5EC7{:04X}-{:04X}-4{:03X}-8{:03X}-{:012X}}}", bits(48, 16), bits(32, 16), bits(20, 12),
                     bits(8, 12), bits(0, 48));
}

std::vector<std::string> distinct_guids(std::span<const std::string_view> ids) {
  StringSet taken;
  // Reserved before any is made, so that an early id cannot take the GUID of a later one.
  for (const std::string_view id : ids) {
    if (is_braced_guid(id)) taken.emplace(id);
  }
  std::vector<std::string> guids;
  for (const std::string_view id : ids) {
    std::string guid = stable_guid(id);
    for (int again = 1; !is_braced_guid(id) && taken.contains(guid); ++again) {
      guid = stable_guid(fmt::format("{} {}", id, again));
    }
    taken.insert(guid);
    guids.push_back(std::move(guid));
  }
  return guids;
}

}  // namespace korvelin::pptx
