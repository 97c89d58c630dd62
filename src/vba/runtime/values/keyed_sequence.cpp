#include "vba/runtime/values/keyed_sequence.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <numeric>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "vba/runtime/collation.h"
#include "vba/runtime/values/array.h"
#include "vba/runtime/values/record.h"

namespace korvelin::vba {
namespace {

// An entry with its node in the index and its place in the sequence.
constexpr std::size_t bytes_per_entry = 128;
// The object with the first block of its sequence.
constexpr std::size_t bytes_when_empty = 768;

// Marks a slot whose entry was taken out; probes go on past it.
KeyedSequence::Entry removed;

constexpr std::size_t fewest_slots = 16;

// Where the probe for a hash starts, among a power of two of slots. The hashes of numbers and objects need mixing.
std::size_t first_slot(std::size_t hash, std::size_t slots) {
  return (hash * 0x9E37'79B9'7F4A'7C15U >> 17U) & (slots - 1);
}

// Leaves room for this many halvings between two neighbours before the ranks are dealt anew.
constexpr std::int64_t rank_step = std::int64_t{1} << 24;

// Numbers of every kind, dates and truth values are one family of keys.
std::optional<double> numeric_key(const Variant& key) {
  if (key.is(VariantKind::currency)) return static_cast<double>(key.as_currency()) / currency_scale;
  if (key.is_whole() || key.is(VariantKind::boolean)) return key.as_whole();
  if (key.is_number() || key.is(VariantKind::date)) return key.as_real();
  return std::nullopt;
}

// What an Empty key matches. These do not all match each other, which is why lookups take the earliest match.
bool is_blank(const Variant& key) {
  return key.is_empty() || (key.is_string() && key.as_string().empty()) || numeric_key(key) == 0.0;
}

bool keys_match(const Variant& left, const Variant& right, CompareMode mode) {
  if (left.is_string() && right.is_string()) return compare_texts(left.as_string(), right.as_string(), mode) == 0;
  if (left.is_empty() || right.is_empty()) return is_blank(left) && is_blank(right);
  if (const auto number = numeric_key(left)) return number == numeric_key(right);
  return left == right;
}

// Alike for values that are equal as elements of arrays and records are. One array or record inside another counts
// only by its size, so that a part that many elements share is not hashed over and over.
std::size_t hash_part(const Variant& part) {
  switch (part.kind()) {
    case VariantKind::single:
    case VariantKind::double_precision:
    case VariantKind::date:
      return std::hash<double>()(part.as_real());
    case VariantKind::string:
      return std::hash<std::u16string_view>()(part.as_string());
    case VariantKind::form_controls:
    case VariantKind::form_control:
      return std::hash<std::string>()(part.as_control().name);
    case VariantKind::array:
      return part.as_array().elements.size();
    case VariantKind::record:
      return part.as_record().fields.size();
    default:
      return part.identity();
  }
}

std::size_t hash_parts(std::span<const Variant> parts) {
  std::size_t hash = parts.size();
  for (const Variant& part : parts) hash = hash * 1'000'003 ^ hash_part(part);
  return hash;
}

std::size_t hash_key(const Variant& key, CompareMode mode) {
  if (is_blank(key)) return 0;
  if (const auto number = numeric_key(key)) return std::hash<double>()(*number);
  switch (key.kind()) {
    case VariantKind::string:
      return hash_text(key.as_string(), mode);
    case VariantKind::array:
      return hash_parts(key.as_array().elements);
    case VariantKind::record:
      return hash_parts(key.as_record().fields);
    default:
      return hash_part(key);
  }
}

}  // namespace

KeyedSequence::KeyedSequence(CompareMode mode) : mode_(mode) { charge_.record(bytes_when_empty); }

KeyedSequence::Entry* KeyedSequence::find(const Variant& key) const {
  if (slots_.empty()) return nullptr;
  const std::size_t hash = hash_key(key, mode_);
  const std::size_t mask = slots_.size() - 1;
  Entry* earliest = nullptr;
  for (std::size_t at = first_slot(hash, slots_.size()); Entry* entry = slots_[at].entry; at = (at + 1) & mask) {
    if (entry == &removed || slots_[at].hash != hash) continue;
    if ((!earliest || entry->rank < earliest->rank) && keys_match(*entry->key, key, mode_)) earliest = entry;
  }
  return earliest;
}

std::size_t KeyedSequence::position_of(const Entry& entry) const {
  const auto place = std::ranges::lower_bound(entries_, entry.rank, {}, [](const auto& other) { return other->rank; });
  return static_cast<std::size_t>(place - entries_.begin());
}

std::int64_t KeyedSequence::rank_for(std::size_t position) {
  if (entries_.empty()) return 0;
  if (position == 0) return entries_.front()->rank - rank_step;
  if (position == entries_.size()) return entries_.back()->rank + rank_step;
  if (entries_[position]->rank - entries_[position - 1]->rank < 2) {
    std::int64_t rank = 0;
    for (const auto& entry : entries_) entry->rank = rank += rank_step;
  }
  return std::midpoint(entries_[position - 1]->rank, entries_[position]->rank);
}

void KeyedSequence::index(Entry& entry) {
  if (!entry.key) return;
  entry.hash = hash_key(*entry.key, mode_);
  // At most three quarters full, so that every probe ends. Marks of taken-out entries go when the slots are dealt anew.
  if ((filled_slots_ + 1) * 4 > slots_.size() * 3) {
    const std::vector<Slot> old =
        std::exchange(slots_, std::vector<Slot>(std::max(fewest_slots, std::bit_ceil((keyed_ + 1) * 2))));
    filled_slots_ = 0;
    for (const Slot& slot : old) {
      if (slot.entry && slot.entry != &removed) place(*slot.entry);
    }
  }
  place(entry);
  ++keyed_;
}

void KeyedSequence::place(Entry& entry) {
  const std::size_t mask = slots_.size() - 1;
  std::size_t at = first_slot(entry.hash, slots_.size());
  while (slots_[at].entry && slots_[at].entry != &removed) at = (at + 1) & mask;
  if (!slots_[at].entry) ++filled_slots_;
  slots_[at] = {entry.hash, &entry};
}

void KeyedSequence::unindex(const Entry& entry) {
  if (!entry.key) return;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = first_slot(entry.hash, slots_.size()); slots_[at].entry; at = (at + 1) & mask) {
    if (slots_[at].entry == &entry) {
      slots_[at].entry = &removed;
      --keyed_;
      return;
    }
  }
}

Fallible<void> KeyedSequence::insert(std::size_t position, std::optional<Variant> key, Variant value) {
  TRY(charge_.resize(charge_.bytes() + bytes_per_entry));
  auto entry = std::make_shared<Entry>(Entry{std::move(key), std::move(value), rank_for(position)});
  index(*entry);
  entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(position), std::move(entry));
  return {};
}

void KeyedSequence::rekey(Entry& entry, Variant key) {
  unindex(entry);
  entry.key = std::move(key);
  index(entry);
}

void KeyedSequence::erase(std::size_t position) {
  unindex(*entries_[position]);
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
  charge_.record(charge_.bytes() - bytes_per_entry);
}

void KeyedSequence::clear() {
  slots_.clear();
  filled_slots_ = keyed_ = 0;
  entries_.clear();
  charge_.record(bytes_when_empty);
}

void KeyedSequence::drop_references() {
  const auto drop = [](Variant& value) {
    if (value.owns_storage() && !value.is_string()) value = Variant();
  };
  for (const auto& entry : entries_) {
    if (entry->key) drop(*entry->key);
    drop(entry->value);
  }
}

}  // namespace korvelin::vba
