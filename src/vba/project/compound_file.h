// Reads the streams of a compound file ([MS-CFB]), however its tables lie about cycles and sizes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/bytes.h"
#include "support/result.h"

namespace korvelin::vba {

// A failure is a phrase that says what is wrong with the file.
template <class T>
using StorageResult = Result<T, std::string>;

// Paths begin with "/" and are matched in any letter case.
class CompoundFile {
 public:
  // The bytes must outlive the result.
  static StorageResult<CompoundFile> open(ByteView bytes);

  // In byte order.
  std::vector<std::string> stream_paths() const;
  bool has_stream(std::string_view path) const;
  StorageResult<Bytes> read_stream(std::string_view path);

 private:
  // Storage cut into equal sectors, with the table that links each to the next of its chain.
  struct Sectors {
    std::size_t size = 0;
    Bytes links{};

    // Without a length, up to the end of the chain.
    StorageResult<Bytes> read_chain(ByteView storage, std::uint32_t first, std::optional<std::uint64_t> length) const;
  };

  struct Stream {
    std::string path;
    std::uint32_t first_sector = 0;
    std::uint64_t length = 0;
  };

  CompoundFile() = default;

  StorageResult<void> read_allocation_table(ByteView header);
  StorageResult<void> read_directory(ByteView directory);

  ByteView body_;  // All that follows the header.
  Sectors sectors_;
  Bytes mini_stream_;
  Sectors mini_sectors_;
  std::map<std::string, Stream> streams_;  // By upper-case path.
  std::uint64_t bytes_read_ = 0;
};

}  // namespace korvelin::vba
