// Streams compact JSON text. The caller gives an object's keys in byte order.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "json/value.h"
#include "support/bytes.h"

namespace korvelin::json {

// Storage that writers take over and give back, one after another, such as the answers of a session: each then grows
// only past the largest before it, where a new one copies itself at every doubling.
class KeptStorage {
 public:
  KeptStorage() = default;
  KeptStorage(const KeptStorage&) = delete;
  KeptStorage& operator=(const KeptStorage&) = delete;
  ~KeptStorage() { std::free(data_); }

 private:
  friend class Writer;
  char* data_ = nullptr;
  std::size_t capacity_ = 0;
};

class Writer {
 public:
  Writer() = default;
  // Writes in the storage that `kept` holds, and gives it back when done. `kept` must outlive this writer.
  explicit Writer(KeptStorage& kept);
  Writer(Writer&& other) noexcept;
  Writer& operator=(Writer&& other) noexcept;
  ~Writer();

  void begin_object() { open('{'); }
  void end_object() { close('}'); }
  void begin_array() { open('['); }
  void end_array() { close(']'); }

  void key(std::string_view name);
  // A key known to need no escaping, such as one from a field table.
  void plain_key(std::string_view name);

  void null() { raw("null"); }
  void boolean(bool value) { raw(value ? "true" : "false"); }
  void integer(std::int64_t value);
  void unsigned_integer(std::uint64_t value);
  void number(double value);  // always spelled as a float; null unless finite
  void string(std::string_view text);
  void base64(ByteView bytes) { base64(std::span(&bytes, 1)); }
  // One string of the pieces' bytes, in order.
  void base64(std::span<const ByteView> pieces);
  void value(const Value& value);
  // A value that is already JSON text.
  void raw(std::string_view text);

  std::string_view text() const { return {data_.get(), size_}; }
  std::string take() && { return std::string(text()); }
  // Hands over `text()` in storage of its length, for the caller to `std::free`.
  char* release() &&;

 private:
  // The address of room for `count` more bytes, which `size_` does not yet include.
  char* room(std::size_t count) {
    if (capacity_ - size_ < count) enlarge(count);
    return data_.get() + size_;
  }
  // The same after the comma that a value needs when it follows another.
  char* value_room(std::size_t count);
  // Counts what has been written in the room, up to `end`.
  void finish(const char* end) { size_ = static_cast<std::size_t>(end - data_.get()); }
  void enlarge(std::size_t count);
  void reallocate(std::size_t capacity);
  void put(char c);
  void put(std::string_view text);
  static char* put_at(char* out, std::string_view text);
  void put_escape(char c);
  void separate();
  void open(char bracket);
  void close(char bracket);
  bool keeps_storage() const;
  void give_back();

  // From `std::malloc`, so that `realloc` may grow a large answer in place, and so that it reaches a C host as it is.
  struct Free {
    void operator()(char* data) const { std::free(data); }
  };
  std::unique_ptr<char, Free> data_;
  std::size_t capacity_ = 0;
  std::size_t size_ = 0;
  bool after_value_ = false;
  KeptStorage* kept_ = nullptr;  // Lends the storage, which goes back to it once this is done.
};

std::string to_text(const Value& value);

}  // namespace korvelin::json
