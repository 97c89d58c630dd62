/*
 * Gives the shape readers a common start: a ShapeSource ties one node to its part and its
 * enclosing group, and turns geometry, identity and bound attributes into model values.
 * begin_element and read_behaviour both go through read_members, which walks one table of bindings
 * and takes the entries that belong to the type being filled. The free functions at the end copy
 * frames, flips, outlines and fills from the drawingml results into the model.
 */
#include "pptx/read/shapes/shape_source.h"

#include <algorithm>

#include "drawingml/lines.h"
#include "drawingml/shape_style_refs.h"
#include "pptx/read/element_index.h"
#include "pptx/read/hyperlinks.h"
#include "pptx/read/shapes/nodes.h"
#include "pptx/vocabulary/member_bindings.h"
#include "xml/names.h"

namespace korvelin::pptx {
namespace {

// The element of the file that holds a member's attribute, and whether the locks that stand for it are all set.
struct Holder {
  xml::Node node;
  bool also = false;
};

Holder holder_of(xml::Node shape, xml::Node identity, const ElementBinding& binding) {
  switch (binding.place) {
    case Place::identity:
      return {identity};
    case Place::extension:
      // The first descendant that bears either name is taken, however deep it lies.
      for (const xml::Node mark : identity.descendants()) {
        if (mark.is(binding.extension.mark) || mark.is(binding.extension.alternative)) return {mark};
      }
      return {};
    case Place::lock: {
      const std::optional<LockSite> site = find_lock_site(shape);
      if (!site) return {};
      const xml::Node locks = site->locks();
      const auto is_locked = [&](std::string_view name) { return locks.is_true(name); };
      // stands_for is tested before it picks a list of lock names, since a null member pointer
      // must not be followed. The whole list has to be set: of two names with one set, the result
      // is false.
      return {locks, binding.stands_for && std::ranges::all_of(site->names.*binding.stands_for, is_locked)};
    }
  }
  return {};
}

template <class Owner>
void read_members(xml::Node shape, Owner& owner) {
  const xml::Node identity = find_common_properties(shape);
  for (const ElementBinding& binding : element_bindings()) {
    if (!is_member_of<Owner>(binding)) continue;
    const Holder holder = holder_of(shape, identity, binding);
    read_member(owner, binding, holder.node, holder.also);
  }
}

}  // namespace

// Holds the context by reference and the group by pointer, so both must outlive the source.
ShapeSource::ShapeSource(const PartContext& part_context, xml::Node shape, const EnclosingGroup* enclosing_group)
    : context(part_context), node(shape), group(enclosing_group) {
  const ShapeIdentity identity = shape_id_and_name(node);
  id = identity.id;
  name = loss_detail(identity.name);
}

// One mapping is enough at any depth, because read_branch stores a group's transform already
// mapped through the groups around it.
std::optional<drawingml::DmlTransform> ShapeSource::frame(xml::Node parent) const {
  const auto own = drawingml::read_xfrm(parent);
  return own && group ? drawingml::map_group_child_transform(group->transform, *own) : own;
}

drawingml::ShapeLook ShapeSource::look() const { return {node.child(p::spPr), node.child(p::style), name}; }

// group_id is copied into a string, because the group's id is a view of one that lives only while
// read_branch walks the group.
Element ShapeSource::begin_element(const Transform& transform) const {
  Element element{
      .transform = transform,
      .group_id = group ? std::optional<std::string>(group->id) : std::nullopt,
      .id = element_id_of(context.location, id),
  };
  read_members(node, element);
  return element;
}

void ShapeSource::read_behaviour(Figure& figure) const {
  figure.link = read_hyperlink(context, find_nv_props(node).child(p::cNvPr, a::hlinkClick));
  read_members(node, figure);
}

void ShapeSource::report_flip(const drawingml::DmlTransform& transform) const {
  if (transform.flip_h || transform.flip_v) approximate(LossKind::flip);
}

std::nullopt_t ShapeSource::skip(const LossCode& code) const {
  context.skip(code, name);
  return std::nullopt;
}

// A Transform takes no flips, so a caller keeps them with set_flips or reports them with
// report_flip.
Transform to_transform(const drawingml::DmlTransform& frame) {
  return {frame.x, frame.y, frame.cx, frame.cy, frame.rotation};
}

void set_flips(Flips& element, const drawingml::DmlTransform& frame) {
  element.flip_h = frame.flip_h;
  element.flip_v = frame.flip_v;
}

void read_outline(const PartContext& context, const drawingml::ShapeLook& look, Figure& figure) {
  drawingml::LineResult outline = drawingml::read_line(context, look);
  figure.line = std::move(outline.line);
  figure.line_alpha = outline.alpha;
  figure.line_gradient = std::move(outline.gradient);
  figure.line_style = outline.style;
  figure.style_refs = drawingml::read_shape_style_refs(context, look);
  // The colour is read from the figure, because outline.line has been moved from by now.
  if (figure.line)
    figure.line_theme = context.theme_ref(drawingml::shape_line_color(*context.theme, look), figure.line->color);
}

void set_fill(const PartContext& context, const drawingml::ShapeLook& look, drawingml::FillResult fill,
              TextShape& shape) {
  shape.fill = std::move(fill.color);
  shape.fill_alpha = fill.alpha;
  shape.gradient = std::move(fill.gradient);
  shape.picture_fill = std::move(fill.picture_fill);
  if (shape.fill) shape.fill_theme = context.theme_ref(drawingml::shape_fill_color(*context.theme, look), shape.fill);
}

}  // namespace korvelin::pptx
