// Base64 in NEON, which every 64-bit Arm processor has.
#include "support/base64_blocks.h"

#if defined(__aarch64__)

#include <arm_neon.h>

#include <array>
#include <cstdint>
#include <string_view>

namespace korvelin::base64_blocks {
namespace {

// A letter's position is its value, so `encode_neon` loads these 64 bytes as its lookup table, and
// `values` is the inverse.
constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The value of every byte below 128, and 0xFF for one outside the alphabet.
constexpr auto values = [] {
  std::array<std::uint8_t, 128> table{};
  table.fill(0xFF);
  for (std::size_t value = 0; value < alphabet.size(); ++value) table[alphabet[value]] = value;
  return table;
}();

// A byte's value; the high bit of `bad` is set for one outside the alphabet.
uint8x16_t value_of(uint8x16_t letter, const uint8x16x4_t& low, const uint8x16x4_t& high, uint8x16_t& bad) {
  // The first lookup gives 0 for bytes from 64 up, and the second replaces that where `letter -
  // 64` is within 0 to 63. For a letter below 64 the subtraction wraps to 192 or more, which keeps
  // the first result: "+" (43) stays 62.
  const uint8x16_t value = vqtbx4q_u8(vqtbl4q_u8(low, letter), high, vsubq_u8(letter, vdupq_n_u8(64)));
  // A byte from 128 up misses both tables and gets 0, so its own high bit has to be merged in as
  // well.
  bad = vorrq_u8(bad, vorrq_u8(value, letter));
  return value;
}

}  // namespace

std::size_t decode_neon(const char* letters, std::size_t count, char* bytes) {
  const uint8x16x4_t low = vld1q_u8_x4(values.data());
  const uint8x16x4_t high = vld1q_u8_x4(values.data() + 64);
  std::size_t done = 0;
  for (; done + 64 <= count; done += 64, bytes += 48) {
    uint8x16x4_t group = vld4q_u8(reinterpret_cast<const std::uint8_t*>(letters + done));
    uint8x16_t bad = vdupq_n_u8(0);
    for (uint8x16_t& letter : group.val) letter = value_of(letter, low, high, bad);
    // Leaving before the store hands the whole block to the plain code. "=" counts as bad here, so
    // padding ends the loop too.
    if (vmaxvq_u8(bad) >= 0x80) break;
    const auto& [a, b, c, d] = group.val;
    uint8x16x3_t out;
    // For "TWFu" the values 19, 22, 5, 46 give 76 | 1 = 77, 96 | 1 = 97 and 64 | 46 = 110, which
    // is "Man".
    out.val[0] = vorrq_u8(vshlq_n_u8(a, 2), vshrq_n_u8(b, 4));
    out.val[1] = vorrq_u8(vshlq_n_u8(b, 4), vshrq_n_u8(c, 2));
    out.val[2] = vorrq_u8(vshlq_n_u8(c, 6), d);
    vst3q_u8(reinterpret_cast<std::uint8_t*>(bytes), out);
  }
  return done;
}

std::size_t encode_neon(const char* bytes, std::size_t count, char* letters) {
  const uint8x16x4_t table = vld1q_u8_x4(reinterpret_cast<const std::uint8_t*>(alphabet.data()));
  std::size_t done = 0;
  for (; done + 48 <= count; done += 48, letters += 64) {
    const auto [a, b, c] = vld3q_u8(reinterpret_cast<const std::uint8_t*>(bytes + done)).val;
    const uint8x16_t six_bits = vdupq_n_u8(63);
    uint8x16x4_t out;
    out.val[0] = vshrq_n_u8(a, 2);
    // The shift leaves bits of `a` in the top two places; the mask clears them, so that the table
    // index stays below 64.
    out.val[1] = vandq_u8(vorrq_u8(vshlq_n_u8(a, 4), vshrq_n_u8(b, 4)), six_bits);
    out.val[2] = vandq_u8(vorrq_u8(vshlq_n_u8(b, 2), vshrq_n_u8(c, 6)), six_bits);
    out.val[3] = vandq_u8(c, six_bits);
    for (uint8x16_t& value : out.val) value = vqtbl4q_u8(table, value);
    vst4q_u8(reinterpret_cast<std::uint8_t*>(letters), out);
  }
  return done;
}

}  // namespace korvelin::base64_blocks

#endif
