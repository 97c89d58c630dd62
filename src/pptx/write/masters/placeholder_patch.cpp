#include "pptx/write/masters/placeholder_patch.h"

#include <algorithm>
#include <utility>

#include "drawingml/paint_markup.h"
#include "drawingml/units.h"
#include "pptx/read/shapes/nodes.h"
#include "pptx/write/markup/body_properties.h"
#include "pptx/write/markup/geometry.h"
#include "pptx/write/markup/paragraph_properties.h"
#include "pptx/write/masters/master_markup.h"
#include "pptx/write/masters/rising_ids.h"
#include "support/names.h"

namespace korvelin::pptx {
namespace {

struct PlaceholderShape {
  xml::Node node;
  PlaceholderKind kind;
};

std::vector<PlaceholderShape> placeholder_shapes(xml::Node tree) {
  std::vector<PlaceholderShape> shapes;
  for (const xml::Node shape : tree.children(p::sp)) {
    const xml::Node placeholder = find_placeholder_mark(shape);
    if (const auto kind = placeholder_kind_of(placeholder_type(placeholder)); placeholder && kind)
      shapes.push_back({shape, *kind});
  }
  return shapes;
}

void patch_frame(xml::Editor& editor, xml::Node shape, const std::optional<Transform>& frame) {
  const xml::Target properties = editor.ensure_child(shape, p::spPr);
  if (frame) return editor.set_child(properties, xfrm_markup(a::xfrm, *frame));
  editor.remove_child(properties, a::xfrm);
}

void patch_text_body(xml::Editor& editor, xml::Node shape, const Placeholder& before, const Placeholder& after) {
  const bool same_level = before.align == after.align && before.font_size == after.font_size;
  if (same_level && before.anchor == after.anchor) return;
  const xml::Node body = shape.child(p::txBody);
  if (!body) return editor.insert_child(shape, placeholder_body_markup(after, {}, xml::Element(a::p)));
  if (before.anchor != after.anchor) {
    editor.set_attribute(editor.ensure_child(body, a::bodyPr), "anchor", anchor_value(after.anchor));
  }
  if (same_level) return;
  const xml::Node level = body.child(a::lstStyle, a::lvl1pPr);
  if (!level) return editor.insert_child(editor.ensure_child(body, a::lstStyle), placeholder_level_markup(after, {}));
  if (before.align != after.align) editor.set_attribute(level, "algn", algn_value(after.align));
  if (before.font_size != after.font_size && (after.font_size || level.child(a::defRPr))) {
    editor.set_attribute(editor.ensure_child(level, a::defRPr), "sz",
                         after.font_size.transform(drawingml::stored_points));
  }
}

std::vector<PlaceholderKind> placeholder_kinds_in_order(const PlaceholderChange& change) {
  std::vector<PlaceholderKind> kinds;
  for (const auto list : {change.before, change.after}) {
    for (const Placeholder& placeholder : list) {
      if (!contains(kinds, placeholder.kind)) kinds.push_back(placeholder.kind);
    }
  }
  return kinds;
}

// The old and the new placeholders of each kind are paired off in order; the rest are removed or added.
void patch_shapes(xml::Editor& editor, xml::Node tree, std::span<const PlaceholderShape> shapes,
                  const PlaceholderChange& change) {
  RisingIds shape_ids = RisingIds::of_shapes(tree);
  RisingIds indexes = RisingIds(1).note(tree, p::ph, "idx");
  for (const PlaceholderKind kind : placeholder_kinds_in_order(change)) {
    std::size_t old = 0;
    const auto find_next_old = [&] {
      while (old < shapes.size() && shapes[old].kind != kind) ++old;
      return old < shapes.size();
    };
    for (const Placeholder& wanted : change.after) {
      if (wanted.kind != kind) continue;
      if (find_next_old()) {
        if (change.before[old].transform != wanted.transform) patch_frame(editor, shapes[old].node, wanted.transform);
        patch_text_body(editor, shapes[old].node, change.before[old], wanted);
        ++old;
        continue;
      }
      Placeholder added = wanted;
      if (added.idx != 0 && !indexes.take(added.idx)) added.idx = indexes.next();
      editor.insert_child(tree, placeholder_shape_markup(shape_ids.next(), added));
    }
    for (; find_next_old(); ++old) editor.remove(shapes[old].node);
  }
}

}  // namespace

WriteResult<> patch_placeholders(SaveContext& context, std::string_view part, const PlaceholderChange& change) {
  xml::Editor editor = TRY(context.edit(part));
  const xml::Node tree = editor.root().child(p::cSld, p::spTree);
  const auto shapes = placeholder_shapes(tree);
  if (!tree || !std::ranges::equal(shapes, change.before, {}, &PlaceholderShape::kind, &Placeholder::kind)) {
    context.record_loss(change.owner_id, "placeholders");
    return {};
  }
  if (change.new_name.text()) editor.set_attribute(tree.parent(), "name", change.new_name);
  patch_shapes(editor, tree, shapes, change);
  context.store(part, editor);
  return {};
}

}  // namespace korvelin::pptx
