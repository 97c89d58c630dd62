#include "json/writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "support/base64.h"
#include "support/number_text.h"

namespace korvelin::json {
namespace {

constexpr std::size_t longest_integer = 20;
constexpr std::size_t least_growth = 1024;

// The letter that follows the backslash, or 0 for a byte that stands for itself.
constexpr auto escapes = [] {
  std::array<char, 256> table{};
  std::fill_n(table.begin(), 0x20, 'u');
  table['\b'] = 'b';
  table['\t'] = 't';
  table['\n'] = 'n';
  table['\f'] = 'f';
  table['\r'] = 'r';
  table['"'] = '"';
  table['\\'] = '\\';
  return table;
}();

char escape_of(char c) { return escapes[static_cast<unsigned char>(c)]; }

}  // namespace

inline void Writer::put(char c) {
  *room(1) = c;
  ++size_;
}

inline void Writer::put(std::string_view text) {
  std::ranges::copy(text, room(text.size()));
  size_ += text.size();
}

inline void Writer::separate() {
  if (std::exchange(after_value_, true)) put(',');
}

void Writer::enlarge(std::size_t count) { reallocate(size_ + std::max(count, size_) + least_growth); }

void Writer::reallocate(std::size_t capacity) {
  data_.reset(static_cast<char*>(std::realloc(data_.release(), capacity)));
  if (!data_) std::abort();
  capacity_ = capacity;
}

void Writer::put_escape(char c) {
  constexpr std::string_view hex = "0123456789abcdef";
  put('\\');
  put(escape_of(c));
  if (escape_of(c) != 'u') return;
  put("00");
  put(hex[c >> 4]);
  put(hex[c & 15]);
}

void Writer::open(char bracket) {
  separate();
  put(bracket);
  after_value_ = false;
}

void Writer::close(char bracket) {
  put(bracket);
  after_value_ = true;
}

void Writer::key(std::string_view name) {
  string(name);
  put(':');
  after_value_ = false;
}

void Writer::plain_key(std::string_view name) {
  open('"');
  put(name);
  put("\":");
}

void Writer::integer(std::int64_t value) {
  separate();
  char* digits = room(longest_integer);
  size_ += std::to_chars(digits, digits + longest_integer, value).ptr - digits;
}

void Writer::unsigned_integer(std::uint64_t value) {
  separate();
  char* digits = room(longest_integer);
  size_ += std::to_chars(digits, digits + longest_integer, value).ptr - digits;
}

void Writer::number(double value) {
  constexpr double surely_positional = 1e15;
  if (!std::isfinite(value)) return null();
  if (std::signbit(value) || value >= surely_positional || value != std::trunc(value)) return raw(float_text(value));
  unsigned_integer(static_cast<std::uint64_t>(value));
  put(".0");
}

void Writer::string(std::string_view text) {
  separate();
  put('"');
  while (true) {
    const auto special = std::ranges::find_if(text, escape_of);
    put(std::string_view(text.begin(), special));
    if (special == text.end()) break;
    put_escape(*special);
    text = std::string_view(special + 1, text.end());
  }
  put('"');
}

void Writer::base64(std::span<const ByteView> pieces) {
  separate();
  put('"');
  std::size_t size = 0;
  for (const ByteView piece : pieces) size += piece.size();
  const std::size_t length = base64_encoded_len(size);
  base64_encode_to(room(length), pieces);
  size_ += length;
  put('"');
}

void Writer::value(const Value& value) {
  switch (value.kind()) {
    case Kind::null:
      return null();
    case Kind::boolean:
      return boolean(*value.as_bool());
    case Kind::unsigned_integer:
      return unsigned_integer(*value.as_u64());
    case Kind::signed_integer:
      return integer(*value.as_i64());
    case Kind::floating:
      return number(*value.as_f64());
    case Kind::string:
      return string(*value.as_string());
    case Kind::array:
      begin_array();
      for (const Value& item : value.items()) this->value(item);
      return end_array();
    case Kind::object:
      begin_object();
      for (const Member& member : *value.as_object()) {
        key(member.key);
        this->value(member.value);
      }
      return end_object();
  }
}

void Writer::raw(std::string_view text) {
  separate();
  put(text);
}

char* Writer::release() && {
  reallocate(std::max<std::size_t>(size_, 1));
  return data_.release();
}

std::string to_text(const Value& value) {
  Writer writer;
  writer.value(value);
  return std::move(writer).take();
}

}  // namespace korvelin::json
