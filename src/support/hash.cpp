/*
 * Computes SHA-256 in one call, over input that is wholly in memory. `sha256_hex` first runs the
 * whole 64-byte blocks straight from the caller's bytes, then copies what is left into a padded
 * tail and runs that. Both passes go through `absorb`, which feeds `compress` block by block, and
 * both update the same `State`, so their order must stay as it is.
 */
#include "support/hash.h"

#include <fmt/core.h>

#include <array>
#include <bit>

namespace korvelin {
namespace {

// FIPS 180-4, section 6.2.
using State = std::array<std::uint32_t, 8>;
constexpr std::size_t block_size = 64;
constexpr State initial_state = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
constexpr std::array<std::uint32_t, 64> round_constants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// Reads just the first 64 bytes of `block`; `absorb` passes all that remains.
void compress(State& state, ByteView block) {
  using std::rotr;
  std::array<std::uint32_t, 64> words{};
  // The fallback to 0 is not reached from `absorb`, which stops when fewer than 64 bytes remain.
  for (std::size_t i = 0; i < 16; ++i) words[i] = read_be<std::uint32_t>(block, 4 * i).value_or(0);
  for (std::size_t i = 16; i < words.size(); ++i) {
    const std::uint32_t x = words[i - 15];
    const std::uint32_t y = words[i - 2];
    words[i] =
        words[i - 16] + (rotr(x, 7) ^ rotr(x, 18) ^ x >> 3) + words[i - 7] + (rotr(y, 17) ^ rotr(y, 19) ^ y >> 10);
  }

  State work = state;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const auto [a, b, c, d, e, f, g, h] = work;
    const std::uint32_t t1 =
        h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + round_constants[i] + words[i];
    const std::uint32_t t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
    work = {t1 + t2, a, b, c, d + t1, e, f, g};
  }
  for (std::size_t i = 0; i < state.size(); ++i) state[i] += work[i];
}

// Compresses every whole block and gives the bytes left over.
ByteView absorb(State& state, ByteView bytes) {
  for (; bytes.size() >= block_size; bytes.remove_prefix(block_size)) compress(state, bytes);
  return bytes;
}

}  // namespace

std::string sha256_hex(ByteView bytes) {
  State state = initial_state;
  Bytes tail(absorb(state, bytes));
  // The padding ends 8 bytes short of a whole block, which the length in bits then fills. With 3
  // bytes left over the tail is one block; with 60 the length no longer fits, and it becomes two.
  // Empty input still gives one block.
  tail.push_back('\x80');
  while ((tail.size() + sizeof(std::uint64_t)) % block_size != 0) tail.push_back('\0');
  append_be<std::uint64_t>(tail, bytes.size() * 8);
  absorb(state, tail);

  std::string digest;
  // The fixed width keeps leading zeros, without which the digest could be shorter than 64 digits.
  for (const std::uint32_t word : state) digest += fmt::format("{:08x}", word);
  return digest;
}

}  // namespace korvelin
