// Hands out 32-bit ids above those that a part already uses.
#pragma once

#include <cstdint>
#include <limits>
#include <set>
#include <string_view>

#include "xml/node.h"

namespace korvelin::pptx {

class RisingIds {
 public:
  // No id is below `first`.
  explicit RisingIds(std::uint32_t first) : first_(first), used_{first - 1} {}

  // Notes the values of one attribute over all elements of one name in a subtree.
  RisingIds& note(xml::Node subtree, xml::Name element, std::string_view attribute) {
    for (const xml::Node node : subtree.descendants(element)) {
      if (const auto id = node.attribute<std::uint32_t>(attribute)) take(*id);
    }
    return *this;
  }

  // Id 1 is the shape tree's own.
  static RisingIds of_shapes(xml::Node tree) { return RisingIds(2).note(tree, p::cNvPr, "id"); }

  // False when the id is in use already.
  bool take(std::uint32_t id) { return used_.insert(id).second; }

  // One above all others; the smallest free one when there is no room above.
  std::uint32_t next() {
    const std::uint32_t largest = *used_.rbegin();
    std::uint32_t id = largest < std::numeric_limits<std::uint32_t>::max() ? largest + 1 : first_;
    while (!take(id)) ++id;
    return id;
  }

 private:
  std::uint32_t first_;
  std::set<std::uint32_t> used_;
};

}  // namespace korvelin::pptx
