// A member of a record as its form names it, so that a check spells no key that the form already holds.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

#include "json/field_table.h"
#include "json/value.h"
#include "support/names.h"

namespace korvelin {

// A member of a record, by its key or, in the array form, by its place in the form.
struct FormMember {
  std::string_view key;
  std::size_t place;
};

// As the field table of the member's owner gives it.
template <auto Member>
consteval FormMember form_member() {
  return [&]<class Owner, class Type>(Type Owner::*) {
    std::optional<FormMember> found;
    std::size_t place = 0;
    json::for_each_field(describe(Tag<Owner>{}), [&](const auto& row) {
      if constexpr (std::is_same_v<decltype(row.member), Type Owner::*>) {
        if (row.member == Member) found = FormMember{row.key, place};
      }
      ++place;
    });
    if (!found) throw "the member has a field in its owner's table";
    return *found;
  }(Member);
}

template <class Value>  // json::Value, const or not
Value* find_member(Value& record, FormMember member) {
  if (auto* object = record.as_object()) return object->find(member.key);
  auto* items = record.as_array();
  return items && member.place < items->size() ? &(*items)[member.place] : nullptr;
}

}  // namespace korvelin
