// The top level of a shape tree being written: what stands there in which order, its new groups, and the shape ids.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "pptx/write/slide/site.h"
#include "pptx/write/timing/timing.h"

namespace korvelin::pptx {

// Keeps the numbers that element and group ids carry wherever they are free.
class ShapeIdAllocator {
 public:
  // `source_root` is nothing for a new part.
  ShapeIdAllocator(const Slide& slide, xml::Node source_root);

  // The same number again, until it is taken.
  std::uint32_t allocate(std::string_view id) const;
  void take(std::uint32_t shape_id) { used_.insert(shape_id); }

 private:
  std::optional<std::uint32_t> preferred_id(std::string_view id) const;

  std::string prefix_;
  std::set<std::uint32_t> used_{1};
  std::set<std::uint32_t> claimed_;
};

// Takes a slide's elements in the order of the model.
class Placement {
 public:
  Placement(SlideSite& site, const Elements& source_elements, xml::Node source_root);

  // A group is created when the source lacks it and its members stand next to each other.
  bool joins_new_group(const Element& element) const;

  // Writes an element that has no source shape; one that cannot be written leaves only its loss.
  WriteResult<> add_new(const Element& element);
  // Places ready markup, inside the element's group when that is a new one.
  void add(const Element& element, xml::Element markup);
  // A child of the source tree that stays, wherever its first element stands in the model.
  void keep(xml::Node top_level);

  const WrittenShapeIds& written_ids() const { return written_; }

  // For a new part.
  xml::Markup take_markup();
  // Deals the entries out over the places of the children that were kept, so that everything between them stays put.
  void apply(xml::Editor& editor, xml::Node tree);

 private:
  struct NewGroup {
    std::string_view id;
    std::uint32_t shape_id;
    std::vector<const Element*> members;
    xml::Markup content;
  };
  using Entry = std::variant<xml::Node, xml::Element, NewGroup>;

  static xml::Element new_group_markup(NewGroup group);
  static xml::Element markup_of(Entry entry, const xml::Editor* editor);

  SlideSite& site_;
  ShapeIdAllocator allocator_;
  std::set<std::string_view> new_groups_;
  std::vector<Entry> entries_;
  std::map<std::uint32_t, xml::Node> kept_;  // By offset, and so in source order.
  WrittenShapeIds written_;
};

}  // namespace korvelin::pptx
