/*
 * Turns bytes into padded base64 and back. A vector loop, where the kernel has one, takes the
 * front of the input, and the table-driven `encode_group` and `decode_group` do the rest, with a
 * short last group filled up to full size. The encoders write into the caller's buffer without
 * checking its room, which must be four letters for every three bytes begun. Decoding checks the
 * length first, but looks for bad letters only once everything is decoded.
 */
#include "support/base64.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <vector>

#include "support/ascii.h"
#include "support/base64_blocks.h"
#include "support/utf.h"

namespace korvelin {
namespace {

// A letter's index is its six-bit value.
constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The two letters for every twelve bits.
constexpr auto letter_pairs = [] {
  std::array<std::array<char, 2>, 4096> table{};
  // Bits 1238 are 19 * 64 + 22, which gives "TW".
  for (std::size_t bits = 0; bits < table.size(); ++bits) table[bits] = {alphabet[bits >> 6], alphabet[bits & 63]};
  return table;
}();

// For each place in a group of four, every letter's bits where they belong in the three decoded bytes.
constexpr std::uint32_t not_a_letter = 0xFF000000;
constexpr auto letter_bits = [] {
  std::array<std::array<std::uint32_t, 256>, 4> tables{};
  for (std::size_t place = 0; place < tables.size(); ++place) {
    tables[place].fill(not_a_letter);
    for (std::uint32_t value = 0; value < alphabet.size(); ++value) {
      // The shift puts the four values side by side in the upper 24 bits, and the swap moves the
      // first decoded byte to the lowest place, where a little-endian copy takes it first. 'T' is
      // 19: 19 << 26 is 0x4C000000, swapped 0x0000004C. The top byte stays zero for every letter,
      // which leaves it free for `not_a_letter`.
      tables[place][static_cast<unsigned char>(alphabet[value])] = std::byteswap(value << (26 - 6 * place));
    }
  }
  return tables;
}();

void encode_group(const char* bytes, char* letters) {
  const auto byte = [&](int i) -> std::uint32_t { return static_cast<unsigned char>(bytes[i]); };
  // "Man" is 0x4D616E; its halves 0x4D6 and 0x16E give "TW" and "Fu".
  const std::uint32_t bits = byte(0) << 16 | byte(1) << 8 | byte(2);
  std::memcpy(letters, letter_pairs[bits >> 12].data(), 2);
  std::memcpy(letters + 2, letter_pairs[bits & 4095].data(), 2);
}

// Gives the group's bits, which include `not_a_letter` if it has a bad letter.
std::uint32_t decode_group(const char* letters, char* bytes) {
  const auto letter = [&](int i) { return letter_bits[i][static_cast<unsigned char>(letters[i])]; };
  const std::uint32_t bits = letter(0) | letter(1) | letter(2) | letter(3);
  // Three bytes are written even for a bad group, so the caller must check the bits before using
  // them.
  std::memcpy(bytes, &bits, 3);
  return bits;
}

// A vector loop takes what it can of `count` and gives how much that was.
using Loop = std::size_t (*)(const char* from, std::size_t count, char* to);

struct Loops {
  Loop encode = nullptr;
  Loop decode = nullptr;
};

Loops loops_of(Base64Kernel kernel) {
  switch (kernel) {
#if defined(__x86_64__)
    case Base64Kernel::sse4_1:
      return {base64_blocks::encode_sse4_1, base64_blocks::decode_sse4_1};
    case Base64Kernel::avx2:
      return {base64_blocks::encode_avx2, base64_blocks::decode_avx2};
#elif defined(__aarch64__)
    case Base64Kernel::neon:
      return {base64_blocks::encode_neon, base64_blocks::decode_neon};
#endif
    default:
      // Without loops, `run` takes nothing and the scalar code does all the work.
      return {};
  }
}

std::size_t run(Loop loop, std::string_view from, char* to) { return loop ? loop(from.data(), from.size(), to) : 0; }

std::vector<Base64Kernel> kernels_of_this_processor() {
  // The order matters: `fastest_kernel` takes the last entry. The scalar kernel keeps the list
  // from being empty.
  std::vector kernels{Base64Kernel::scalar};
#if defined(__x86_64__)
  if (__builtin_cpu_supports("sse4.1")) kernels.push_back(Base64Kernel::sse4_1);
  if (__builtin_cpu_supports("avx2")) kernels.push_back(Base64Kernel::avx2);
#elif defined(__aarch64__)
  kernels.push_back(Base64Kernel::neon);
#endif
  return kernels;
}

Base64Kernel fastest_kernel() {
  static const Base64Kernel fastest = base64_kernels().back();
  return fastest;
}

}  // namespace

std::span<const Base64Kernel> base64_kernels() {
  static const std::vector<Base64Kernel> kernels = kernels_of_this_processor();
  return kernels;
}

// `kernel` is not checked against the processor here, so it should be one that `base64_kernels`
// lists.
void base64_encode_to(char* letters, ByteView bytes, Base64Kernel kernel) {
  const std::size_t vectored = run(loops_of(kernel).encode, bytes, letters);
  bytes.remove_prefix(vectored);
  // This holds only if the loop took whole groups of three: 24 bytes make 32 letters.
  letters += vectored / 3 * 4;
  for (; bytes.size() >= 3; bytes.remove_prefix(3), letters += 4) encode_group(bytes.data(), letters);
  if (bytes.empty()) return;
  std::array<char, 3> last{};
  std::ranges::copy(bytes, last.begin());
  encode_group(last.data(), letters);
  // One byte leaves two letters and "==", two bytes leave three and "=". "M" is first encoded as
  // "TQAA", then becomes "TQ==".
  std::fill(letters + bytes.size() + 1, letters + 4, '=');
}

void base64_encode_to(char* letters, ByteView bytes) { base64_encode_to(letters, bytes, fastest_kernel()); }

// Gives the same letters as the joined pieces would. Of pieces of 4 and 5 bytes, the first leaves
// one byte over, the second completes that group with two, and its other three make the last.
void base64_encode_to(char* letters, std::span<const ByteView> pieces) {
  std::array<char, 3> group{};
  std::size_t grouped = 0;  // The bytes at the end of the pieces so far that make no whole group.
  for (ByteView piece : pieces) {
    if (grouped > 0) {
      const std::size_t taken = piece.copy(group.data() + grouped, group.size() - grouped);
      piece.remove_prefix(taken);
      grouped += taken;
      // The piece was too short to fill the group and is used up.
      if (grouped < group.size()) continue;
      encode_group(group.data(), letters);
      letters += 4;
    }
    // Only whole groups go out here, since padding may stand nowhere but at the end.
    const std::size_t whole = piece.size() - piece.size() % 3;
    base64_encode_to(letters, piece.substr(0, whole));
    letters += whole / 3 * 4;
    // Also sets `grouped` back to 0 when nothing is left over.
    grouped = piece.copy(group.data(), group.size(), whole);
  }
  base64_encode_to(letters, {group.data(), grouped});
}

std::string base64_encode(ByteView bytes) {
  std::string out;
  base64_encode_to(grow(out, base64_encoded_len(bytes.size())), bytes);
  return out;
}

Result<Bytes, std::string> base64_decode(std::string_view text, Base64Kernel kernel) {
  // For an empty text or one of only '=', the search gives `npos`, and adding 1 wraps it to 0.
  const std::string_view letters = text.substr(0, text.find_last_not_of('=') + 1);
  const std::size_t padding = text.size() - letters.size();
  // Past this check, the last group has two, three or four letters, never one.
  if (text.size() % 4 != 0 || padding > 2) {
    return fail(
        fmt::format("строка base64 длиной {} с добивкой {}: длина обязана делиться на 4", text.size(), padding));
  }

  Bytes out;
  // Room for whole groups, as the last one writes three bytes whatever its padding; the surplus is
  // cut off at the end.
  char* bytes = grow(out, text.size() / 4 * 3);
  const std::size_t vectored = run(loops_of(kernel).decode, letters, bytes);
  bytes += vectored / 4 * 3;
  // Covers only the letters that the vector loop left, so that loop must stop before a bad one.
  std::uint32_t seen = 0;
  std::string_view rest = letters.substr(vectored);
  for (; rest.size() >= 4; rest.remove_prefix(4), bytes += 3) seen |= decode_group(rest.data(), bytes);
  if (!rest.empty()) {
    // 'A' stands for zero bits: "TWE=" is decoded as "TWEA", and of its three bytes the last is
    // dropped, leaving "Ma".
    std::array last{'A', 'A', 'A', 'A'};
    std::ranges::copy(rest, last.begin());
    seen |= decode_group(last.data(), bytes);
  }
  if (seen & not_a_letter) {
    return fail(fmt::format("буква {} не из алфавита base64", letters.find_first_not_of(alphabet)));
  }
  out.resize(out.size() - padding);
  return out;
}

Result<Bytes, std::string> base64_decode(std::string_view text) { return base64_decode(text, fastest_kernel()); }

// Works from the length and the ending alone, without checking the letters. Non-ASCII text is
// counted in UTF-16 units.
std::uint64_t base64_decoded_len(std::string_view text) {
  const std::uint64_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  const std::uint64_t padded = (is_ascii(text) ? text.size() : utf16_length(text)) * 3 / 4;
  // The minimum keeps a lone "=" from wrapping below zero: 1 * 3 / 4 is 0, less than its padding
  // of 1.
  return padded - std::min(padded, padding);
}

}  // namespace korvelin
