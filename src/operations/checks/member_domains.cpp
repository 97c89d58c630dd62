// The domains that rows of the element forms give, and the faults that a request outside them is told.
#include "operations/checks/member_domains.h"

#include <fmt/format.h>

namespace korvelin {
namespace {

using json::Value;

std::string fault_of(const MemberRule& rule, std::string_view key, std::string_view words) {
  return rule.fault.empty() ? fmt::format("{} must be {}", key, words) : std::string(rule.fault);
}

}  // namespace

Checked<> check_domain(const Value& spec, std::string_view key, json::Presence presence, const MemberRule& rule) {
  switch (rule.domain) {
    case Domain::bespoke:
      return {};
    case Domain::string:
      // A required member must be given; another may be left out.
      if (presence != json::Presence::required && !spec.find(key)) return {};
      return require(spec[key].is_string(), fault_of(rule, key, "a string"));
    case Domain::boolean:
      return require(absent_or(spec, key, is_boolean), fault_of(rule, key, "a boolean"));
    case Domain::whole_percent:
      break;
  }
  return require(absent_or(spec, key, is_whole_percent), fault_of(rule, key, "a whole percent from 0 to 100"));
}

}  // namespace korvelin
