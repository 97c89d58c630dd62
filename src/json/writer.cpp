/*
 * Turns values into compact JSON text in one growing malloc buffer. Value primitives get their
 * space through value_room() or separate(), which also write the comma owed to the value before,
 * and then move size_ to the end of what they wrote. A single flag, after_value_, does the work of
 * a stack: an opening bracket or a key clears it, and a finished value or a closing bracket sets
 * it. The buffer may be borrowed from a KeptStorage at the first write and goes back on
 * destruction or assignment, unless it has grown past most_kept.
 */
#include "json/writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <utility>

#include "support/base64.h"
#include "support/number_text.h"

namespace korvelin::json {
namespace {

// Both -9223372036854775808 and 18446744073709551615 take 20 characters, so to_chars cannot run
// out of room.
constexpr std::size_t longest_integer = 20;
constexpr std::size_t least_growth = 1024;
// Larger storage is not kept, so that a package in base64 is handed over where it was written.
constexpr std::size_t most_kept = std::size_t{1} << 20;

// The letter that follows the backslash, or 0 for a byte that stands for itself.
constexpr auto escapes = [] {
  std::array<char, 256> table{};
  // The control bytes get 'u' first and the short forms then overwrite some of them, so the order
  // matters. Bytes from 0x80 up stay 0, which lets UTF-8 pass through unchanged.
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

// Each primitive asks for room once and writes its bytes there, the comma before a value included: they run for every
// few bytes of a snapshot.
inline char* Writer::value_room(std::size_t count) {
  char* out = room(count + 1);
  if (std::exchange(after_value_, true)) *out++ = ',';
  return out;
}

inline void Writer::put(char c) {
  *room(1) = c;
  ++size_;
}

inline void Writer::put(std::string_view text) { finish(put_at(room(text.size()), text)); }

inline char* Writer::put_at(char* out, std::string_view text) {
  // Before the first allocation data_ is null, and an empty text asks for no storage; memcpy must
  // not get a null pointer even for zero bytes.
  if (!text.empty()) std::memcpy(out, text.data(), text.size());
  return out + text.size();
}

inline void Writer::separate() {
  if (std::exchange(after_value_, true)) put(',');
}

Writer::Writer(KeptStorage& kept) : kept_(&kept) {}

Writer::Writer(Writer&& other) noexcept
    : data_(std::move(other.data_)),
      capacity_(std::exchange(other.capacity_, 0)),
      size_(std::exchange(other.size_, 0)),
      after_value_(std::exchange(other.after_value_, false)),
      kept_(std::exchange(other.kept_, nullptr)) {}

Writer& Writer::operator=(Writer&& other) noexcept {
  if (this != &other) {
    // Goes first, while data_ and kept_ still belong to this writer; the move below frees whatever
    // was not handed back.
    give_back();
    data_ = std::move(other.data_);
    capacity_ = std::exchange(other.capacity_, 0);
    size_ = std::exchange(other.size_, 0);
    after_value_ = std::exchange(other.after_value_, false);
    kept_ = std::exchange(other.kept_, nullptr);
  }
  return *this;
}

Writer::~Writer() { give_back(); }

bool Writer::keeps_storage() const { return kept_ && capacity_ <= most_kept; }

void Writer::give_back() {
  if (!data_ || !keeps_storage()) return;
  std::free(kept_->data_);
  kept_->data_ = data_.release();
  kept_->capacity_ = std::exchange(capacity_, 0);
}

void Writer::enlarge(std::size_t count) {
  if (kept_ && !data_) {
    data_.reset(std::exchange(kept_->data_, nullptr));
    capacity_ = std::exchange(kept_->capacity_, 0);
    if (capacity_ - size_ >= count) return;
  }
  // At least doubles what is in use: with 5000 bytes written and 10 asked for, the new capacity is
  // 5000 + 5000 + 1024 = 11024.
  reallocate(size_ + std::max(count, size_) + least_growth);
}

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
  // Only bytes below 0x20 get here, hence the fixed 00 and a first digit of 0 or 1: byte 0x1f ends
  // in 001f.
  put("00");
  put(hex[c >> 4]);
  put(hex[c & 15]);
}

void Writer::open(char bracket) {
  char* out = value_room(1);
  *out++ = bracket;
  finish(out);
  after_value_ = false;
}

void Writer::close(char bracket) {
  put(bracket);
  after_value_ = true;
}

void Writer::key(std::string_view name) {
  // string() writes any comma that is due and sets the flag; clearing it after the colon keeps a
  // comma from going between key and value.
  string(name);
  put(':');
  after_value_ = false;
}

void Writer::plain_key(std::string_view name) {
  char* out = value_room(name.size() + 3);
  *out++ = '"';
  out = put_at(out, name);
  *out++ = '"';
  *out++ = ':';
  finish(out);
  after_value_ = false;
}

void Writer::integer(std::int64_t value) {
  char* digits = value_room(longest_integer);
  finish(std::to_chars(digits, digits + longest_integer, value).ptr);
}

void Writer::unsigned_integer(std::uint64_t value) {
  char* digits = value_room(longest_integer);
  finish(std::to_chars(digits, digits + longest_integer, value).ptr);
}

void Writer::number(double value) {
  constexpr double surely_positional = 1e15;
  if (!std::isfinite(value)) return null();
  // Whole values from 0 up to 1e15 skip float_text: 3.0 is written as the integer 3 and then ".0".
  // The sign bit also catches -0.0, which the unsigned cast would turn into 0.
  if (std::signbit(value) || value >= surely_positional || value != std::trunc(value)) return raw(float_text(value));
  unsigned_integer(static_cast<std::uint64_t>(value));
  put(".0");
}

void Writer::string(std::string_view text) {
  auto special = std::ranges::find_if(text, escape_of);
  if (special == text.end()) {
    char* out = value_room(text.size() + 2);
    *out++ = '"';
    out = put_at(out, text);
    *out++ = '"';
    return finish(out);
  }
  // Escapes make the length unknown, so the text goes out in runs: a"b is written as a, an escaped
  // quote, then b. A special byte at the very end leaves an empty run, which ends the loop.
  separate();
  put('"');
  while (true) {
    put(std::string_view(text.begin(), special));
    if (special == text.end()) break;
    put_escape(*special);
    text = std::string_view(special + 1, text.end());
    special = std::ranges::find_if(text, escape_of);
  }
  put('"');
}

void Writer::base64(std::span<const ByteView> pieces) {
  separate();
  put('"');
  // The pieces are summed before encoding, as the padding depends on the total length and not on
  // that of each piece.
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

void Writer::raw(std::string_view text) { finish(put_at(value_room(text.size()), text)); }

// Kept storage stays for the next writer, and the caller gets a copy.
char* Writer::release() && {
  if (!keeps_storage()) {
    // Shrinks the block to the text. It asks for at least 1 byte because realloc to 0 may answer
    // null, which reallocate() takes for a failure.
    reallocate(std::max<std::size_t>(size_, 1));
    return data_.release();
  }
  auto* copy = static_cast<char*>(std::malloc(std::max<std::size_t>(size_, 1)));
  if (!copy) std::abort();
  put_at(copy, text());
  return copy;
}

std::string to_text(const Value& value) {
  Writer writer;
  writer.value(value);
  return std::move(writer).take();
}

}  // namespace korvelin::json
