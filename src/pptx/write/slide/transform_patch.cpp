#include "pptx/write/slide/transform_patch.h"

#include <cmath>
#include <ranges>
#include <vector>

#include "drawingml/coordinates.h"
#include "drawingml/geometry/transform.h"
#include "drawingml/units.h"
#include "model/inheritance.h"
#include "pptx/read/shapes/nodes.h"
#include "pptx/write/markup/geometry.h"
#include "support/saturating.h"

namespace korvelin::pptx {
namespace {

using drawingml::DmlTransform;
using xml::when;

constexpr LossKind unplaceable_in_group = LossKind::group_child_geometry;
constexpr LossKind no_transform = LossKind::geometry;

struct EnclosingGroups {
  DmlTransform frame;      // Of the innermost, in slide coordinates and with its own child space.
  bool is_turned = false;  // One of them is rotated or flipped.
};

// As in reading, a group without a transform leaves its members in slide coordinates.
std::optional<EnclosingGroups> enclosing_groups(const ElementSite& site) {
  if (site.regroup) return std::nullopt;
  std::vector<DmlTransform> innermost_first;
  for (xml::Node group = site.node.ancestor(p::grpSp); group; group = group.ancestor(p::grpSp)) {
    innermost_first.push_back(TRY_OPTIONAL(drawingml::read_xfrm(group.child(p::grpSpPr))));
  }
  if (innermost_first.empty()) return std::nullopt;
  EnclosingGroups groups;
  for (const DmlTransform& group : innermost_first | std::views::reverse) {
    groups.frame = drawingml::map_group_child_transform(groups.frame, group);
    groups.is_turned = groups.is_turned || group.rotation != 0 || group.flip_h || group.flip_v;
  }
  return groups;
}

// The whole number near the estimate that `to_slide` takes to exactly the wanted value.
std::optional<Emu> invert(Emu wanted, double estimate, auto to_slide) {
  if (!std::isfinite(estimate)) return std::nullopt;
  for (const Emu step : {0, -1, 1, -2, 2}) {
    const Emu candidate = saturating_add(round_to(estimate), step);
    if (round_to(to_slide(static_cast<double>(candidate))) == wanted) return candidate;
  }
  return std::nullopt;
}

struct Extent {
  Emu start;
  Emu size;
};

struct GroupAxis {
  double offset;
  double child_offset;
  double scale;
  double size_scale;  // That of the other axis for a child that lies on its side.
};

std::optional<Extent> to_child_space(Extent extent, const GroupAxis& axis) {
  const Emu size = TRY_OPTIONAL(invert(extent.size, static_cast<double>(extent.size) / axis.size_scale,
                                       [&](double candidate) { return axis.size_scale * candidate; }));
  const double half = static_cast<double>(size) / 2;
  const double estimate = (static_cast<double>(extent.start) - axis.offset + axis.size_scale * half) / axis.scale +
                          axis.child_offset - half;
  const Emu start = TRY_OPTIONAL(invert(extent.start, estimate, [&](double candidate) {
    return axis.offset + axis.scale * (candidate - axis.child_offset + half) - axis.size_scale * half;
  }));
  return Extent{start, size};
}

std::optional<Transform> to_child_space(const Transform& transform, const EnclosingGroups& groups) {
  if (groups.is_turned) return std::nullopt;
  const DmlTransform& group = groups.frame;
  if (!group.child_frame) return transform;
  const double sx = group.scale_x(), sy = group.scale_y();
  const bool swapped = drawingml::rotation_swaps_axes(transform.rotation);
  const GroupAxis x_axis{static_cast<double>(group.x), static_cast<double>(group.child_frame->x), sx,
                         swapped ? sy : sx};
  const GroupAxis y_axis{static_cast<double>(group.y), static_cast<double>(group.child_frame->y), sy,
                         swapped ? sx : sy};
  const Extent x = TRY_OPTIONAL(to_child_space({transform.x, transform.width}, x_axis));
  const Extent y = TRY_OPTIONAL(to_child_space({transform.y, transform.height}, y_axis));
  return Transform{x.start, y.start, x.size, y.size, transform.rotation};
}

// False, and no edit, when the `xfrm` lacks its offset or its extent.
bool patch_box(xml::Editor& editor, xml::Node xfrm, const Transform& transform) {
  const xml::Node offset = xfrm.child(a::off), extent = xfrm.child(a::ext);
  if (!offset || !extent) return false;
  editor.set_attribute(offset, "x", transform.x);
  editor.set_attribute(offset, "y", transform.y);
  editor.set_attribute(extent, "cx", drawingml::stored_coordinate(transform.width));
  editor.set_attribute(extent, "cy", drawingml::stored_coordinate(transform.height));
  return true;
}

// Without `flips` the source's stay as they are.
bool patch_shape_xfrm(xml::Editor& editor, xml::Node xfrm, const Transform& transform, const Flips* flips) {
  if (!patch_box(editor, xfrm, transform)) return false;
  const std::int32_t rotation = drawingml::stored_angle(transform.rotation);
  if (xfrm.integer("rot").value_or(0) != rotation) editor.set_attribute(xfrm, "rot", when(rotation != 0, rotation));
  if (flips) {
    editor.set_attribute(xfrm, "flipH", when(flips->flip_h));
    editor.set_attribute(xfrm, "flipV", when(flips->flip_v));
  }
  return true;
}

// Unlike a shape's, a frame's rotation is always spelled anew, and a flip that still holds never is.
bool patch_frame_xfrm(xml::Editor& editor, xml::Node xfrm, const Transform& transform, Flips flips) {
  if (!patch_box(editor, xfrm, transform)) return false;
  const std::int32_t rotation = drawingml::stored_angle(transform.rotation);
  editor.set_attribute(xfrm, "rot", when(rotation != 0, rotation));
  for (const auto& [name, is_flipped] : {std::pair("flipH", flips.flip_h), std::pair("flipV", flips.flip_v)}) {
    if (xfrm.is_true(name) != is_flipped) editor.set_attribute(xfrm, name, when(is_flipped));
  }
  return true;
}

void patch_element_xfrm(const ElementSite& site, const Element& model) {
  const auto groups = enclosing_groups(site);
  const std::optional<Transform> placed = groups ? to_child_space(model.transform, *groups) : model.transform;
  if (!placed) return site.record_loss(unplaceable_in_group);
  const xml::Node properties = site.node.child(p::spPr);
  const xml::Node xfrm = (site.node.is(p::contentPart) ? site.node : properties).child_named("xfrm");
  if (patch_shape_xfrm(site.editor, xfrm, *placed, model.as<Flips>())) return;
  if (!properties) return site.record_loss(no_transform);
  site.editor.set_child(properties, xfrm_markup(a::xfrm, *placed, flips_of(model)));
}

// Programs do not turn tables, so a table's rotation is reported rather than written.
void patch_table_xfrm(const ElementSite& site, const Element& source, const Element& model) {
  const bool is_placed = patch_box(site.editor, site.node.child(p::xfrm), model.transform);
  if (!is_placed || source.transform.rotation != model.transform.rotation) site.record_loss(no_transform);
}

// A placeholder that took its frame from the layout keeps the model's when its layout or master no longer gives it. Of
// a kind that the model does not know, such as clip art, it cannot be told, so the frame is stated.
bool loses_inherited_frame(const ElementSite& site, const Element& model) {
  if (!site.slide.inherits_anew || inherits_frame(model)) return false;
  const xml::Node properties = site.node.child(p::spPr), mark = find_placeholder_mark(site.node);
  if (!properties || properties.child_named("xfrm") || !mark) return false;
  const auto kind = placeholder_kind_of(placeholder_type(mark));
  if (!kind) return true;
  const ResolvedPlaceholder place(site.slide.context.deck, site.slide.slide.layout_id,
                                  {placeholder_index(mark).value_or(0), *kind});
  return place.frame() != model.transform && place.fitted_frame() != model.transform;
}

}  // namespace

Flips flips_of(const Element& element) {
  const auto* flips = element.as<Flips>();
  return flips ? *flips : Flips{};
}

bool inherits_frame(const Element& element) {
  const auto* text = element.as<TextElement>();
  return text && text->inherited;
}

void patch_transform(const ElementSite& site, const Element& source, const Element& model) {
  if (inherits_frame(model)) {
    if (!inherits_frame(source)) site.editor.remove(site.node.child(p::spPr).child_named("xfrm"));
    return;
  }
  const bool is_same = source.transform == model.transform && flips_of(source) == flips_of(model);
  if (is_same && !site.regroup && !inherits_frame(source) && !loses_inherited_frame(site, model)) return;
  if (model.kind() != ElementKind::table && model.kind() != ElementKind::opaque) return patch_element_xfrm(site, model);

  // The frames of tables and opaque elements are not converted into a group's child space.
  if (enclosing_groups(site)) return site.record_loss(unplaceable_in_group);
  if (model.kind() == ElementKind::table) return patch_table_xfrm(site, source, model);
  if (!patch_frame_xfrms(site.editor, site.node, model.transform, flips_of(model))) site.record_loss(no_transform);
}

bool patch_frame_xfrms(xml::Editor& editor, xml::Node frame, const Transform& transform, Flips flips) {
  bool found = false;
  for (const xml::Node node : frame.descendants()) {
    const std::string_view parent = node.parent().local_name();
    if (node.local_name() != "xfrm" || (parent != "spPr" && parent != "graphicFrame")) continue;
    if (node.ancestor(p::grpSp) != frame.ancestor(p::grpSp)) continue;
    found = patch_frame_xfrm(editor, node, transform, flips) || found;
  }
  return found;
}

}  // namespace korvelin::pptx
