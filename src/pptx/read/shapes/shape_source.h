// One child of a shape tree while it is read, and what the elements of all kinds take from it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "drawingml/fills.h"
#include "drawingml/geometry/transform.h"
#include "model/element/element.h"
#include "pptx/read/part_context.h"

namespace korvelin::pptx {

// The model has no groups: their members carry the id of the outermost one, and frames in slide coordinates.
struct EnclosingGroup {
  drawingml::DmlTransform transform;
  std::string_view id;
  std::size_t fill_markup = 0;  // the bytes that are gone through again for each member that takes the groups' fill
};

struct ShapeSource {
  ShapeSource(const PartContext& part_context, xml::Node shape, const EnclosingGroup* enclosing_group);

  // The xfrm child of `parent`, in slide coordinates.
  std::optional<drawingml::DmlTransform> frame(xml::Node parent) const;
  drawingml::ShapeLook look() const;

  // With the id, the group and the bound members of the element; the content is the caller's to set.
  Element begin_element(const Transform& transform) const;

  // The click action and the bound members of the figure.
  void read_behaviour(Figure& figure) const;

  void approximate(const LossCode& code) const { context.approximate(code, name); }
  // For the kinds of element that cannot be flipped.
  void report_flip(const drawingml::DmlTransform& transform) const;
  // Records why the shape gives no element, and is that result.
  std::nullopt_t skip(const LossCode& code) const;

  const PartContext& context;
  xml::Node node;
  const EnclosingGroup* group;
  std::string_view id;    // as written
  std::string_view name;  // the detail of the loss records
};

Transform to_transform(const drawingml::DmlTransform& frame);
void set_flips(Flips& element, const drawingml::DmlTransform& frame);

void read_outline(const PartContext& context, const drawingml::ShapeLook& look, Figure& figure);

// Also derives the theme references of the fill and of the outline, which is read first.
void set_fill(const PartContext& context, const drawingml::ShapeLook& look, drawingml::FillResult fill,
              TextShape& shape);

}  // namespace korvelin::pptx
