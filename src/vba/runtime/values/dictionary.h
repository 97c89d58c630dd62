// The scripting Dictionary.
#pragma once

#include <cstdint>
#include <vector>

#include "vba/runtime/values/keyed_sequence.h"

namespace korvelin::vba {

class VbaDictionary final : public KeyedSequence {
 public:
  VbaDictionary() : KeyedSequence(CompareMode::binary) {}

  bool exists(const Variant& key) const { return find(key) != nullptr; }
  Fallible<void> add(const Variant& key, Variant item);
  // Reading a key that is not there adds it, with Empty.
  Fallible<Variant> item_get(const Variant& key);
  Fallible<void> item_set(const Variant& key, Variant item);
  Fallible<void> rename_key(const Variant& old_key, const Variant& new_key);
  Fallible<void> remove(const Variant& key);
  void remove_all() { clear(); }

  // In the order of insertion.
  std::vector<Variant> keys() const;
  std::vector<Variant> items() const;

  std::int32_t compare_mode() const { return compare_mode_; }
  Fallible<void> set_compare_mode(std::int32_t mode);

 private:
  std::int32_t compare_mode_ = 0;
};

Variant dictionary_new();

}  // namespace korvelin::vba
