/*
 * Walks a shape tree depth first and records each shape twice: under its id, and in a flat list in
 * document order. The shapes inside a group stand next to each other in that list, so a group is
 * stored as a begin and an end index, which `groups` turns into a span. Those spans point into the
 * index and must not outlive it.
 */
#include "pptx/write/slide/shape_index.h"

#include <array>

#include "pptx/read/shapes/nodes.h"
#include "support/names.h"

namespace korvelin::pptx {
namespace {

constexpr std::array drawing_elements{p::sp, p::pic, p::cxnSp, p::grpSp, p::contentPart, p::graphicFrame};

std::optional<ShapeIndex::Shape> identify(xml::Node node) {
  if (contains(drawing_elements, node.name())) return ShapeIndex::Shape{shape_id_and_name(node).id, node};
  if (!node.is(mc::AlternateContent)) return std::nullopt;
  // All choices are searched for ink before any other content is taken.
  for (const xml::Node choice : node.children(mc::Choice)) {
    if (const xml::Node ink = choice.find(p::contentPart)) return identify(ink);
  }
  for (const xml::Name branch : {mc::Choice, mc::Fallback}) {
    if (const xml::Node content = mc_branch_content(node, branch)) {
      return ShapeIndex::Shape{shape_id_and_name(content).id, node};
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<ShapeIndex> ShapeIndex::of(xml::Node tree) {
  ShapeIndex index;
  if (!index.add_children(tree)) return std::nullopt;
  return index;
}

bool ShapeIndex::add_children(xml::Node parent) {
  for (const xml::Node child : parent.children()) {
    const std::optional<Shape> shape = identify(child);
    if (!shape) continue;
    // The entry is made before the group's children are read: with 2 shapes listed and 3 in the
    // group, it begins at 2 and ends at 5. Map insertions leave `entry` valid during the
    // recursion.
    const auto [entry, is_new] = entries_.try_emplace(shape->id, Entry{shape->node, shapes_.size()});
    if (!is_new) return false;
    if (!child.is(p::grpSp)) {
      shapes_.push_back(*shape);
    } else if (!add_children(child)) {
      return false;
    }
    entry->second.members_end = shapes_.size();
  }
  return true;
}

xml::Node ShapeIndex::find(std::string_view id) const {
  const auto entry = entries_.find(id);
  return entry != entries_.end() ? entry->second.node : xml::Node();
}

std::vector<ShapeIndex::Group> ShapeIndex::groups() const {
  std::vector<Group> groups;
  for (const auto& [id, entry] : entries_) {
    if (!entry.node.is(p::grpSp)) continue;
    groups.push_back(
        {entry.node, std::span(shapes_).subspan(entry.members_begin, entry.members_end - entry.members_begin)});
  }
  return groups;
}

xml::Node removal_target(xml::Node shape) {
  // Ink sits two levels down, in a choice of the block.
  const xml::Node block = shape.parent().parent();
  return shape.is(p::contentPart) && block.is(mc::AlternateContent) ? block : shape;
}

}  // namespace korvelin::pptx
