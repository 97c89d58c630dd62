// The zip container, in memory: a bounds-checked reader, and a writer that can copy entries without recompressing them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "opc/blob.h"
#include "opc/error.h"

struct libdeflate_compressor;

namespace korvelin::opc {

// What tells the contents of two entries apart without reading them.
struct Fingerprint {
  std::uint64_t size = 0;
  std::uint32_t crc = 0;

  bool operator==(const Fingerprint&) const = default;
};

Fingerprint fingerprint_of(std::string_view contents);

struct ZipEntry {
  std::string name;  // UTF-8.
  Blob data;         // As it lies in the archive.
  bool deflated = false;
  Fingerprint declared;
};

// An archive as it was written: new headers and contents, and the data of entries copied from other archives, which
// stays where it was.
class ZipPieces {
 public:
  ZipPieces() = default;
  explicit ZipPieces(Blob whole) { append(std::move(whole)); }

  void append(Blob piece);

  std::uint64_t size() const { return size_; }
  std::vector<ByteView> views() const;
  // The whole archive in one buffer.
  Bytes join() const;
  // From `offset` to the end of the piece that holds it; empty at or past the end.
  Blob rest_of_piece(std::uint64_t offset) const;

 private:
  std::vector<Blob> pieces_;
  std::vector<std::uint64_t> ends_;
  std::uint64_t size_ = 0;
};

// The entries in the order of the central directory. Refuses encrypted entries and methods besides Stored and Deflate.
// A field or an entry's data that runs from one piece into the next counts as damage, since no writer puts it there.
OpcResult<std::vector<ZipEntry>> read_zip_directory(const ZipPieces& archive);
OpcResult<std::vector<ZipEntry>> read_zip_directory(const Blob& archive);

// An entry's contents, checked against its size and CRC. The caller bounds the declared size.
OpcResult<Blob> read_zip_entry(const ZipEntry& entry);

// The first `count` bytes of an entry's contents, or all of a shorter one. Only the whole can be checked against the
// CRC, so this checks that the stream holds that much and no more.
OpcResult<Blob> read_zip_entry_prefix(const ZipEntry& entry, std::size_t count);

// How many bytes of contents the two reads have given on this thread, so that a test can see what a task read.
std::uint64_t zip_entry_bytes_read();

// Writes every entry as Deflate with one fixed date and mode, so equal input gives equal bytes.
class ZipWriter {
 public:
  enum class Effort { compress, store };

  // Deflated data from this size on is not copied but kept where it lies.
  static constexpr std::size_t least_kept_size = std::size_t{64} << 10;

  // `expected_size` is that of the new bytes, without the data that is kept.
  explicit ZipWriter(std::size_t expected_size = 0);

  void add(std::string_view name, std::string_view contents, Effort effort = Effort::compress);
  // Copies the data.
  void add_deflated(std::string_view name, std::string_view deflated, Fingerprint contents);
  // Keeps large data where it lies, as a piece of the archive.
  void add_deflated_in_place(std::string_view name, const Blob& deflated, Fingerprint contents);
  OpcResult<ZipPieces> finish_in_pieces() &&;
  OpcResult<Bytes> finish() &&;

 private:
  // Writes the local header in the room left for it at `header_at` of the new bytes, and the central header.
  void describe_entry(std::string_view name, std::size_t header_at, std::size_t deflated_size, Fingerprint contents);
  std::uint64_t written() const { return pieces_.size() + fresh_.size(); }

  ZipPieces pieces_;
  Bytes fresh_;  // What follows the pieces, until data that is kept ends it.
  std::string directory_;
  std::uint64_t entry_count_ = 0;
  bool too_large_ = false;
  libdeflate_compressor* compressor_ = nullptr;  // The thread's, once an entry is compressed.
};

}  // namespace korvelin::opc
