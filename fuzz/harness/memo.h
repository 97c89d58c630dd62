// What the fuzzers remember from one input to the next. It takes its memory once: libFuzzer runs again, and looks for
// leaks after, every input that allocates more than it frees, which doubled the time of each input that was
// remembered.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace korvelin::fuzz {

// Tells texts apart, by two unrelated hashes of 64 bits and the length, without keeping them.
struct Digest {
  std::uint64_t fnv = 0;
  std::size_t hash = 0;
  std::size_t size = 0;

  Digest() = default;  // Of no text.
  explicit Digest(std::string_view text);
  bool operator==(const Digest&) const = default;
};

// Forgets all of them when it is half full.
class DigestSet {
 public:
  explicit DigestSet(std::size_t capacity_bits);

  bool contains(const Digest& digest) const;
  void insert(const Digest& digest);

 private:
  std::size_t free_slot(const Digest& digest) const;

  std::vector<Digest> slots_;
  std::size_t count_ = 0;
};

// Texts by the digest of another text; forgets all of them when one no longer fits.
class TextMemo {
 public:
  TextMemo(std::size_t bytes, std::size_t entries);

  void keep(const Digest& key, std::string_view text);
  std::optional<std::string_view> find(const Digest& key) const;

 private:
  struct Entry {
    Digest key;
    std::size_t offset = 0;
    std::size_t size = 0;
  };

  // Not filled when it is taken: the pages of an array this large are given their memory as the texts reach them.
  std::unique_ptr<char[]> bytes_;
  std::size_t capacity_;
  std::vector<Entry> entries_;
  std::size_t count_ = 0;
  std::size_t end_ = 0;  // Of the texts in `bytes_`.
};

}  // namespace korvelin::fuzz
