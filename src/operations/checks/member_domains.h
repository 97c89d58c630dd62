// The checks of a request's element members that their rows describe: the domain and the fault come from the row.
//
//   TRY(check_member<&Figure::line_alpha>(spec, picture_fields()));   // "<key> must be a whole percent from 0 to 100"
#pragma once

#include <string_view>
#include <type_traits>

#include "json/value.h"
#include "model/forms/element.h"
#include "operations/checks/check.h"

namespace korvelin {

Checked<> check_domain(const json::Value& spec, std::string_view key, json::Presence presence, const MemberRule& rule);

// Checks each member of `fields` whose row gives a domain, in the order of the rows.
template <class Fields>
Checked<> check_members(const json::Value& spec, const Fields& fields) {
  Checked<> checked;
  json::for_each_field(fields, [&](const auto& row) {
    if constexpr (std::is_same_v<decltype(row.note), MemberRule>) {
      if (checked) checked = check_domain(spec, row.key, row.presence, row.note);
    }
  });
  return checked;
}

// Checks the member as the row of `fields` that holds it says.
template <auto Member, class Fields>
Checked<> check_member(const json::Value& spec, const Fields& fields) {
  Checked<> checked;
  bool done = false;
  json::for_each_field(fields, [&](const auto& row) {
    if constexpr (std::is_same_v<decltype(row.member), decltype(Member)> &&
                  std::is_same_v<decltype(row.note), MemberRule>) {
      if (!done && row.member == Member) checked = check_domain(spec, row.key, row.presence, row.note);
      done = done || row.member == Member;
    }
  });
  return checked;
}

}  // namespace korvelin
