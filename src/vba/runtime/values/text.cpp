/*
 * Stores UTF-16 text in counted buffers that several texts can share, each seeing a prefix of its
 * own length. Appending grows the buffer in place when this text reaches its end and there is
 * room; otherwise both pieces are copied to a new buffer. Memory is checked before a buffer is
 * made for an append or a replacement, because the buffer itself only records its charge.
 */
#include "vba/runtime/values/text.h"

#include <algorithm>
#include <limits>
#include <new>

#include "support/utf.h"
#include "vba/runtime/work_meter.h"

namespace korvelin::vba {
namespace {

// Lengths are Longs.
constexpr std::size_t max_text_length = std::numeric_limits<std::int32_t>::max();

std::size_t buffer_bytes(std::size_t units) { return sizeof(TextBuffer) + units * sizeof(char16_t); }

// Half as much again, or less when the allowance is nearly spent: a buffer without room would be copied for every
// piece, and so would make building a long text take quadratic time.
std::size_t roomy_capacity(std::size_t units) {
  // The spare room is halved until it fits: for 100 units it tries 150, 125, 112, 106, 103 and
  // 101, then settles for 100.
  for (std::size_t room = units / 2; room > 0; room /= 2) {
    if (require_text_memory(units + room)) return units + room;
  }
  return units;
}

}  // namespace

TextBuffer::TextBuffer(std::size_t capacity) : capacity_(capacity) { charge_.record(buffer_bytes(capacity)); }

Ref<TextBuffer> TextBuffer::with_capacity(std::size_t units) {
  // The units lie directly behind the object in one allocation, which is why the class has its own
  // operator delete.
  return Ref<TextBuffer>(::new (::operator new(buffer_bytes(units))) TextBuffer(units));
}

// Does not check the capacity; the caller makes sure that room() covers the text.
void TextBuffer::append(std::u16string_view text) {
  std::ranges::copy(text, reinterpret_cast<char16_t*>(this + 1) + used_);
  used_ += text.size();
}

void TextBuffer::overwrite(std::size_t position, std::u16string_view text) {
  std::ranges::copy(text, reinterpret_cast<char16_t*>(this + 1) + position);
  // A surrogate written at position ends the known plain prefix there. Without one the prefix
  // stands, as it never exceeds used_.
  known_plain_ = std::min(known_plain_, std::ranges::any_of(text, is_surrogate) ? position : used_);
}

// The scan resumes where the last one stopped, so repeated calls do not reread the text. The limit
// must not exceed used().
std::size_t TextBuffer::plain_prefix(std::size_t limit) {
  while (known_plain_ < limit && !is_surrogate(data()[known_plain_])) ++known_plain_;
  return std::min(known_plain_, limit);
}

CharacterRun leading_characters(std::u16string_view text, std::size_t count) {
  CharacterRun run;
  for (; run.characters < count && run.units < text.size(); ++run.characters) next_code_point(text, run.units);
  return run;
}

Text::Text(std::u16string_view text) : size_(text.size()) {
  if (text.empty()) return;
  buffer_ = TextBuffer::with_capacity(text.size());
  buffer_->append(text);
}

Text Text::from_utf8(std::string_view text) { return Text(to_utf16(text)); }

std::string Text::utf8() const { return to_utf8(view()); }

Fallible<Text> Text::followed_by(std::u16string_view tail) const {
  if (tail.empty()) return *this;
  const std::size_t size = size_ + tail.size();
  // A shorter text must not append in place: if "ab" and "abc" share a buffer, new units would
  // land after the "c".
  const bool is_longest = buffer_ && buffer_->used() == size_;
  if (is_longest && buffer_->room() >= tail.size()) {
    TRY(charge_work(tail.size()));
    buffer_->append(tail);
    return Text(buffer_, size);
  }
  TRY(require_text_memory(size));
  TRY(charge_work(size));
  auto buffer = TextBuffer::with_capacity(is_longest && tail.size() < size_ ? roomy_capacity(size) : size);
  buffer->append(view());
  buffer->append(tail);
  return Text(std::move(buffer), size);
}

CharacterRun Text::leading_characters(std::size_t count) const {
  // Plain units count as one character each, so only the rest is decoded. For "abc" and a
  // surrogate pair, a count of 4 gives 3 plain units plus one pair: 5 units, 4 characters.
  const std::size_t plain = buffer_ ? buffer_->plain_prefix(std::min(count, size_)) : 0;
  const auto rest = vba::leading_characters(view().substr(plain), count - plain);
  return {plain + rest.units, plain + rest.characters};
}

Fallible<void> Text::replace(std::size_t position, std::size_t count, std::u16string_view replacement) {
  if (buffer_ && !buffer_->is_shared() && count == replacement.size()) {
    buffer_->overwrite(position, replacement);
    return {};
  }
  // Expects count to be at most size_, or the subtraction wraps. A failure here leaves the text
  // unchanged.
  TRY(require_text_memory(size_ - count + replacement.size()));
  *this = Text(std::u16string(view()).replace(position, count, replacement));
  return {};
}

Fallible<void> require_text_memory(std::size_t units) {
  if (units > max_text_length) return fail(ErrorNumber::out_of_memory);
  return require_memory(buffer_bytes(units));
}

}  // namespace korvelin::vba
