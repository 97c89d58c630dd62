#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <memory>

#include "opc/inflate_prefix.h"
#include "opc/zip.h"
#include "opc/zip_format.h"
#include "support/saturating.h"
#include "support/utf.h"

namespace korvelin::opc {
namespace {

using namespace zip_format;

constexpr std::size_t end_record_size = 22;
constexpr std::size_t zip64_locator_size = 20;
constexpr std::uint16_t zip64_extra_field = 1;
// No Deflate stream expands by more than this.
constexpr std::uint64_t largest_ratio = 1032;
// Room that an entry gets at first, whatever it declares, and what slide XML rarely exceeds relative to its Deflate
// size.
constexpr std::uint64_t trusted_size = std::uint64_t{8} << 20;
constexpr std::uint64_t usual_ratio = 16;

constexpr std::u32string_view code_page_437_upper_half =
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00a0";
static_assert(code_page_437_upper_half.size() == 128);

thread_local std::uint64_t bytes_read = 0;

// Reads little-endian fields. Past the end it gives zeros and remembers that it was there.
class Fields {
 public:
  Fields(std::string_view bytes, std::uint64_t offset) : rest_(bytes) { take(offset); }
  explicit Fields(const Blob& rest) : rest_(rest.view()) {}

  std::string_view take(std::uint64_t count) {
    overrun_ |= count > rest_.size();
    const auto taken = rest_.substr(0, overrun_ ? 0 : count);
    rest_.remove_prefix(taken.size());
    return taken;
  }

  std::uint64_t number(std::size_t width) {
    const auto bytes = take(width);
    std::uint64_t value = 0;
    for (std::size_t i = bytes.size(); i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
  }

  bool overrun() const { return overrun_; }

 private:
  std::string_view rest_;
  bool overrun_ = false;
};

struct Directory {
  std::uint64_t entry_count = 0;
  std::uint64_t offset = 0;
  std::uint64_t prefix_size = 0;  // Of whatever precedes the archive, which its offsets do not count.
};

// The archive from where its offsets count.
struct Body {
  const ZipPieces& archive;
  std::uint64_t start = 0;

  Blob from(std::uint64_t offset) const { return archive.rest_of_piece(saturating_add(start, offset)); }
  std::uint64_t size() const { return archive.size() - start; }
};

auto damaged(std::string_view what) { return fail(OpcError::unreadable("invalid Zip archive: " + std::string(what))); }

OpcResult<Directory> read_zip64_end_record(const Body& archive, Fields locator) {
  locator.take(4);  // Disk number.
  Fields record(archive.from(locator.number(8)));
  const bool is_signed = record.number(4) == zip64_end_record;
  record.take(28);  // Record size, versions, disk numbers and this disk's entries.
  Directory directory{.entry_count = record.number(8)};
  record.take(8);  // Directory size.
  directory.offset = record.number(8);
  if (!is_signed || record.overrun()) return damaged("the ZIP64 end record is damaged");
  return directory;
}

OpcResult<Directory> find_directory(const Body& archive) {
  for (std::size_t comment = 0; comment <= full_16 && comment + end_record_size <= archive.size(); ++comment) {
    const std::uint64_t position = archive.size() - end_record_size - comment;
    Fields record(archive.from(position));
    if (record.number(4) != end_record) continue;
    record.take(6);  // Disk numbers and this disk's entries.
    const std::uint64_t entry_count = record.number(2);
    const std::uint64_t size = record.number(4);
    const std::uint64_t offset = record.number(4);
    if (record.number(2) > comment) continue;
    if (position >= zip64_locator_size) {
      Fields locator(archive.from(position - zip64_locator_size));
      if (locator.number(4) == zip64_locator) return read_zip64_end_record(archive, locator);
    }
    if (offset + size > position) return damaged("the central directory lies outside the file");
    const bool in_place = Fields(archive.from(offset)).number(4) == central_header;
    return Directory{entry_count, offset, in_place ? 0 : position - size - offset};
  }
  return damaged("no end of central directory record");
}

std::string decode_name(std::string_view raw, bool flagged_utf8) {
  if (flagged_utf8 && is_valid_utf8(raw)) return std::string(raw);
  std::string name;
  name.reserve(raw.size());
  for (const char character : raw) {
    const auto byte = static_cast<unsigned char>(character);
    if (byte < 0x80) {
      name += character;
    } else {
      append_utf8(name, code_page_437_upper_half[byte - 0x80]);
    }
  }
  return name;
}

// The ZIP64 extra field holds, in this order, the values whose own fields are full.
void widen(std::string_view extra_fields, const std::array<std::uint64_t*, 3>& size_compressed_offset) {
  for (Fields fields(extra_fields, 0); !fields.overrun();) {
    const bool is_zip64 = fields.number(2) == zip64_extra_field;
    Fields wide(fields.take(fields.number(2)), 0);
    for (std::uint64_t* value : size_compressed_offset) {
      if (is_zip64 && *value == full_32) *value = wide.number(8);
    }
  }
}

// Sizes and CRC come from the central header, which also serves entries with a data descriptor.
OpcResult<ZipEntry> read_central_header(const Body& body, Fields& header) {
  const bool is_signed = header.number(4) == central_header;
  header.take(4);  // Versions.
  const auto flags = header.number(2);
  const auto method = header.number(2);
  header.take(4);  // Time and date.
  const auto crc = static_cast<std::uint32_t>(header.number(4));
  auto compressed_size = header.number(4);
  auto size = header.number(4);
  const auto name_size = header.number(2);
  const auto extra_size = header.number(2);
  const auto comment_size = header.number(2);
  header.take(8);  // Disk number and attributes.
  auto offset = header.number(4);
  const auto name = header.take(name_size);
  widen(header.take(extra_size), {&size, &compressed_size, &offset});
  header.take(comment_size);
  if (!is_signed || header.overrun()) return damaged("the central directory is damaged");
  if (flags & flag_encrypted) return fail(OpcError::unreadable("unsupported Zip archive: an entry is encrypted"));
  if (method != method_stored && method != method_deflate) {
    return fail(OpcError::unreadable("unsupported Zip archive: compression method " + std::to_string(method)));
  }

  Fields local(body.from(offset));
  const bool is_local = local.number(4) == local_header;
  local.take(22);  // What the central header repeats.
  const auto local_name_size = local.number(2);
  const auto local_extra_size = local.number(2);
  local.take(local_name_size + local_extra_size);
  const Blob rest = body.from(saturating_add(offset, local_header_size + local_name_size + local_extra_size));
  if (!is_local || local.overrun() || compressed_size > rest.size()) return damaged("a local file header is damaged");
  return ZipEntry{decode_name(name, flags & flag_utf8),
                  {rest.view().substr(0, compressed_size), rest.owner()},
                  method == method_deflate,
                  {size, crc}};
}

// Making a decompressor costs more than inflating most parts, so each thread keeps one for every entry it reads.
libdeflate_decompressor* thread_decompressor() {
  thread_local std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> decompressor(
      nullptr, libdeflate_free_decompressor);
  if (!decompressor) decompressor.reset(libdeflate_alloc_decompressor());
  return decompressor.get();
}

// The declared size bounds the room but does not fill it: room grows with what the stream really holds, so an entry
// that lies about its size costs little more memory than one that does not.
OpcResult<Blob> inflate(const ZipEntry& entry) {
  const std::uint64_t size = entry.declared.size;
  if (size / largest_ratio > entry.data.size()) return damaged("the size of " + entry.name + " is wrong");
  libdeflate_decompressor* const decompressor = thread_decompressor();
  if (!decompressor) return damaged("no room to inflate " + entry.name);
  for (std::uint64_t room = std::min(size, std::max(trusted_size, usual_ratio * entry.data.size()));;
       room = std::min(size, 2 * room)) {
    // One allocation for the bytes and their count of owners.
    const auto contents = std::make_shared_for_overwrite<char[]>(room);
    std::size_t inflated = 0;
    const auto result = libdeflate_deflate_decompress(decompressor, entry.data.view().data(), entry.data.size(),
                                                      contents.get(), room, &inflated);
    if (result == LIBDEFLATE_INSUFFICIENT_SPACE && room < size) continue;
    if (result != LIBDEFLATE_SUCCESS) return damaged("the Deflate stream of " + entry.name + " is corrupt");
    if (inflated != size) return damaged("the size of " + entry.name + " is wrong");
    return Blob({contents.get(), inflated}, contents);
  }
}

}  // namespace

Fingerprint fingerprint_of(std::string_view contents) {
  return {contents.size(), libdeflate_crc32(0, contents.data(), contents.size())};
}

OpcResult<std::vector<ZipEntry>> read_zip_directory(const ZipPieces& archive) {
  const Directory directory = TRY(find_directory(Body{archive}));
  const Body body{archive, directory.prefix_size};
  Fields headers(body.from(directory.offset));
  std::vector<ZipEntry> entries;
  // The count is only the archive's word: no more headers are read than fit in what follows the directory's offset,
  // and a deck rarely has more than a few thousand parts.
  constexpr std::uint64_t least_central_header_size = 46;
  constexpr std::uint64_t most_reserved_entries = 4096;
  const std::uint64_t after_offset = body.size() - std::min(body.size(), directory.offset);
  entries.reserve(std::min({directory.entry_count, after_offset / least_central_header_size, most_reserved_entries}));
  std::uint64_t data_size = 0;
  for (std::uint64_t i = 0; i < directory.entry_count; ++i) {
    entries.push_back(TRY(read_central_header(body, headers)));
    // Entries that share their data would have it inflated, and copied by a save, once for each of them.
    data_size += entries.back().data.size();
    if (data_size > body.size()) return damaged("entries overlap");
  }
  return entries;
}

OpcResult<Blob> read_zip_entry(const ZipEntry& entry) {
  // Some writers give an empty entry no Deflate stream at all.
  Blob contents = entry.data;
  if (entry.deflated && entry.data.size() > 0) contents = TRY(inflate(entry));
  if (fingerprint_of(contents.view()) != entry.declared) return damaged("the checksum of " + entry.name + " is wrong");
  bytes_read += contents.size();
  return contents;
}

OpcResult<Blob> read_zip_entry_prefix(const ZipEntry& entry, std::size_t count) {
  count = static_cast<std::size_t>(std::min<std::uint64_t>(count, entry.declared.size));
  Blob prefix{entry.data.view().substr(0, count), entry.data.owner()};
  if (entry.deflated && entry.data.size() > 0) {
    auto inflated = inflate_prefix(entry.data.view(), count);
    if (!inflated) return damaged("the Deflate stream of " + entry.name + " is corrupt");
    prefix = std::move(*inflated);
  }
  if (prefix.size() != count) return damaged("the size of " + entry.name + " is wrong");
  bytes_read += prefix.size();
  return prefix;
}

OpcResult<std::vector<ZipEntry>> read_zip_directory(const Blob& archive) {
  return read_zip_directory(ZipPieces(archive));
}

std::uint64_t zip_entry_bytes_read() { return bytes_read; }

}  // namespace korvelin::opc
