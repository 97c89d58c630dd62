/*
 * Reads a run's settings from the environment, with defaults for missing or unparsable values, and
 * decides by a seeded hash of a request's text whether a later step follows it.
 */
#include "operations/consistency/settings.h"

#include <cstdlib>

namespace korvelin::test {

std::optional<std::string> setting(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? std::optional<std::string>(value) : std::nullopt;
}

unsigned later_share() {
  constexpr unsigned share = 10;
  const auto set = setting("KORVELIN_CONSISTENCY_SHARE");
  return set ? std::min(100u, parse_integer<unsigned>(*set).value_or(share)) : share;
}

std::uint64_t later_seed() {
  const auto set = setting("KORVELIN_CONSISTENCY_SEED");
  return set ? parse_integer<std::uint64_t>(*set).value_or(1) : 1;
}

bool follows_later(const std::string& text, unsigned share, std::uint64_t seed) {
  constexpr std::uint64_t prime = 1099511628211u;
  std::uint64_t hash = 14695981039346656037u ^ seed;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * prime;
  hash ^= hash >> 33;
  hash *= 0xff51afd7ed558ccdu;
  hash ^= hash >> 33;
  // The remainder is 0 to 99, so share 0 picks none, 100 picks all, and a larger share keeps what
  // a smaller one picked.
  return hash % 100 < share;
}

}  // namespace korvelin::test
