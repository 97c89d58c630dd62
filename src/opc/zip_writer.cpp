/*
 * Builds an archive front to back: headers and small data gather in one growing buffer, large data
 * is linked in as a piece of its own, and central headers collect in a separate string until the
 * end. Adding an entry leaves room for its local header, puts the data behind that room or in the
 * next piece, and has the header filled in once the deflated size is known. Finishing appends the
 * directory and the end records and uses the writer up. An archive too large for its 32-bit fields
 * is reported only then, not while entries are added.
 */
#include <libdeflate.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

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
// Counts what follows the record's own size field: 2 + 2 + 4 + 4 + 4 * 8 bytes. It is 64 bits wide
// because append_fields takes a field's width from its type.
constexpr std::uint64_t zip64_end_record_rest = 44;

// Appends little-endian fields, each as wide as its type.
template <class... Numbers>
void append_fields(std::string& out, Numbers... numbers) {
  (append_le(out, numbers), ...);
}

// Making a compressor costs more than compressing the parts of a small deck, so each thread keeps one for all its
// saves. Each call compresses on its own, whatever the calls before it were.
libdeflate_compressor* thread_compressor() {
  thread_local std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
      nullptr, libdeflate_free_compressor);
  // A failed allocation leaves null, which add answers by storing, and the next call tries again.
  // The pointer belongs to this thread, so a writer that has compressed must not go on in another.
  if (!compressor) compressor.reset(libdeflate_alloc_compressor(compression_level));
  return compressor.get();
}

constexpr std::uint16_t u16(std::uint64_t value) { return static_cast<std::uint16_t>(value); }
constexpr std::uint32_t u32(std::uint64_t value) { return static_cast<std::uint32_t>(value); }

// A Deflate stream of uncompressed blocks.
std::string stored_blocks(std::string_view contents) {
  std::string stream;
  // Each block costs five bytes of header: 70000 bytes make blocks of 65535 and 4465, so 70010 are
  // reserved.
  stream.reserve(contents.size() + (contents.size() / full_16 + 1) * 5);
  // The test comes last so that empty contents still give one final block, without which the
  // stream would have no end.
  do {
    const std::string_view block = contents.substr(0, full_16);
    contents.remove_prefix(block.size());
    // The first byte is 1 only in the last block, which works because the block has already been
    // removed from the contents. The length is followed by its complement, as Deflate demands.
    append_fields(stream, static_cast<std::uint8_t>(contents.empty()), u16(block.size()), u16(~block.size()));
    stream += block;
  } while (!contents.empty());
  return stream;
}

}  // namespace

void ZipPieces::append(Blob piece) {
  // Skipping empty pieces keeps ends_ strictly increasing, in step with pieces_.
  if (piece.size() == 0) return;
  size_ += piece.size();
  ends_.push_back(size_);
  pieces_.push_back(std::move(piece));
}

std::vector<ByteView> ZipPieces::views() const {
  std::vector<ByteView> views;
  views.reserve(pieces_.size());
  for (const Blob& piece : pieces_) views.push_back(piece.view());
  return views;
}

Bytes ZipPieces::join() const {
  Bytes whole;
  whole.reserve(size_);
  for (const Blob& piece : pieces_) whole += piece.view();
  return whole;
}

Blob ZipPieces::rest_of_piece(std::uint64_t offset) const {
  // Finds the first end beyond the offset. With pieces of 10 and 5 bytes the ends are 10 and 15,
  // so offset 10 gives the start of the second piece and offset 15 nothing.
  const auto end = std::ranges::upper_bound(ends_, offset);
  if (end == ends_.end()) return {};
  const Blob& piece = pieces_[end - ends_.begin()];
  const std::uint64_t start = *end - piece.size();
  return {piece.view().substr(offset - start), piece.owner()};
}

ZipWriter::ZipWriter(std::size_t expected_size) {
  fresh_.reserve(expected_size);
  // Room for the central headers of a few dozen parts, which a deck seldom exceeds.
  directory_.reserve(4096);
}

void ZipWriter::add(std::string_view name, std::string_view contents, Effort effort) {
  if (effort == Effort::compress && !compressor_) compressor_ = thread_compressor();
  // Without a compressor the entry is stored rather than lost, so add has no failure to report.
  if (effort == Effort::store || !compressor_) {
    return add_deflated_in_place(name, Blob(stored_blocks(contents)), fingerprint_of(contents));
  }
  // Straight into the new bytes, behind the room that the local header takes.
  const std::size_t header_at = fresh_.size();
  const std::size_t data_at = header_at + local_header_size + name.size();
  // Grows to the most that the compressor can need, then shrinks to what it wrote, so compression
  // cannot run out of room.
  fresh_.resize(data_at + libdeflate_deflate_compress_bound(compressor_, contents.size()));
  fresh_.resize(data_at + libdeflate_deflate_compress(compressor_, contents.data(), contents.size(),
                                                      fresh_.data() + data_at, fresh_.size() - data_at));
  describe_entry(name, header_at, fresh_.size() - data_at, fingerprint_of(contents));
}

void ZipWriter::add_deflated(std::string_view name, std::string_view deflated, Fingerprint contents) {
  const std::size_t header_at = fresh_.size();
  fresh_.append(local_header_size + name.size(), '\0').append(deflated);
  describe_entry(name, header_at, deflated.size(), contents);
}

void ZipWriter::add_deflated_in_place(std::string_view name, const Blob& deflated, Fingerprint contents) {
  if (deflated.size() < least_kept_size) return add_deflated(name, deflated.view(), contents);
  const std::size_t header_at = fresh_.size();
  fresh_.append(local_header_size + name.size(), '\0');
  describe_entry(name, header_at, deflated.size(), contents);
  // Comes after describe_entry, which writes into fresh_ and counts the offset from the pieces
  // before it. The emptied buffer makes the next entry's header_at start at 0 again.
  pieces_.append(Blob(std::exchange(fresh_, {})));
  pieces_.append(deflated);
}

void ZipWriter::describe_entry(std::string_view name, std::size_t header_at, std::size_t deflated_size,
                               Fingerprint contents) {
  const std::uint64_t header_offset = pieces_.size() + header_at;
  // A deflated size or an offset that u32 would cut short needs no check here, since it also
  // pushes the total past the limit in finish_in_pieces.
  too_large_ |= name.size() > full_16 || contents.size >= full_32;
  const std::uint16_t flags = is_ascii(name) ? 0 : flag_utf8;
  const auto append_description = [&](std::string& header) {
    // These fields take 26 bytes, which with the signature's 4 fill local_header_size exactly.
    // Changing a type here would shift the name and data behind it.
    append_fields(header, version_deflate, flags, method_deflate, u16(0), first_of_january_1980, contents.crc,
                  u32(deflated_size), u32(contents.size), u16(name.size()), u16(0));
  };
  append_fields(directory_, central_header, u16(made_on_unix | version_deflate));
  const std::size_t description_at = directory_.size();
  append_description(directory_);
  const std::size_t description_size = directory_.size() - description_at;
  append_fields(directory_, u16(0), u16(0), u16(0), regular_file_mode << 16, u32(header_offset));
  directory_ += name;

  // The local header repeats the description; copied from the central one, it needs no buffer of its own.
  char* header = fresh_.data() + header_at;
  std::memcpy(header, &local_header, sizeof local_header);
  std::memcpy(header + sizeof local_header, directory_.data() + description_at, description_size);
  std::memcpy(header + sizeof local_header + description_size, name.data(), name.size());
  ++entry_count_;
}

OpcResult<ZipPieces> ZipWriter::finish_in_pieces() && {
  const std::uint64_t offset = written();
  const std::uint64_t size = directory_.size();
  if (too_large_ || offset + size >= full_32) return fail(OpcError::unreadable("the archive is too large"));
  fresh_ += directory_;
  // Exactly 65535 entries need the ZIP64 records too, because that count is the mark that sends a
  // reader to them.
  if (entry_count_ >= full_16) {
    append_fields(fresh_, zip64_end_record, zip64_end_record_rest, u16(made_on_unix | version_zip64), version_zip64,
                  u32(0), u32(0), entry_count_, entry_count_, size, offset);
    // The ZIP64 end record lies right behind the directory, hence at offset + size.
    append_fields(fresh_, zip64_locator, u32(0), offset + size, u32(1));
  }
  const auto count = u16(std::min<std::uint64_t>(entry_count_, full_16));
  append_fields(fresh_, end_record, u16(0), u16(0), count, count, u32(size), u32(offset), u16(0));
  pieces_.append(Blob(std::move(fresh_)));
  return std::move(pieces_);
}

OpcResult<Bytes> ZipWriter::finish() && {
  const ZipPieces pieces = TRY(std::move(*this).finish_in_pieces());
  return pieces.join();
}

}  // namespace korvelin::opc
