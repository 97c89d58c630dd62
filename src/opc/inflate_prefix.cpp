#include "opc/inflate_prefix.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace korvelin::opc {
namespace {

constexpr unsigned longest_code = 15;
// The alphabets as the block headers can declare them.
constexpr std::size_t literal_length_symbols = 288;
constexpr std::size_t distance_symbols = 32;
constexpr std::size_t code_length_symbols = 19;
constexpr std::uint16_t end_of_block = 256;
constexpr std::uint16_t first_length = 257;

// The format leaves the last two symbols of each alphabet unused. The whole read takes them for the symbol before, and
// so does this, so that a prefix always begins what the whole part holds.
constexpr std::array<std::uint16_t, 31> length_bases{3,  4,   5,   6,   7,   8,   9,   10,  11, 13, 15,
                                                     17, 19,  23,  27,  31,  35,  43,  51,  59, 67, 83,
                                                     99, 115, 131, 163, 195, 227, 258, 258, 258};
constexpr std::array<std::uint8_t, 31> length_extra_bits{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2,
                                                         3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0, 0, 0};
constexpr std::array<std::uint16_t, 32> distance_bases{
    1,   2,   3,   4,   5,    7,    9,    13,   17,   25,   33,   49,    65,    97,    129,   193,
    257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577, 24577, 24577};
constexpr std::array<std::uint8_t, 32> distance_extra_bits{0, 0, 0, 0, 1, 1, 2,  2,  3,  3,  4,  4,  5,  5,  6,  6,
                                                           7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13, 13, 13};
// The order in which a dynamic block gives the lengths of the code that codes its other lengths.
constexpr std::array<std::uint8_t, code_length_symbols> code_length_order{16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                                          11, 4,  12, 3, 13, 2, 14, 1, 15};

// Reads bits from the low end of each byte up. Past the end it gives zeros and remembers that it was there.
class Bits {
 public:
  explicit Bits(ByteView bytes) : bytes_(bytes) {}

  std::uint32_t take(unsigned count) {
    std::uint32_t value = 0;
    for (unsigned bit = 0; bit < count; ++bit, ++position_) {
      if (position_ / 8 >= bytes_.size()) {
        overrun_ = true;
        return 0;
      }
      const auto byte = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[position_ / 8]));
      value |= ((byte >> (position_ % 8)) & 1) << bit;
    }
    return value;
  }

  // Skips to the next whole byte, and takes up to `count` bytes from there.
  ByteView take_bytes(std::size_t count) {
    const std::uint64_t start = (position_ + 7) / 8;
    const std::uint64_t available = bytes_.size() - std::min<std::uint64_t>(start, bytes_.size());
    overrun_ |= count > available;
    count = std::min<std::uint64_t>(count, available);
    position_ = (start + count) * 8;
    return bytes_.substr(std::min<std::uint64_t>(start, bytes_.size()), count);
  }

  bool overrun() const { return overrun_; }

 private:
  ByteView bytes_;
  std::uint64_t position_ = 0;  // In bits.
  bool overrun_ = false;
};

// A canonical Huffman code. As in the whole read, a code that leaves part of the code space unused has to be a single
// code of one bit, which either value of the bit stands for; an empty code reads as that for the first symbol.
class HuffmanCode {
 public:
  // Nothing when the lengths ask for more codes than there are, or leave room otherwise.
  static std::optional<HuffmanCode> of(std::span<const std::uint8_t> lengths) {
    HuffmanCode code;
    for (const std::uint8_t length : lengths) ++code.counts_[length];
    code.counts_[0] = 0;
    std::int32_t unused = 1;
    std::array<std::uint16_t, longest_code + 1> next{};
    for (unsigned length = 1; length <= longest_code; ++length) {
      unused = 2 * unused - code.counts_[length];
      if (unused < 0) return std::nullopt;
      next[length] = next[length - 1] + code.counts_[length - 1];
    }
    for (std::size_t symbol = 0; symbol < lengths.size(); ++symbol) {
      if (lengths[symbol] != 0) code.symbols_[next[lengths[symbol]]++] = static_cast<std::uint16_t>(symbol);
    }
    code.is_single_bit_ = (code.counts_[1] == 1 && unused == 1 << (longest_code - 1)) || unused == 1 << longest_code;
    if (unused > 0 && !code.is_single_bit_) return std::nullopt;
    return code;
  }

  // Codes of one length are consecutive numbers, and follow those of the length before, doubled.
  std::optional<std::uint16_t> decode(Bits& bits) const {
    if (is_single_bit_) {
      bits.take(1);
      return bits.overrun() ? std::nullopt : std::optional(symbols_[0]);
    }
    std::uint32_t value = 0;
    std::uint32_t first = 0;  // The first code of the current length.
    std::uint32_t index = 0;  // Of that code's symbol.
    for (unsigned length = 1; length <= longest_code; ++length) {
      value |= bits.take(1);
      if (bits.overrun()) return std::nullopt;
      if (value - first < counts_[length]) return symbols_[index + value - first];
      index += counts_[length];
      first = (first + counts_[length]) << 1;
      value <<= 1;
    }
    return std::nullopt;
  }

 private:
  std::array<std::uint16_t, longest_code + 1> counts_{};
  std::array<std::uint16_t, literal_length_symbols> symbols_{};
  bool is_single_bit_ = false;
};

struct BlockCodes {
  HuffmanCode literal_lengths;
  HuffmanCode distances;
};

const BlockCodes& fixed_codes() {
  static const BlockCodes codes = [] {
    std::array<std::uint8_t, literal_length_symbols> lengths{};
    std::fill(lengths.begin(), lengths.begin() + 144, 8);
    std::fill(lengths.begin() + 144, lengths.begin() + 256, 9);
    std::fill(lengths.begin() + 256, lengths.begin() + 280, 7);
    std::fill(lengths.begin() + 280, lengths.end(), 8);
    std::array<std::uint8_t, distance_symbols> distance_lengths{};
    distance_lengths.fill(5);
    return BlockCodes{*HuffmanCode::of(lengths), *HuffmanCode::of(distance_lengths)};
  }();
  return codes;
}

class Inflater {
 public:
  Inflater(ByteView deflated, std::size_t count) : bits_(deflated), count_(count) {}

  std::optional<Bytes> run() && {
    for (bool final = false; !final && !full();) {
      final = bits_.take(1) == 1;
      if (!block(bits_.take(2)) || bits_.overrun()) return std::nullopt;
    }
    return std::move(out_);
  }

 private:
  bool block(std::uint32_t type) {
    switch (type) {
      case 0:
        return stored_block();
      case 1:
        return compressed_block(fixed_codes());
      case 2:
        return dynamic_block();
      default:
        return false;
    }
  }

  bool full() const { return out_.size() >= count_; }
  std::size_t room() const { return count_ - out_.size(); }

  bool stored_block() {
    const ByteView sizes = bits_.take_bytes(4);
    if (bits_.overrun()) return false;
    const std::uint16_t size = read_le<std::uint16_t>(sizes, 0).value_or(0);
    if (static_cast<std::uint16_t>(~size) != read_le<std::uint16_t>(sizes, 2)) return false;
    out_.append(bits_.take_bytes(std::min<std::size_t>(size, room())));
    return !bits_.overrun();
  }

  bool dynamic_block() {
    const std::size_t literal_length_count = bits_.take(5) + first_length;
    const std::size_t distance_count = bits_.take(5) + 1;
    const std::size_t code_length_count = bits_.take(4) + 4;
    std::array<std::uint8_t, code_length_symbols> code_length_lengths{};
    for (std::size_t i = 0; i < code_length_count; ++i) {
      code_length_lengths[code_length_order[i]] = static_cast<std::uint8_t>(bits_.take(3));
    }
    const auto code_lengths = HuffmanCode::of(code_length_lengths);
    if (bits_.overrun() || !code_lengths) return false;

    // One sequence, which a run may carry from the literals and lengths over into the distances.
    std::array<std::uint8_t, literal_length_symbols + distance_symbols> lengths{};
    const std::size_t total = literal_length_count + distance_count;
    for (std::size_t at = 0; at < total;) {
      const auto symbol = code_lengths->decode(bits_);
      if (!symbol) return false;
      if (*symbol < 16) {
        lengths[at++] = static_cast<std::uint8_t>(*symbol);
        continue;
      }
      if (*symbol == 16 && at == 0) return false;
      const std::uint8_t repeated = *symbol == 16 ? lengths[at - 1] : 0;
      const std::size_t run = *symbol == 16   ? 3 + bits_.take(2)
                              : *symbol == 17 ? 3 + bits_.take(3)
                                              : 11 + bits_.take(7);
      // A run may reach past the last length; the whole read ignores the rest of it, and so does this.
      const std::size_t filled = std::min(run, total - at);
      std::fill_n(lengths.begin() + static_cast<std::ptrdiff_t>(at), filled, repeated);
      at += filled;
    }
    if (bits_.overrun() || lengths[end_of_block] == 0) return false;

    const std::span all(lengths);
    auto literal_lengths = HuffmanCode::of(all.first(literal_length_count));
    auto distances = HuffmanCode::of(all.subspan(literal_length_count, distance_count));
    if (!literal_lengths || !distances) return false;
    return compressed_block({*std::move(literal_lengths), *std::move(distances)});
  }

  bool compressed_block(const BlockCodes& codes) {
    while (!full()) {
      const auto symbol = codes.literal_lengths.decode(bits_);
      if (!symbol) return false;
      if (*symbol < end_of_block) {
        out_ += static_cast<char>(*symbol);
        continue;
      }
      if (*symbol == end_of_block) return true;
      const std::size_t length_symbol = *symbol - first_length;
      const std::size_t length = length_bases[length_symbol] + bits_.take(length_extra_bits[length_symbol]);
      const auto distance_symbol = codes.distances.decode(bits_);
      if (!distance_symbol) return false;
      const std::size_t distance = distance_bases[*distance_symbol] + bits_.take(distance_extra_bits[*distance_symbol]);
      if (bits_.overrun() || distance > out_.size()) return false;
      // The copy may overlap what it writes, so it goes a byte at a time.
      for (std::size_t i = std::min(length, room()); i > 0; --i) out_ += out_[out_.size() - distance];
    }
    return true;
  }

  Bits bits_;
  std::size_t count_;
  Bytes out_;
};

}  // namespace

std::optional<Bytes> inflate_prefix(ByteView deflated, std::size_t count) { return Inflater(deflated, count).run(); }

}  // namespace korvelin::opc
