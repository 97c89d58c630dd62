#include "vba/project/code_pages.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

#include "support/names.h"
#include "support/text.h"
#include "support/utf.h"

namespace korvelin::vba {
namespace {

namespace indexes {

// Four-byte sequences from `pointer` on stand for consecutive code points.
struct Range {
  unsigned pointer;
  char32_t code_point;
};

#include "data/code_pages.inc"

}  // namespace indexes

// None for a malformed sequence.
using Character = std::optional<char32_t>;
using Decoded = std::optional<std::string>;

constexpr unsigned first_non_ascii = 0x80;
constexpr char32_t halfwidth_katakana = 0xFF61;
constexpr unsigned jis_row_length = 94;

class ByteReader {
 public:
  explicit ByteReader(ByteView bytes) : rest_(bytes) {}

  bool at_end() const { return rest_.empty(); }

  // Takes the next byte if it lies in the range, and answers its place in it.
  std::optional<unsigned> take(unsigned first, unsigned last) {
    if (at_end()) return std::nullopt;
    const unsigned byte = static_cast<unsigned char>(rest_.front());
    if (byte < first || byte > last) return std::nullopt;
    rest_.remove_prefix(1);
    return byte - first;
  }

  // The same for a range that has a gap; places go on counting after it.
  std::optional<unsigned> take(unsigned first, unsigned last, unsigned resumed, unsigned end) {
    if (const auto place = take(first, last)) return place;
    return TRY_OPTIONAL(take(resumed, end)) + (last - first + 1);
  }

  bool accept(ByteView bytes) {
    if (!rest_.starts_with(bytes)) return false;
    rest_.remove_prefix(bytes.size());
    return true;
  }

 private:
  ByteView rest_;
};

Character look_up(auto index, unsigned pointer) {
  return pointer < index.size() && index[pointer] != replacement_character ? Character(index[pointer]) : std::nullopt;
}

// For encodings that leave ASCII alone. `read` takes one sequence that begins with another byte.
Decoded decode_over_ascii(ByteView bytes, auto read) {
  std::string text;
  for (ByteReader in(bytes); !in.at_end();) {
    const auto ascii = in.take(0, first_non_ascii - 1);
    const char32_t character = ascii ? *ascii : TRY_OPTIONAL(read(in, text));
    append_utf8(text, character);
  }
  return text;
}

template <const std::u16string_view& index>
Decoded single_byte(ByteView bytes) {
  return decode_over_ascii(
      bytes, [](ByteReader& in, std::string&) { return look_up(index, *in.take(first_non_ascii, 0xFF)); });
}

template <Character (*read)(ByteReader&)>
Decoded multi_byte(ByteView bytes) {
  return decode_over_ascii(bytes, [](ByteReader& in, std::string&) { return read(in); });
}

Character read_shift_jis(ByteReader& in) {
  constexpr unsigned first_user_defined = 8836;
  constexpr unsigned last_user_defined = 10715;
  constexpr char32_t private_use = 0xE000;
  if (in.accept("\x80")) return U'\u0080';
  if (const auto kana = in.take(0xA1, 0xDF)) return halfwidth_katakana + *kana;
  const unsigned lead = TRY_OPTIONAL(in.take(0x81, 0x9F, 0xE0, 0xFC));
  const unsigned pointer = lead * 2 * jis_row_length + TRY_OPTIONAL(in.take(0x40, 0x7E, 0x80, 0xFC));
  if (pointer >= first_user_defined && pointer <= last_user_defined) return private_use + pointer - first_user_defined;
  return look_up(indexes::jis0208, pointer);
}

// A row and a cell, each counted from the byte `first`.
Character read_jis_pair(ByteReader& in, std::u16string_view index, unsigned first) {
  const unsigned last = first + jis_row_length - 1;
  const unsigned row = TRY_OPTIONAL(in.take(first, last));
  return look_up(index, row * jis_row_length + TRY_OPTIONAL(in.take(first, last)));
}

Character read_euc_jp(ByteReader& in) {
  if (in.accept("\x8E")) return halfwidth_katakana + TRY_OPTIONAL(in.take(0xA1, 0xDF));
  return read_jis_pair(in, in.accept("\x8F") ? indexes::jis0212 : indexes::jis0208, 0xA1);
}

Character read_euc_kr(ByteReader& in) {
  constexpr unsigned row_length = 190;
  const unsigned lead = TRY_OPTIONAL(in.take(0x81, 0xFE));
  return look_up(indexes::euc_kr, lead * row_length + TRY_OPTIONAL(in.take(0x41, 0xFE)));
}

Character gb18030_range_character(unsigned pointer) {
  constexpr unsigned last_in_basic_plane = 39'419;
  constexpr unsigned first_supplementary = 189'000;
  constexpr unsigned last_supplementary = 1'237'575;
  constexpr indexes::Range exception{7457, 0xE7C7};
  if ((pointer > last_in_basic_plane && pointer < first_supplementary) || pointer > last_supplementary)
    return std::nullopt;
  if (pointer == exception.pointer) return exception.code_point;
  const indexes::Range& range =
      *(std::ranges::upper_bound(indexes::gb18030_ranges, pointer, {}, &indexes::Range::pointer) - 1);
  return range.code_point + (pointer - range.pointer);
}

// GBK is decoded in the same way.
Character read_gb18030(ByteReader& in) {
  constexpr unsigned row_length = 190;
  constexpr unsigned lead_bytes = 126;
  if (in.accept("\x80")) return U'€';
  const unsigned lead = TRY_OPTIONAL(in.take(0x81, 0xFE));
  if (const auto trail = in.take(0x40, 0x7E, 0x80, 0xFE)) return look_up(indexes::gb18030, lead * row_length + *trail);
  const unsigned second = TRY_OPTIONAL(in.take('0', '9'));
  const unsigned third = TRY_OPTIONAL(in.take(0x81, 0xFE));
  const unsigned fourth = TRY_OPTIONAL(in.take('0', '9'));
  return gb18030_range_character(((lead * 10 + second) * lead_bytes + third) * 10 + fourth);
}

Decoded big5(ByteView bytes) {
  // Four sequences stand for a letter and a combining mark.
  struct Pair {
    unsigned pointer;
    char32_t letter;
    char32_t mark;
  };
  static constexpr Pair pairs[] = {{1133, U'Ê', 0x304}, {1135, U'Ê', 0x30C}, {1164, U'ê', 0x304}, {1166, U'ê', 0x30C}};
  constexpr unsigned row_length = 157;
  return decode_over_ascii(bytes, [](ByteReader& in, std::string& text) -> Character {
    const unsigned lead = TRY_OPTIONAL(in.take(0x81, 0xFE));
    const unsigned pointer = lead * row_length + TRY_OPTIONAL(in.take(0x40, 0x7E, 0xA1, 0xFE));
    const Pair* pair = find_row(pairs, &Pair::pointer, pointer);
    if (!pair) return look_up(indexes::big5, pointer);
    append_utf8(text, pair->letter);
    return pair->mark;
  });
}

// The character sets between which ISO-2022-JP switches.
Character read_jis_ascii(ByteReader& in) {
  const bool is_shift_or_escape = in.accept("\x0E") || in.accept("\x0F") || in.accept("\x1B");
  return is_shift_or_escape ? std::nullopt : Character(in.take(0, first_non_ascii - 1));
}
Character read_jis_roman(ByteReader& in) { return in.accept("\\") ? U'¥' : in.accept("~") ? U'‾' : read_jis_ascii(in); }
Character read_jis_katakana(ByteReader& in) { return halfwidth_katakana + TRY_OPTIONAL(in.take(0x21, 0x5F)); }
Character read_jis_kanji(ByteReader& in) { return read_jis_pair(in, indexes::jis0208, 0x21); }

Decoded iso_2022_jp(ByteView bytes) {
  struct Escape {
    ByteView sequence;
    Character (*read)(ByteReader&);
  };
  static constexpr Escape escapes[] = {{"\x1B(B", read_jis_ascii},
                                       {"\x1B(J", read_jis_roman},
                                       {"\x1B(I", read_jis_katakana},
                                       {"\x1B$@", read_jis_kanji},
                                       {"\x1B$B", read_jis_kanji}};
  std::string text;
  auto* read = read_jis_ascii;
  for (ByteReader in(bytes); !in.at_end();) {
    // A character must follow an escape: a second escape in its place is malformed.
    const auto* escape = std::ranges::find_if(escapes, [&](const Escape& known) { return in.accept(known.sequence); });
    if (escape != std::end(escapes)) read = escape->read;
    if (!in.at_end()) append_utf8(text, TRY_OPTIONAL(read(in)));
  }
  return text;
}

std::u16string utf16_units(ByteView bytes, std::endian order) {
  std::u16string units;
  for (std::size_t at = 0; const auto unit = read_le<std::uint16_t>(bytes, at); at += sizeof *unit) {
    units += order == std::endian::little ? *unit : std::byteswap(*unit);
  }
  return units;
}

template <std::endian order>
Decoded utf16(ByteView bytes) {
  const std::u16string units = utf16_units(bytes, order);
  std::string text = to_utf8(units);
  // Only a lone surrogate fails to come back as it was.
  return bytes.size() % 2 == 0 && to_utf16(text) == units ? Decoded(std::move(text)) : std::nullopt;
}

Decoded utf8(ByteView bytes) { return is_valid_utf8(bytes) ? Decoded(bytes) : std::nullopt; }

struct Encoding {
  Decoded (*decode)(ByteView);
  std::array<std::uint16_t, 3> code_pages;  // Padded with zeros.
};

constexpr Encoding encodings[] = {
    {utf8, {65001}},
    {utf16<std::endian::little>, {1200, 21010}},
    {utf16<std::endian::big>, {1201}},
    {multi_byte<read_shift_jis>, {932}},
    {multi_byte<read_euc_jp>, {20932}},
    {iso_2022_jp, {50220, 50221, 50222}},
    {multi_byte<read_gb18030>, {936, 20936, 51936}},
    {multi_byte<read_gb18030>, {54936}},
    {multi_byte<read_euc_kr>, {949, 20949, 51949}},
    {big5, {950, 951}},
    {single_byte<indexes::ibm866>, {866}},
    {single_byte<indexes::windows_874>, {874, 28601}},
    {single_byte<indexes::windows_1250>, {1250}},
    {single_byte<indexes::windows_1251>, {1251}},
    {single_byte<indexes::windows_1252>, {1252, 28591}},
    {single_byte<indexes::windows_1253>, {1253}},
    {single_byte<indexes::windows_1254>, {1254, 28599}},
    {single_byte<indexes::windows_1255>, {1255}},
    {single_byte<indexes::windows_1256>, {1256}},
    {single_byte<indexes::windows_1257>, {1257}},
    {single_byte<indexes::windows_1258>, {1258}},
    {single_byte<indexes::macintosh>, {10000}},
    {single_byte<indexes::x_mac_cyrillic>, {10007, 10017}},
    {single_byte<indexes::koi8_r>, {20866}},
    {single_byte<indexes::koi8_u>, {21866}},
    {single_byte<indexes::iso_8859_2>, {28592}},
    {single_byte<indexes::iso_8859_3>, {28593}},
    {single_byte<indexes::iso_8859_4>, {28594}},
    {single_byte<indexes::iso_8859_5>, {28595}},
    {single_byte<indexes::iso_8859_6>, {28596}},
    {single_byte<indexes::iso_8859_7>, {28597}},
    {single_byte<indexes::iso_8859_8>, {28598, 38598}},
    {single_byte<indexes::iso_8859_10>, {28600}},
    {single_byte<indexes::iso_8859_13>, {28603}},
    {single_byte<indexes::iso_8859_14>, {28604}},
    {single_byte<indexes::iso_8859_15>, {28605}},
    {single_byte<indexes::iso_8859_16>, {28606}},
};

std::unexpected<VbaProjectError> undecodable(NamedBytes text, std::string message) {
  return fail(VbaProjectError{VbaProjectError::Kind::text_decode, std::string(text.context), std::move(message)});
}

}  // namespace

ProjectResult<std::string> decode_mbcs(NamedBytes text, std::uint16_t code_page) {
  for (const Encoding& encoding : encodings) {
    if (code_page == 0 || !contains(encoding.code_pages, code_page)) continue;
    if (Decoded decoded = encoding.decode(text.bytes)) return std::move(*decoded);
    return undecodable(text, fmt::format("decode errors while using code page {}", code_page));
  }
  return undecodable(text, fmt::format("unsupported VBA project code page {}", code_page));
}

ProjectResult<std::string> decode_utf16le(NamedBytes text) {
  if (text.bytes.size() % 2 != 0) {
    return undecodable(text, fmt::format("expected even-length UTF-16LE payload, found {}", text.bytes.size()));
  }
  return to_utf8(utf16_units(text.bytes, std::endian::little));
}

std::string without_byte_order_marks(std::string_view text) { return replace_all(text, "\uFEFF", ""); }

}  // namespace korvelin::vba
