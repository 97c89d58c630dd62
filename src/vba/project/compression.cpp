/*
 * Expands a compressed container into plain bytes within an allowance. After the signature byte,
 * Decompressor walks the chunks: each header gives a size and says whether the data is stored or
 * packed. Packed data goes through expand_chunk, and its copy tokens through copy. All of it lands
 * in one output, but a copy reaches back only to the start of its own chunk. A malformed header or
 * token, or too much output, ends the run without a partial result.
 */
#include "vba/project/compression.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>

namespace korvelin::vba {
namespace {

constexpr char container_signature = 0x01;

constexpr unsigned chunk_size_mask = 0x0FFF;
constexpr unsigned chunk_signature_shift = 12;
constexpr unsigned chunk_signature_mask = 0b111;
constexpr unsigned chunk_signature = 0b011;
constexpr unsigned chunk_compressed_flag = 0x8000;

constexpr unsigned tokens_per_flag_byte = 8;

struct Copy {
  std::uint64_t offset;
  std::uint64_t length;
};

// The offset gets as many of the token's bits as it takes to reach the start of the chunk. A chunk that outgrows the
// standard's 4096 bytes is read all the same, and past 64 KiB the width of the length wraps around.
Copy unpack_copy_token(std::uint64_t token, std::size_t produced) {
  constexpr unsigned token_bits = 16;
  constexpr unsigned least_offset_bits = 4;
  constexpr std::uint64_t least_length = 3;
  const auto offset_bits = static_cast<unsigned>(std::bit_width(std::max<std::size_t>(produced, 1) - 1));
  // With 20 bytes produced, 19 takes 5 bits, so 11 are left for the length: token 0x1002 gives
  // offset 2 + 1 = 3 and length 2 + 3 = 5. The remainder keeps the shifts below 64 when the
  // subtraction wraps.
  const unsigned length_bits = (token_bits - std::max(offset_bits, least_offset_bits)) % 64;
  return {(token >> length_bits) + 1, (token & ((std::uint64_t{1} << length_bits) - 1)) + least_length};
}

class Decompressor {
 public:
  Decompressor(NamedBytes container, std::size_t allowance) : container_(container), allowance_(allowance) {}

  ProjectResult<Bytes> run() && {
    if (!container_.bytes.starts_with(container_signature)) {
      return container_.malformed("compressed container is missing 0x01 signature byte");
    }
    for (std::size_t at = 1; at < container_.bytes.size();) {
      const unsigned header = TRY(container_.read_at<std::uint16_t>(at));
      at += sizeof(std::uint16_t);
      const unsigned signature = (header >> chunk_signature_shift) & chunk_signature_mask;
      if (signature != chunk_signature) {
        return container_.malformed(fmt::format("invalid compressed chunk signature {:b}", signature));
      }
      // The header stores the size less one, so 0 stands for 1 byte and 0x0FFF for 4096, and a
      // chunk is never empty.
      const ByteView data = TRY(container_.read_bytes_at(at, (header & chunk_size_mask) + 1));
      at += data.size();
      if (header & chunk_compressed_flag) {
        TRY(expand_chunk(data));
      } else {
        output_ += data;
      }
      TRY(check_size());
    }
    return std::move(output_);
  }

 private:
  ProjectResult<void> check_size() const {
    if (output_.size() <= allowance_) return {};
    return container_.malformed(
        fmt::format("the project decompresses to more than {} bytes", max_decompressed_project_bytes));
  }

  ProjectResult<void> expand_chunk(ByteView data) {
    const std::size_t chunk_start = output_.size();
    for (std::size_t at = 0; at < data.size();) {
      const auto flags = static_cast<unsigned char>(data[at++]);
      for (unsigned bit = 0; bit < tokens_per_flag_byte && at < data.size(); ++bit) {
        if (((flags >> bit) & 1U) == 0) {
          output_ += data[at++];
          continue;
        }
        const auto token = read_le<std::uint16_t>(data, at);
        if (!token) return container_.malformed("truncated copy token in compressed chunk");
        at += sizeof *token;
        TRY(copy(*token, output_.size() - chunk_start));
      }
    }
    return {};
  }

  // Byte by byte, since a copy may run into what it has just written.
  ProjectResult<void> copy(std::uint16_t token, std::size_t produced) {
    const auto [offset, length] = unpack_copy_token(token, produced);
    // The offset is at least 1, so a copy token at the very start of a chunk fails here.
    if (offset > produced) {
      return container_.malformed(
          fmt::format("copy token offset {} exceeds decompressed chunk position {}", offset, produced));
    }
    char* target = grow(output_, length);
    for (const char* const end = target + length; target != end; ++target) *target = *(target - offset);
    // One token can add thousands of bytes, so the limit is checked after each copy and not just
    // after each chunk.
    return check_size();
  }

  NamedBytes container_;
  std::size_t allowance_;
  Bytes output_;
};

}  // namespace

ProjectResult<Bytes> decompress_container(NamedBytes container, std::size_t& allowance) {
  Bytes bytes = TRY(Decompressor(container, allowance).run());
  // Cannot wrap, since the run fails once its output exceeds the allowance. On failure the
  // allowance stays as it was.
  allowance -= bytes.size();
  return bytes;
}

}  // namespace korvelin::vba
