#include "pptx/write/masters/placeholder_patch.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <map>
#include <set>
#include <utility>

#include "drawingml/paint_markup.h"
#include "drawingml/units.h"
#include "pptx/read/shapes/nodes.h"
#include "pptx/write/markup/body_properties.h"
#include "pptx/write/markup/geometry.h"
#include "pptx/write/markup/paragraph_properties.h"
#include "pptx/write/masters/master_markup.h"
#include "pptx/write/masters/rising_ids.h"
#include "pptx/write/timing/timing.h"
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

// The colour that a layout's part states for the text of the placeholder. One whose source is not stated follows the
// mapping's text colour, which the part goes on saying as it does.
xml::Element stated_color_markup(const Placeholder& placeholder) {
  return placeholder.text_color_theme ? layout_text_color_markup(placeholder) : xml::Element();
}

void patch_frame(xml::Editor& editor, xml::Node shape, const std::optional<Transform>& frame) {
  const xml::Target properties = editor.ensure_child(shape, p::spPr);
  if (frame) return editor.set_child(properties, xfrm_markup(a::xfrm, *frame));
  editor.remove_child(properties, a::xfrm);
}

std::optional<TextVertical> vertical_of(const Placeholder& placeholder) {
  return placeholder.body ? placeholder.body->vertical : std::nullopt;
}

// `color` is the colour that the text of `after` takes, and `old_color` that of `before`, as a layout states them.
void patch_text_body(xml::Editor& editor, xml::Node shape, const Placeholder& before, const Placeholder& after,
                     const xml::Element& old_color, xml::Element color) {
  const bool same_color = old_color == color;
  const bool same_level = before.align == after.align && before.font_size == after.font_size && same_color;
  const bool same_direction = vertical_of(before) == vertical_of(after);
  const bool same_levels = before.levels == after.levels;
  if (same_level && same_levels && same_direction && before.anchor == after.anchor) return;
  const xml::Node body = shape.child(p::txBody);
  if (!body) return editor.insert_child(shape, placeholder_body_markup(after, std::move(color), xml::Element(a::p)));
  if (before.anchor != after.anchor) {
    editor.set_attribute(editor.ensure_child(body, a::bodyPr), "anchor", anchor_value(after.anchor));
  }
  if (!same_direction) {
    editor.set_attribute(editor.ensure_child(body, a::bodyPr), "vert",
                         vertical_of(after).transform([](TextVertical vertical) { return name_of(vertical); }));
  }
  // Levels that a theme's layout gave the placeholder are all of its list style, as the part that it built states them.
  if (!same_levels) return editor.set_child(body, placeholder_list_style_markup(after, std::move(color)));
  if (same_level) return;
  const xml::Node level = body.child(a::lstStyle, a::lvl1pPr);
  if (!level) {
    return editor.insert_child(editor.ensure_child(body, a::lstStyle),
                               placeholder_level_markup(after, std::move(color)));
  }
  if (before.align != after.align) editor.set_attribute(level, "algn", algn_value(after.align));
  if (before.font_size != after.font_size && (after.font_size || level.child(a::defRPr))) {
    editor.set_attribute(editor.ensure_child(level, a::defRPr), "sz",
                         after.font_size.transform(drawingml::stored_points));
  }
  if (!same_color) {
    editor.put_or_remove_child(editor.ensure_child(level, a::defRPr), a::solidFill,
                               xml::wrap(a::solidFill, std::move(color)));
  }
}

// For each new placeholder, the position of the old one that it continues. Slides find their placeholder by its index,
// so one that is still there under its index keeps its shape; the others of a kind are paired off in order, where that
// keeps the order of the model: the old one must come after those that the placeholders before it continue, and before
// those of the ones after it.
std::vector<std::optional<std::size_t>> predecessors(const PlaceholderChange& change) {
  constexpr std::size_t none = std::numeric_limits<std::size_t>::max();
  std::vector<std::optional<std::size_t>> found(change.after.size());
  std::vector<bool> taken(change.before.size());
  std::multimap<std::pair<PlaceholderKind, std::uint32_t>, std::size_t> by_index;
  for (std::size_t old = 0; old < taken.size(); ++old) {
    by_index.emplace(std::pair(change.before[old].kind, change.before[old].idx), old);
  }
  for (std::size_t next = 0; next < found.size(); ++next) {
    // The first old one with the key.
    const auto key = std::pair(change.after[next].kind, change.after[next].idx);
    const auto place = by_index.lower_bound(key);
    if (place == by_index.end() || place->first != key) continue;
    taken[*(found[next] = place->second)] = true;
    by_index.erase(place);
  }

  // Pairing goes in order, so the placeholders after `next` are only those paired by index.
  std::vector<std::size_t> least_later(found.size() + 1, none);
  for (std::size_t next = found.size(); next-- > 0;) {
    least_later[next] = std::min(least_later[next + 1], found[next].value_or(none));
  }
  std::map<PlaceholderKind, std::set<std::size_t>> free;
  for (std::size_t old = 0; old < taken.size(); ++old) {
    if (!taken[old]) free[change.before[old].kind].insert(old);
  }
  std::optional<std::size_t> most_earlier;
  for (std::size_t next = 0; next < found.size(); ++next) {
    if (!found[next]) {
      const auto olds = free.find(change.after[next].kind);
      if (olds != free.end()) {
        const auto old = most_earlier ? olds->second.upper_bound(*most_earlier) : olds->second.begin();
        if (old != olds->second.end() && *old < least_later[next + 1]) {
          found[next] = *old;
          olds->second.erase(old);
        }
      }
    }
    if (found[next]) most_earlier = std::max(most_earlier.value_or(0), *found[next]);
  }
  return found;
}

// Of the old shapes that new placeholders continue, the most that can stay where they stand and still come in the
// model's order; the others are moved. Only a pairing by index can continue a shape out of order.
std::vector<std::optional<std::size_t>> in_place(std::span<const std::optional<std::size_t>> continued) {
  // Patience sorting, so that a layout with very many placeholders costs no more than sorting them: `ends[k]` is the
  // placeholder that ends the run of k + 1 whose last shape stands earliest, and `previous` links each run back.
  constexpr std::size_t none = std::numeric_limits<std::size_t>::max();
  std::vector<std::size_t> ends;
  std::vector<std::size_t> previous(continued.size(), none);
  for (std::size_t next = 0; next < continued.size(); ++next) {
    if (!continued[next]) continue;
    const auto longer =
        std::ranges::lower_bound(ends, *continued[next], {}, [&](std::size_t end) { return *continued[end]; });
    if (longer != ends.begin()) previous[next] = *std::prev(longer);
    if (longer == ends.end()) {
      ends.push_back(next);
    } else {
      *longer = next;
    }
  }
  std::vector<std::optional<std::size_t>> staying(continued.size());
  for (std::size_t next = ends.empty() ? none : ends.back(); next != none; next = previous[next]) {
    staying[next] = continued[next];
  }
  return staying;
}

// What a new or moved placeholder follows so that the part lists the placeholders in the model's order: the shape of
// the nearest one before it that stays, else what precedes the first that stays. Null when none stays.
xml::Node insertion_point(xml::Node tree, std::span<const PlaceholderShape> shapes,
                          std::span<const std::optional<std::size_t>> staying, std::size_t next) {
  for (std::size_t earlier = next; earlier-- > 0;) {
    if (staying[earlier]) return shapes[*staying[earlier]].node;
  }
  const auto later = std::ranges::find_if(staying.subspan(next), [](const auto& old) { return old.has_value(); });
  if (later == staying.end()) return xml::Node();
  const std::uint32_t first_kept = shapes[**later].node.span().begin;
  xml::Node previous;
  for (const xml::Node child : tree.children()) {
    if (child.span().begin == first_kept) return previous;
    previous = child;
  }
  return xml::Node();
}

// Under an index of its own, since slides find their placeholder by it.
xml::Element new_shape_markup(std::uint32_t shape_id, const Placeholder& wanted, RisingIds& indexes,
                              xml::Element color) {
  if (wanted.idx == 0 || indexes.take(wanted.idx)) return placeholder_shape_markup(shape_id, wanted, std::move(color));
  Placeholder renumbered = wanted;
  renumbered.idx = indexes.next();
  return placeholder_shape_markup(shape_id, renumbered, std::move(color));
}

void patch_shapes(xml::Editor& editor, xml::Node tree, std::span<const PlaceholderShape> shapes,
                  const PlaceholderChange& change) {
  const auto continued = predecessors(change);
  const auto staying = in_place(continued);
  RisingIds shape_ids = RisingIds::of_shapes(tree);
  RisingIds indexes = RisingIds(1).note(tree, p::ph, "idx");
  const auto color_of = [&](const Placeholder& placeholder) {
    return change.text_colors ? stated_color_markup(placeholder) : xml::Element();
  };
  for (std::size_t next = 0; next < change.after.size(); ++next) {
    const Placeholder& wanted = change.after[next];
    xml::Element shape;
    if (const auto old = continued[next]) {
      const xml::Node node = shapes[*old].node;
      if (change.before[*old].transform != wanted.transform) patch_frame(editor, node, wanted.transform);
      patch_text_body(editor, node, change.before[*old], wanted, color_of(change.before[*old]), color_of(wanted));
      if (staying[next]) continue;
      // The shape keeps its markup and index, which its slides find it by, and only changes its place.
      shape = editor.copy(node);
      editor.remove(node);
    } else {
      shape = new_shape_markup(shape_ids.next(), wanted, indexes, color_of(wanted));
    }
    if (const xml::Node after = insertion_point(tree, shapes, staying, next)) {
      editor.insert_after(after, std::move(shape));
    } else {
      editor.insert_child(tree, std::move(shape));
    }
  }
  const std::set kept(continued.begin(), continued.end());
  std::set<std::uint32_t> removed;
  for (std::size_t old = 0; old < shapes.size(); ++old) {
    if (kept.contains(old)) continue;
    if (const auto shape_id = shapes[old].node.find(p::cNvPr).attribute<std::uint32_t>("id")) removed.insert(*shape_id);
    editor.remove(shapes[old].node);
  }
  // What the page's own animations showed of a removed placeholder goes with it.
  drop_timing_of_shapes(editor, removed);
}

}  // namespace

bool same_text_colors(std::span<const Placeholder> before, std::span<const Placeholder> after) {
  return std::ranges::equal(before, after, {}, stated_color_markup, stated_color_markup);
}

WriteResult<> patch_placeholders(SaveContext& context, std::string_view part, const PlaceholderChange& change) {
  xml::Editor editor = TRY(context.edit(part));
  const xml::Node tree = editor.root().child(p::cSld, p::spTree);
  const auto shapes = placeholder_shapes(tree);
  if (!tree || !std::ranges::equal(shapes, change.before, {}, &PlaceholderShape::kind, &Placeholder::kind)) {
    context.record_loss(change.owner_id, LossKind::placeholders);
    return {};
  }
  if (change.new_name.text()) editor.set_attribute(tree.parent(), "name", change.new_name);
  patch_shapes(editor, tree, shapes, change);
  context.store(part, editor);
  return {};
}

}  // namespace korvelin::pptx
