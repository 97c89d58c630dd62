#include "vba/project/compound_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <unordered_set>
#include <utility>

#include "support/hash.h"
#include "support/limits.h"
#include "support/unicode.h"
#include "vba/project/code_pages.h"

namespace korvelin::vba {
namespace {

constexpr std::size_t max_entries = 32'768;
constexpr std::size_t max_storage_depth = 32;
// Any number of streams can claim the same sectors, so the size of the file does not bound what is read from it.
constexpr std::uint64_t max_bytes_read = 256 * limits::mebibyte;

constexpr ByteView signature = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
constexpr std::size_t header_size = 512;
constexpr std::size_t small_sector_size = 512;
constexpr std::size_t large_sector_size = 4096;
constexpr std::size_t mini_sector_size = 64;
constexpr std::uint64_t mini_stream_cutoff = 4096;  // Shorter streams lie in the mini stream.

// The numbers above this one are marks: the end of a chain, a free sector, no entry.
constexpr std::uint32_t last_number = 0xFFFF'FFFA;
constexpr std::size_t number_size = sizeof(std::uint32_t);

namespace header_field {
constexpr std::size_t sector_shift = 30;
constexpr std::size_t table_sector_count = 44;
constexpr std::size_t first_directory_sector = 48;
constexpr std::size_t first_mini_table_sector = 60;
constexpr std::size_t first_table_list_sector = 68;
constexpr std::size_t table_list = 76;
}  // namespace header_field

std::uint32_t number_at(ByteView bytes, std::uint64_t offset) {
  return read_le<std::uint32_t>(bytes, offset).value_or(last_number + 1);
}

struct DirectoryEntry {
  static constexpr std::size_t size = 128;
  enum class Type : std::uint8_t { storage = 1, stream = 2, root = 5 };

  ByteView bytes;

  std::string name() const {
    constexpr std::size_t name_field_size = 64;
    // The stored length counts the terminator.
    const std::size_t units =
        std::min<std::size_t>(*read_le<std::uint16_t>(bytes, name_field_size), name_field_size) / 2;
    return *decode_utf16le({bytes.substr(0, 2 * (std::max<std::size_t>(units, 1) - 1)), {}});
  }
  Type type() const { return static_cast<Type>(bytes[66]); }
  std::uint32_t left_sibling() const { return number_at(bytes, 68); }
  std::uint32_t right_sibling() const { return number_at(bytes, 72); }
  std::uint32_t child() const { return number_at(bytes, 76); }
  std::uint32_t first_sector() const { return number_at(bytes, 116); }
  // Writers of files with small sectors are known to leave rubbish in the upper half.
  std::uint64_t length(std::size_t sector_size) const {
    return sector_size == small_sector_size ? number_at(bytes, 120) : *read_le<std::uint64_t>(bytes, 120);
  }
};

StorageResult<DirectoryEntry> entry_at(ByteView directory, std::uint32_t index) {
  const auto bytes = slice(directory, std::uint64_t{index} * DirectoryEntry::size, DirectoryEntry::size);
  if (!bytes) return fail(fmt::format("directory entry {} does not exist", index));
  return DirectoryEntry{*bytes};
}

StorageResult<ByteView> sector_at(ByteView storage, std::size_t sector_size, std::uint32_t number,
                                  std::uint64_t wanted) {
  if (const auto bytes = slice(storage, std::uint64_t{number} * sector_size, wanted)) return *bytes;
  return fail(fmt::format("sector {} lies beyond the end of the file", number));
}

}  // namespace

StorageResult<Bytes> CompoundFile::Sectors::read_chain(ByteView storage, std::uint32_t first,
                                                       std::optional<std::uint64_t> length) const {
  Bytes bytes;
  std::unordered_set<std::uint32_t> seen;
  for (std::uint32_t sector = first; length ? bytes.size() < *length : sector <= last_number;) {
    if (sector > last_number) return fail("a sector chain ends before its stream does");
    if (!seen.insert(sector).second) return fail("a sector chain runs in a circle");
    bytes +=
        TRY(sector_at(storage, size, sector, length ? std::min<std::uint64_t>(size, *length - bytes.size()) : size));
    sector = number_at(links, std::uint64_t{sector} * number_size);
  }
  return bytes;
}

StorageResult<CompoundFile> CompoundFile::open(ByteView bytes) {
  if (bytes.size() < header_size || !bytes.starts_with(signature)) return fail("not a compound file");
  const int shift = *read_le<std::uint16_t>(bytes, header_field::sector_shift);
  if (shift != std::countr_zero(small_sector_size) && shift != std::countr_zero(large_sector_size)) {
    return fail(fmt::format("unsupported sector shift {}", shift));
  }
  CompoundFile file;
  file.sectors_.size = std::size_t{1} << shift;
  file.body_ = bytes.substr(std::min(file.sectors_.size, bytes.size()));
  TRY(file.read_allocation_table(bytes.substr(0, header_size)));

  const auto read_table = [&](std::size_t field) {
    return file.sectors_.read_chain(file.body_, number_at(bytes, field), std::nullopt);
  };
  file.mini_sectors_ = {mini_sector_size, TRY(read_table(header_field::first_mini_table_sector))};
  TRY(file.read_directory(TRY(read_table(header_field::first_directory_sector))));
  return file;
}

// The header lists the table's first sectors. Further lists fill sectors of their own, each ending in the next one's
// number.
StorageResult<void> CompoundFile::read_allocation_table(ByteView header) {
  const std::uint64_t length = std::uint64_t{number_at(header, header_field::table_sector_count)} * sectors_.size;
  if (length > body_.size()) return fail("the allocation table is larger than the file");
  ByteView list = header.substr(header_field::table_list);
  std::uint32_t next_list = number_at(header, header_field::first_table_list_sector);
  while (sectors_.links.size() < length) {
    if (list.empty()) {
      list = TRY(sector_at(body_, sectors_.size, next_list, sectors_.size));
      next_list = number_at(list, list.size() - number_size);
      list.remove_suffix(number_size);
    }
    sectors_.links += TRY(sector_at(body_, sectors_.size, number_at(list, 0), sectors_.size));
    list.remove_prefix(number_size);
  }
  return {};
}

StorageResult<void> CompoundFile::read_directory(ByteView directory) {
  const DirectoryEntry root = TRY(entry_at(directory, 0));
  if (root.type() != DirectoryEntry::Type::root) return fail("the directory has no root");
  mini_stream_ = TRY(sectors_.read_chain(body_, root.first_sector(), root.length(sectors_.size)));

  struct Visit {
    std::uint32_t index;
    std::string parent;
    std::size_t depth;
  };
  std::vector<Visit> pending = {{root.child(), "", 0}};
  std::unordered_set<std::uint32_t> seen = {0};
  while (!pending.empty()) {
    const Visit visit = std::move(pending.back());
    pending.pop_back();
    if (visit.index > last_number) continue;
    if (!seen.insert(visit.index).second) return fail("the directory runs in a circle");
    if (seen.size() > max_entries || visit.depth > max_storage_depth) return fail("the directory is too large");

    const DirectoryEntry entry = TRY(entry_at(directory, visit.index));
    std::string path = visit.parent + '/' + entry.name();
    std::ranges::replace(path, '\\', '/');
    pending.push_back({entry.left_sibling(), visit.parent, visit.depth});
    pending.push_back({entry.right_sibling(), visit.parent, visit.depth});
    if (entry.type() == DirectoryEntry::Type::storage) pending.push_back({entry.child(), path, visit.depth + 1});
    if (entry.type() == DirectoryEntry::Type::stream) {
      streams_.emplace(to_uppercase(path), Stream{path, entry.first_sector(), entry.length(sectors_.size)});
    }
  }
  return {};
}

std::vector<std::string> CompoundFile::stream_paths() const {
  std::vector<std::string> paths;
  for (const auto& [key, stream] : streams_) paths.push_back(stream.path);
  std::ranges::sort(paths);
  return paths;
}

bool CompoundFile::has_stream(std::string_view path) const { return streams_.contains(to_uppercase(path)); }

StorageResult<Bytes> CompoundFile::read_stream(std::string_view path) {
  const Stream* stream = find_value(streams_, to_uppercase(path));
  if (!stream) return fail(fmt::format("no such stream: {:?}", path));
  if (stream->length > body_.size()) return fail(fmt::format("the stream {:?} is longer than the file", path));
  bytes_read_ += stream->length;
  if (bytes_read_ > max_bytes_read) return fail(fmt::format("the streams hold more than {} bytes", max_bytes_read));
  if (stream->length < mini_stream_cutoff)
    return mini_sectors_.read_chain(mini_stream_, stream->first_sector, stream->length);
  return sectors_.read_chain(body_, stream->first_sector, stream->length);
}

}  // namespace korvelin::vba
