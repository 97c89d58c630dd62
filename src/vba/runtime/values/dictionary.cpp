/*
 * Edits and reads a dictionary whose entries, order and hashing are kept by KeyedSequence. An edit
 * looks the key up first, then fails, changes the entry in place or appends a new one at the end,
 * which keeps entries in insertion order. A failed call leaves the entries as they were.
 */
#include "vba/runtime/values/dictionary.h"

#include <utility>

namespace korvelin::vba {

Fallible<void> VbaDictionary::add(const Variant& key, Variant item) {
  if (exists(key)) return fail(ErrorNumber::duplicate_key);
  return insert(entries().size(), key, std::move(item));
}

Fallible<Variant> VbaDictionary::item_get(const Variant& key) {
  if (const Entry* entry = find(key)) return entry->value;
  TRY(insert(entries().size(), key, Variant()));
  return Variant();
}

Fallible<void> VbaDictionary::item_set(const Variant& key, Variant item) {
  Entry* entry = find(key);
  if (!entry) return insert(entries().size(), key, std::move(item));
  // Replacing a value adds no entry, so the memory check inside insert is not reached. This one
  // refuses values with storage once the allowance is overdrawn; plain values still go in.
  if (item.owns_storage()) TRY(require_memory(0));
  entry->value = std::move(item);
  return {};
}

Fallible<void> VbaDictionary::rename_key(const Variant& old_key, const Variant& new_key) {
  Entry* entry = find(old_key);
  if (!entry) return fail(ErrorNumber::key_not_found);
  const Entry* holder = find(new_key);
  // A match with the entry itself is no duplicate: under text comparison "a" can become "A", and
  // the entry keeps its position.
  if (holder && holder != entry) return fail(ErrorNumber::duplicate_key);
  rekey(*entry, new_key);
  return {};
}

Fallible<void> VbaDictionary::remove(const Variant& key) {
  const Entry* entry = find(key);
  if (!entry) return fail(ErrorNumber::key_not_found);
  erase(position_of(*entry));
  return {};
}

std::vector<Variant> VbaDictionary::keys() const {
  std::vector<Variant> keys;
  keys.reserve(entries().size());
  for (const auto& entry : entries()) keys.push_back(*entry->key);
  return keys;
}

std::vector<Variant> VbaDictionary::items() const {
  std::vector<Variant> items;
  items.reserve(entries().size());
  for (const auto& entry : entries()) items.push_back(entry->value);
  return items;
}

Fallible<void> VbaDictionary::set_compare_mode(std::int32_t mode) {
  // Stored hashes depend on the mode, so it may change only while there are no entries to rehash.
  if (count() > 0) return fail(ErrorNumber::invalid_call);
  compare_mode_ = mode;
  set_mode(mode == 0 ? CompareMode::binary : CompareMode::text);
  return {};
}

Variant dictionary_new() { return Variant(make_cell<VbaDictionary>()); }

}  // namespace korvelin::vba
