#include "opc/inflate_prefix.h"

#include <gmock/gmock.h>
#include <libdeflate.h>
#include <zlib.h>

#include <memory>
#include <random>
#include <set>
#include <vector>

namespace korvelin::opc {
namespace {

Bytes deflate_with_libdeflate(ByteView contents, int level) {
  const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
      libdeflate_alloc_compressor(level), libdeflate_free_compressor);
  Bytes output(libdeflate_deflate_compress_bound(compressor.get(), contents.size()), '\0');
  output.resize(
      libdeflate_deflate_compress(compressor.get(), contents.data(), contents.size(), output.data(), output.size()));
  return output;
}

Bytes inflate_with_libdeflate(ByteView deflated, std::size_t size) {
  const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> decompressor(
      libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
  Bytes output(size, '\0');
  std::size_t inflated = 0;
  EXPECT_EQ(libdeflate_deflate_decompress(decompressor.get(), deflated.data(), deflated.size(), output.data(),
                                          output.size(), &inflated),
            LIBDEFLATE_SUCCESS);
  output.resize(inflated);
  return output;
}

// Fixed codes, and blocks of several kinds in one stream, which a flush between chunks gives.
Bytes deflate_with_zlib(ByteView contents, int strategy, std::size_t chunk) {
  Bytes output(2 * contents.size() + 1024, '\0');
  z_stream stream{.next_out = reinterpret_cast<Bytef*>(output.data()), .avail_out = static_cast<uInt>(output.size())};
  deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, strategy);
  for (std::size_t at = 0; at == 0 || at < contents.size(); at += chunk) {
    const ByteView piece = contents.substr(at, chunk);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.data()));
    stream.avail_in = static_cast<uInt>(piece.size());
    deflate(&stream, at + chunk >= contents.size() ? Z_FINISH : Z_SYNC_FLUSH);
  }
  deflateEnd(&stream);
  return output.substr(0, stream.total_out);
}

Bytes random_bytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  Bytes bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

// Sentences that recur at distances near and far, so matches reach back across the window.
Bytes prose(std::size_t size) {
  std::mt19937 random(7);
  constexpr std::string_view words[] = {"slide ", "title ", "the ", "picture ", "of ", "a ", "deck ", "\n"};
  Bytes text;
  while (text.size() < size) text += words[random() % std::size(words)];
  return text.substr(0, size);
}

// Lengths on each side of the limits of a match, a block and the window.
std::vector<std::size_t> prefix_lengths(std::size_t size) {
  std::vector<std::size_t> lengths{0, 1, 2, 3, 24, 257, 258, 259, 1000, 32'768, 65'535, 65'536, 100'000};
  std::erase_if(lengths, [&](std::size_t length) { return length > size; });
  for (const std::size_t near_end : {size - std::min<std::size_t>(size, 1), size, size + 1, size + 1000})
    lengths.push_back(near_end);
  return lengths;
}

TEST(InflatePrefix, GivesWhatAWholeInflateGivesCutShort) {
  const std::vector<std::pair<std::string_view, Bytes>> inputs{
      {"empty", ""},
      {"one byte", "x"},
      {"short text", "hello, hello, hello"},
      {"noise", random_bytes(70'000, 1)},
      {"prose", prose(150'000)},
      {"runs", Bytes(70'000, 'a') + Bytes(300, 'b') + Bytes(70'000, 'a')},
      {"noise and runs", random_bytes(3'000, 2) + Bytes(5'000, '\0') + random_bytes(3'000, 2)},
  };
  std::set<int> first_block_types;
  for (const auto& [name, input] : inputs) {
    std::vector<Bytes> streams;
    for (int level = 0; level <= 12; ++level) streams.push_back(deflate_with_libdeflate(input, level));
    streams.push_back(deflate_with_zlib(input, Z_FIXED, 1 << 20));
    streams.push_back(deflate_with_zlib(input, Z_DEFAULT_STRATEGY, 20'000));
    for (std::size_t index = 0; index < streams.size(); ++index) {
      const Bytes& stream = streams[index];
      const Bytes whole = inflate_with_libdeflate(stream, input.size());
      if (!stream.empty()) first_block_types.insert(static_cast<unsigned char>(stream[0]) >> 1 & 3);
      for (const std::size_t length : prefix_lengths(input.size())) {
        const auto prefix = inflate_prefix(stream, length);
        ASSERT_TRUE(prefix) << name << ", stream " << index << ", " << length << " bytes";
        ASSERT_EQ(*prefix, whole.substr(0, length)) << name << ", stream " << index << ", " << length << " bytes";
      }
    }
  }
  EXPECT_EQ(first_block_types, (std::set{0, 1, 2}));
}

TEST(InflatePrefix, ReadsNoFurtherThanThePrefixNeeds) {
  const Bytes input = prose(50'000);
  const Bytes stream = deflate_with_libdeflate(input, 6);
  const Bytes head = stream.substr(0, stream.size() / 2);
  EXPECT_EQ(inflate_prefix(head, 100), input.substr(0, 100));
  EXPECT_FALSE(inflate_prefix(head, input.size()));
}

// Writes a stream bit by bit: fields from their low bit up, Huffman codes from their high bit down.
class BitWriter {
 public:
  BitWriter& field(std::uint32_t value, unsigned count) {
    for (unsigned bit = 0; bit < count; ++bit) push(value >> bit & 1);
    return *this;
  }
  BitWriter& code(std::uint32_t value, unsigned length) {
    for (unsigned bit = length; bit-- > 0;) push(value >> bit & 1);
    return *this;
  }
  // Lengths in the code-length code of `zeros_and_ones` below.
  BitWriter& zeros(std::uint32_t count) { return code(0, 1).field(count - 11, 7); }
  BitWriter& one() { return code(2, 2); }
  BitWriter& repeat(std::uint32_t count) { return code(3, 2).field(count - 3, 2); }
  Bytes bytes() const { return bytes_; }

 private:
  void push(std::uint32_t bit) {
    if (count_ % 8 == 0) bytes_ += '\0';
    bytes_.back() = static_cast<char>(bytes_.back() | bit << (count_ % 8));
    ++count_;
  }

  Bytes bytes_;
  std::size_t count_ = 0;
};

BitWriter final_block(std::uint32_t type) { return std::move(BitWriter().field(1, 1).field(type, 2)); }

// Its header, which the contents follow byte by byte.
Bytes stored_block(std::uint16_t size, std::uint16_t check) {
  Bytes header = final_block(0).bytes();
  append_le(header, size);
  append_le(header, check);
  return header;
}

// The lengths of the code-length code come in the order that the format sends them.
BitWriter dynamic_block(std::uint32_t literal_lengths, std::uint32_t distances,
                        const std::vector<std::uint32_t>& code_length_lengths) {
  BitWriter bits = final_block(2);
  bits.field(literal_lengths - 257, 5).field(distances - 1, 5).field(code_length_lengths.size() - 4, 4);
  for (const std::uint32_t length : code_length_lengths) bits.field(length, 3);
  return bits;
}

// Codes 18 (a run of zeros) as 0, the length 1 as 10, and 16 (a repeat of the last length) as 11. With 257 literals
// and lengths and one distance, each of the streams below would be a whole block if it were let through.
const std::vector<std::uint32_t> zeros_and_ones{2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2};

TEST(InflatePrefix, RefusesMalformedStreams) {
  const std::vector<std::pair<std::string_view, Bytes>> cases{
      {"nothing", ""},
      {"a reserved block type", final_block(3).bytes()},
      {"a stored block's length unconfirmed", stored_block(5, 5) + "abcde"},
      {"a stored block cut short", stored_block(5, 0xFFFA) + "abc"},
      {"a block that never ends", final_block(1).code(0x30 + 'a', 8).bytes()},
      {"a match before anything", final_block(1).code(1, 7).code(0, 5).bytes()},
      {"a match too far back", final_block(1).code(0x30 + 'a', 8).code(1, 7).code(1, 5).bytes()},
      {"too many code-length codes of one length", dynamic_block(257, 1, {1, 1, 1, 0}).bytes()},
      {"too many literal codes of one length", dynamic_block(257, 1, zeros_and_ones)
                                                   .zeros(97)
                                                   .one()
                                                   .one()
                                                   .zeros(138)
                                                   .zeros(19)
                                                   .one()
                                                   .one()
                                                   .code(0, 10)
                                                   .bytes()},
      // 18 as 10, and 1 as 0, which leaves 11 unused.
      {"a code with room to spare", dynamic_block(257, 1, {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1})
                                        .code(2, 2)
                                        .field(127, 7)
                                        .code(2, 2)
                                        .field(107, 7)
                                        .code(0, 1)
                                        .code(0, 1)
                                        .code(0, 1)
                                        .bytes()},
      {"a repeat of nothing",
       dynamic_block(257, 1, zeros_and_ones).repeat(3).zeros(138).zeros(115).one().one().code(0, 1).bytes()},
      {"no end of block",
       dynamic_block(257, 1, zeros_and_ones).zeros(97).one().zeros(138).zeros(22).code(0, 10).bytes()},
  };
  for (const auto& [name, stream] : cases) EXPECT_FALSE(inflate_prefix(stream, 10)) << name;
  // A single distance of one bit is read from either value of the bit, and no distance at all as a single distance of
  // 1. Here 18 is 0, 1 is 10 and 2 is 11; then 'a' is 0, the end of the block 10 and the match of three 11.
  const auto one_match = [](bool has_distance) {
    BitWriter lengths = dynamic_block(258, 1, {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2});
    lengths.code(0, 1).field(86, 7).code(2, 2).code(0, 1).field(127, 7).code(0, 1).field(9, 7).code(3, 2).code(3, 2);
    (has_distance ? lengths.code(2, 2) : lengths.code(0, 1).field(0, 7)).code(0, 1).code(3, 2).code(1, 1).code(2, 2);
    return lengths.bytes();
  };
  for (const bool has_distance : {true, false}) {
    EXPECT_EQ(inflate_with_libdeflate(one_match(has_distance), 10), "aaaa");
    EXPECT_EQ(inflate_prefix(one_match(has_distance), 10), "aaaa");
  }
  // A run of lengths past the last one is cut short, as a whole inflate cuts it.
  const Bytes long_run = dynamic_block(257, 1, zeros_and_ones).zeros(138).zeros(118).one().repeat(6).code(0, 1).bytes();
  EXPECT_EQ(inflate_with_libdeflate(long_run, 1), "");
  EXPECT_EQ(inflate_prefix(long_run, 10), "");
  // The symbols that the format leaves unused read as a whole inflate reads them, after a block that they reach into.
  Bytes unused_symbols = BitWriter().field(0, 3).bytes();
  append_le(unused_symbols, std::uint16_t{30'000});
  append_le(unused_symbols, static_cast<std::uint16_t>(~30'000));
  BitWriter matches = final_block(1).code(0xC6, 8).code(30, 5).field(5, 13);  // 286 and 30
  matches.code(0xC7, 8).code(31, 5).field(9, 13).code(0, 7);                  // 287 and 31, and the end
  unused_symbols += random_bytes(30'000, 3) + matches.bytes();
  const Bytes whole = inflate_with_libdeflate(unused_symbols, 40'000);
  EXPECT_EQ(whole.size(), 30'000 + 2 * 258);
  EXPECT_EQ(inflate_prefix(unused_symbols, whole.size()), whole);
  // What lies beyond the prefix is not looked at.
  EXPECT_EQ(inflate_prefix(stored_block(5, 0xFFFA) + "abc", 3), "abc");
  // A stream that is cut short after its first match is read no further than the match.
  EXPECT_EQ(inflate_prefix(final_block(1).code(0x30 + 'a', 8).code(1, 7).code(0, 5).bytes(), 4), "aaaa");
  EXPECT_EQ(inflate_prefix("", 0), "");
  for (unsigned seed = 0; seed < 2000; ++seed) {
    const auto noise = inflate_prefix(random_bytes(seed % 300, seed), 1000);
    EXPECT_LE(noise.value_or("").size(), 1000U);
  }
}

}  // namespace
}  // namespace korvelin::opc
