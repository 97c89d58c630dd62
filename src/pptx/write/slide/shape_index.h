// The shapes of a source shape tree by their ids, as the reader made element ids of them.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "xml/node.h"

namespace korvelin::pptx {

class ShapeIndex {
 public:
  struct Shape {
    std::string_view id;
    // For ink the `p:contentPart` inside its `mc:AlternateContent`; for other alternate content the block itself.
    xml::Node node;
  };

  struct Group {
    xml::Node node;
    std::span<const Shape> members;  // At any depth; nested groups themselves are not members.
  };

  // None when an id occurs twice.
  static std::optional<ShapeIndex> of(xml::Node tree);

  // A shape or a group; nothing when there is none of that id.
  xml::Node find(std::string_view id) const;
  // In the byte order of their ids.
  std::vector<Group> groups() const;

 private:
  struct Entry {
    xml::Node node;
    std::size_t members_begin = 0;
    std::size_t members_end = 0;
  };

  bool add_children(xml::Node parent);

  std::vector<Shape> shapes_;  // In document order, without the groups.
  std::map<std::string_view, Entry> entries_;
};

// What is cut out when the shape is removed or moved: ink goes together with its alternate content.
xml::Node removal_target(xml::Node shape);

}  // namespace korvelin::pptx
