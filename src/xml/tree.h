// The flat arrays that the reader fills and `Node` walks; private to this folder.
#pragma once

#include <cstdint>
#include <forward_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "xml/node.h"

namespace korvelin::xml {

// Nodes lie in document order, so a subtree is a contiguous run and the next sibling follows it.
struct NodeRecord {
  const char* text;  // The local name of an element, the characters of a text node.
  std::uint32_t text_size;
  Span span;
  Span content;
  std::uint32_t subtree_size;
  std::uint32_t distance_to_parent;  // 0 for the root.
  std::uint32_t first_attribute;
  std::uint32_t scope;  // The innermost binding in scope.
  std::uint16_t attribute_count;
  Ns ns;
  bool is_element;
};

// Bindings form chains that end in binding 0, the built-in one of the "xml" prefix.
struct BindingRecord {
  Binding binding;
  std::uint32_t outer;
  std::uint16_t chain_length;
  Ns ns;
};

struct Tree {
  std::string_view source;
  std::shared_ptr<const void> owner;
  std::vector<NodeRecord> nodes;
  std::vector<SourceAttribute> attributes;
  std::vector<BindingRecord> bindings;
  std::forward_list<std::string> decoded;  // The few texts that differ from their source bytes.
};

}  // namespace korvelin::xml
