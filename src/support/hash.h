// The hashes whose values reach files and hosts, and hash containers that are searched by `std::string_view`.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "support/bytes.h"

namespace korvelin {

inline constexpr std::uint64_t fnv_offset_basis = 0xcbf29ce484222325;

// 64-bit FNV-1a; passing an earlier result as `hash` continues it.
constexpr std::uint64_t fnv1a(ByteView bytes, std::uint64_t hash = fnv_offset_basis) {
  for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
  return hash;
}

// SHA-256 as 64 lower-case hexadecimal digits.
std::string sha256_hex(ByteView bytes);

struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

template <class T>
using StringMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;
using StringSet = std::unordered_set<std::string, StringHash, std::equal_to<>>;

// The value that a map holds under `key`, or null.
template <class Map, class Key>
auto* find_value(Map& map, const Key& key) {
  const auto entry = map.find(key);
  return entry == map.end() ? nullptr : &entry->second;
}

}  // namespace korvelin
