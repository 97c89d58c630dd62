// Streams compact JSON text. The caller gives an object's keys in byte order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "json/value.h"
#include "support/bytes.h"

namespace korvelin::json {

class Writer {
 public:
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
  void base64(ByteView bytes);
  void value(const Value& value);
  // A value that is already JSON text.
  void raw(std::string_view text);

  std::string take() &&;

 private:
  // The address of room for `count` more bytes, which `size_` does not yet include.
  char* room(std::size_t count) {
    if (out_.size() - size_ < count) enlarge(count);
    return out_.data() + size_;
  }
  void enlarge(std::size_t count);
  void put(char c);
  void put(std::string_view text);
  void put_escape(char c);
  void separate();
  void open(char bracket);
  void close(char bracket);

  std::string out_;  // written up to `size_`; the rest is room
  std::size_t size_ = 0;
  bool after_value_ = false;
};

std::string to_text(const Value& value);

}  // namespace korvelin::json
