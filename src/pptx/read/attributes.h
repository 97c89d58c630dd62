// Attribute forms that several readers share.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "support/number_text.h"
#include "xml/node.h"

namespace korvelin::pptx {

// For attributes whose default is true: only "false" and "0" switch them off.
inline bool is_false(xml::Node element, xml::AttributeName name) {
  const auto value = element.attribute(name);
  return value == "false" || value == "0";
}

// The model leaves out a flag that is not set.
inline std::optional<bool> only_if_true(bool flag) { return flag ? std::optional(true) : std::nullopt; }

// Empty when the attribute is absent.
inline std::string_view text_attribute(xml::Node element, xml::AttributeName name) {
  return element.attribute(name).value_or("");
}

inline std::optional<std::string> unless_empty(std::string_view text) {
  return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

// A number that is not finite could never be saved, so it counts as unreadable.
inline std::optional<double> number_attribute(xml::Node element, xml::AttributeName name) {
  return parse_finite(text_attribute(element, name));
}

inline std::optional<std::uint64_t> unsigned_attribute(xml::Node element, xml::AttributeName name) {
  return parse_integer<std::uint64_t>(text_attribute(element, name));
}

}  // namespace korvelin::pptx
