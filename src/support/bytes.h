// Binary data, and bounds-checked reading of the integers in it.
#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace korvelin {

// Bytes live in strings, so that a part can be handed to a text reader as it is.
using Bytes = std::string;
using ByteView = std::string_view;

// The `size` bytes at `offset`, when all of them are there.
constexpr std::optional<ByteView> slice(ByteView bytes, std::uint64_t offset, std::uint64_t size) {
  if (offset > bytes.size() || size > bytes.size() - offset) return std::nullopt;
  return bytes.substr(offset, size);
}

constexpr bool has_tag(ByteView bytes, std::uint64_t offset, ByteView tag) {
  return slice(bytes, offset, tag.size()) == tag;
}

static_assert(std::endian::native == std::endian::little);

template <std::integral T>
std::optional<T> read_le(ByteView bytes, std::uint64_t offset) {
  const auto field = slice(bytes, offset, sizeof(T));
  if (!field) return std::nullopt;
  T value{};
  std::memcpy(&value, field->data(), sizeof value);
  return value;
}

template <std::integral T>
std::optional<T> read_be(ByteView bytes, std::uint64_t offset) {
  const auto value = read_le<T>(bytes, offset);
  return value ? std::optional(std::byteswap(*value)) : std::nullopt;
}

template <std::integral T>
void append_le(Bytes& out, T value) {
  out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <std::integral T>
void append_be(Bytes& out, T value) {
  append_le(out, std::byteswap(value));
}

// Makes room for `count` more bytes, which the caller must fill, and gives their address.
inline char* grow(Bytes& out, std::size_t count) {
  const std::size_t size = out.size() + count;
  out.resize_and_overwrite(size, [size](char*, std::size_t) { return size; });
  return out.data() + size - count;
}

}  // namespace korvelin
