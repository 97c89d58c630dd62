#include <libdeflate.h>

#include <algorithm>

#include "opc/zip.h"
#include "opc/zip_format.h"
#include "support/ascii.h"

namespace korvelin::opc {
namespace {

using namespace zip_format;

constexpr int compression_level = 6;
constexpr std::uint16_t version_deflate = 20;
constexpr std::uint16_t version_zip64 = 45;
constexpr std::uint16_t made_on_unix = 3 << 8;
constexpr std::uint16_t first_of_january_1980 = 0x0021;
constexpr std::uint32_t regular_file_mode = 0100644;
constexpr std::uint64_t zip64_end_record_rest = 44;
constexpr std::size_t local_header_size = 30;  // Without the name.

// Appends little-endian fields, each as wide as its type.
template <class... Numbers>
void append_fields(std::string& out, Numbers... numbers) {
  (append_le(out, numbers), ...);
}

constexpr std::uint16_t u16(std::uint64_t value) { return static_cast<std::uint16_t>(value); }
constexpr std::uint32_t u32(std::uint64_t value) { return static_cast<std::uint32_t>(value); }

// A Deflate stream of uncompressed blocks.
std::string stored_blocks(std::string_view contents) {
  std::string stream;
  stream.reserve(contents.size() + (contents.size() / full_16 + 1) * 5);
  do {
    const std::string_view block = contents.substr(0, full_16);
    contents.remove_prefix(block.size());
    append_fields(stream, static_cast<std::uint8_t>(contents.empty()), u16(block.size()), u16(~block.size()));
    stream += block;
  } while (!contents.empty());
  return stream;
}

}  // namespace

ZipWriter::ZipWriter(std::size_t expected_size) : compressor_(nullptr, libdeflate_free_compressor) {
  archive_.reserve(expected_size);
}

void ZipWriter::add(std::string_view name, std::string_view contents, Effort effort) {
  if (effort == Effort::compress && !compressor_) compressor_.reset(libdeflate_alloc_compressor(compression_level));
  if (effort == Effort::store || !compressor_) {
    return add_deflated(name, stored_blocks(contents), fingerprint_of(contents));
  }
  // Straight into the archive, behind the room that the local header takes.
  const std::size_t header_at = archive_.size();
  const std::size_t data_at = header_at + local_header_size + name.size();
  archive_.resize(data_at + libdeflate_deflate_compress_bound(compressor_.get(), contents.size()));
  archive_.resize(data_at + libdeflate_deflate_compress(compressor_.get(), contents.data(), contents.size(),
                                                        archive_.data() + data_at, archive_.size() - data_at));
  describe_entry(name, header_at, fingerprint_of(contents));
}

void ZipWriter::add_deflated(std::string_view name, std::string_view deflated, Fingerprint contents) {
  const std::size_t header_at = archive_.size();
  archive_.append(local_header_size + name.size(), '\0').append(deflated);
  describe_entry(name, header_at, contents);
}

void ZipWriter::describe_entry(std::string_view name, std::size_t header_at, Fingerprint contents) {
  const std::size_t deflated_size = archive_.size() - header_at - local_header_size - name.size();
  too_large_ |= name.size() > full_16 || contents.size >= full_32;
  const std::uint16_t flags = is_ascii(name) ? 0 : flag_utf8;
  const auto append_description = [&](std::string& header) {
    append_fields(header, version_deflate, flags, method_deflate, u16(0), first_of_january_1980, contents.crc,
                  u32(deflated_size), u32(contents.size), u16(name.size()), u16(0));
  };
  append_fields(directory_, central_header, u16(made_on_unix | version_deflate));
  append_description(directory_);
  append_fields(directory_, u16(0), u16(0), u16(0), regular_file_mode << 16, u32(header_at));
  directory_ += name;

  std::string header;
  append_fields(header, local_header);
  append_description(header);
  header += name;
  archive_.replace(header_at, header.size(), header);
  ++entry_count_;
}

OpcResult<std::string> ZipWriter::finish() && {
  const std::uint64_t offset = archive_.size();
  const std::uint64_t size = directory_.size();
  if (too_large_ || offset + size >= full_32) return fail(OpcError::unreadable("the archive is too large"));
  archive_ += directory_;
  if (entry_count_ >= full_16) {
    append_fields(archive_, zip64_end_record, zip64_end_record_rest, u16(made_on_unix | version_zip64), version_zip64,
                  u32(0), u32(0), entry_count_, entry_count_, size, offset);
    append_fields(archive_, zip64_locator, u32(0), offset + size, u32(1));
  }
  const auto count = u16(std::min<std::uint64_t>(entry_count_, full_16));
  append_fields(archive_, end_record, u16(0), u16(0), count, count, u32(size), u32(offset), u16(0));
  return std::move(archive_);
}

}  // namespace korvelin::opc
