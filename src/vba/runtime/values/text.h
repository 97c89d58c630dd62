// The immutable UTF-16 text of a String value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "vba/runtime/run_error.h"
#include "vba/runtime/values/heap.h"

namespace korvelin::vba {

// A buffer that never moves, and while it is shared only grows at its end. Every text that shares it is one of its
// prefixes.
class TextBuffer final : public Cell {
 public:
  static Ref<TextBuffer> with_capacity(std::size_t units);
  static void operator delete(void* memory) { ::operator delete(memory); }

  const char16_t* data() const { return reinterpret_cast<const char16_t*>(this + 1); }
  std::size_t used() const { return used_; }
  std::size_t room() const { return capacity_ - used_; }
  void append(std::u16string_view text);
  void overwrite(std::size_t position, std::u16string_view text);
  // How many of the first `limit` units come before any surrogate.
  std::size_t plain_prefix(std::size_t limit);

 private:
  explicit TextBuffer(std::size_t capacity);

  std::size_t capacity_;
  std::size_t used_ = 0;
  std::size_t known_plain_ = 0;
  MemoryCharge charge_;
};

// Fixed-length strings and the Mid statement count characters, so they never cut a surrogate pair.
struct CharacterRun {
  std::size_t units = 0;
  std::size_t characters = 0;
};

CharacterRun leading_characters(std::u16string_view text, std::size_t count);

// Copies share their storage, and a view stays valid while any of them lives.
class Text {
 public:
  Text() = default;
  explicit Text(std::u16string_view text);
  static Text from_utf8(std::string_view text);

  std::u16string_view view() const { return buffer_ ? std::u16string_view(buffer_->data(), size_) : u""; }
  operator std::u16string_view() const { return view(); }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  std::string utf8() const;

  // This text followed by `tail`. The longest text of a buffer grows in place whoever else holds it, so building a
  // text piece by piece takes linear time.
  Fallible<Text> followed_by(std::u16string_view tail) const;

  // The first `count` characters, or as many as there are.
  CharacterRun leading_characters(std::size_t count) const;
  // Replaces `count` units. No other text changes: the buffer is written in place only when this is its one holder.
  Fallible<void> replace(std::size_t position, std::size_t count, std::u16string_view replacement);

 private:
  friend class Variant;
  Text(Ref<TextBuffer> buffer, std::size_t size) : buffer_(std::move(buffer)), size_(size) {}

  Ref<TextBuffer> buffer_;
  std::size_t size_ = 0;
};

// Error 7 unless the run can afford a text of this many code units.
Fallible<void> require_text_memory(std::size_t units);

}  // namespace korvelin::vba
