/*
 * Works out how a slide's placeholder is to be marked and what it inherits, from the markup of one
 * layout and its master. Queries first settle which index counts for a mark, then look up the
 * matching marks on both pages, then read body settings or alignment from the shapes around them.
 * Parsed pages are shared through LayoutDocuments, while the source's version of the layout is
 * parsed only if a decision needs it. A layout without a part yields empty or default answers
 * rather than errors.
 */
#include "pptx/write/slide/layout_markup.h"

#include <algorithm>
#include <array>
#include <vector>

#include "model/lookup.h"
#include "model/slot_rule.h"
#include "pptx/read/shapes/nodes.h"
#include "pptx/read/text/body_settings.h"
#include "pptx/read/text/list_style.h"
#include "support/hash.h"
#include "support/number_text.h"

namespace korvelin::pptx {
namespace {

// The page's first `p:ph` of the kind that has the index, else its first of the kind.
xml::Node find_mark(xml::Node page, PlaceholderSlot slot) {
  xml::Node first;
  for (const xml::Node candidate : page.descendants(p::ph)) {
    // A mark whose type has no kind never equals the slot's kind, so it is passed over.
    if (placeholder_kind_of(placeholder_type(candidate)) != slot.kind) continue;
    // A missing index counts as 0. With body marks 1 and 3 on the page, slot body 3 gives the
    // second, and body 7 falls back to the first.
    if (placeholder_index(candidate).value_or(0) == slot.idx) return candidate;
    if (!first) first = candidate;
  }
  return first;
}

// The marks of the placeholders that a slide's inherit from, as the reader takes them: those of the page's shapes.
std::vector<xml::Node> slot_marks(xml::Node page) {
  std::vector<xml::Node> marks;
  if (!page) return marks;
  for (const xml::Node shape : shape_tree_node(page).children(p::sp)) {
    if (const xml::Node mark = find_placeholder_mark(shape)) marks.push_back(mark);
  }
  return marks;
}

// An empty mark alone means that nothing matched; test ambiguous before relying on the mark.
struct FoundMark {
  xml::Node mark;
  bool ambiguous = false;
};

// By the rule that the reader finds a slot by.
FoundMark find_slot_mark(xml::Node page, PlaceholderType type, std::optional<std::uint32_t> idx) {
  const std::vector<xml::Node> marks = slot_marks(page);
  std::vector<SlotName<PlaceholderType>> names;
  names.reserve(marks.size());
  // Names stay in step with marks, because the position found among the names is used to pick the
  // mark.
  for (const xml::Node mark : marks) names.push_back({placeholder_type(mark), placeholder_index(mark)});
  const FoundSlot found = find_slot(std::span<const SlotName<PlaceholderType>>(names), type, idx);
  return {found.position ? marks[*found.position] : xml::Node(), found.ambiguous};
}

std::optional<std::uint32_t> index_of(const xml::Element& mark) {
  const auto idx = mark.attribute("idx");
  return idx ? parse_integer<std::uint32_t>(*idx) : std::nullopt;
}

BodySettings body_settings_of(xml::Node mark) { return read_body_settings(mark.ancestor(p::sp).child(p::txBody)); }

// An index that the layout gives a placeholder of another kind would make one of the kind inherit from that.
bool is_taken(xml::Node layout, std::uint32_t idx) {
  // Looks at marks of every kind, and only at written indices: a mark without one does not take 0.
  return std::ranges::any_of(layout.descendants(p::ph),
                             [&](xml::Node other) { return placeholder_index(other) == idx; });
}

xml::Node first_with_index(xml::Node layout, std::uint32_t idx) {
  for (const xml::Node candidate : layout.descendants(p::ph)) {
    if (placeholder_index(candidate) == idx) return candidate;
  }
  return xml::Node();
}

}  // namespace

WriteResult<xml::Node> LayoutDocuments::root_of(const std::string& part) {
  // A part is parsed once and then served from here, so a change made to it in the output after
  // that does not show. A failed parse stores nothing.
  if (const xml::Document* known = find_value(parsed_, part)) return known->root();
  xml::Document document = TRY(parse_part_for_save(output_, part));
  return parsed_.emplace(part, std::move(document)).first->second.root();
}

LayoutMarkup::LayoutMarkup(const SaveContext& context, LayoutDocuments& documents, std::string_view layout_id)
    : documents_(documents), source_(context.source) {
  // Needs the context's layout and master parts to be filled already; a layout without a part
  // leaves layout_part_ empty.
  if (const std::string* part = find_value(context.layout_parts, layout_id)) layout_part_ = *part;
  // As for the reader, a layout belongs to the master that lists it, whether or not it has a relationship to one.
  const Layout* layout = find_by_id(context.deck.layouts, layout_id);
  if (const std::string* part = layout ? find_value(context.master_parts, layout->master_id) : nullptr) {
    master_part_ = *part;
  }
}

WriteResult<xml::Element> LayoutMarkup::placeholder_mark(PlaceholderSlot slot) {
  const xml::Node layout = TRY(root_of(layout_part_));
  // For slot body 4, a layout with only body 1 leaves 4 free and it is written; if a picture there
  // holds 4, the mark gets no index.
  const auto own_index = [&] { return xml::when(slot.idx != 0 && !is_taken(layout, slot.idx), slot.idx); };
  if (const xml::Node own = find_mark(layout, slot)) {
    // The layout's index only where it is the slot's: another would tie the placeholder to a slot that it is not in.
    if (slot.idx == any_placeholder_idx || placeholder_index(own).value_or(0) == slot.idx) {
      return xml::element(p::ph, {{"type", own.attribute("type")}, {"idx", own.attribute("idx")}});
    }
    return xml::element(p::ph, {{"type", own.attribute("type")}, {"idx", own_index()}});
  }
  return xml::element(p::ph, {{"type", name_of(placeholder_type_of(slot.kind))}, {"idx", own_index()}});
}

// True when the mark's index would tie it to a placeholder of another kind. With body 2 on the
// slide, that takes a layout that has no body at all but has, say, a picture with index 2. Under
// keeps_layout_ the index still stays if the source's layout had the same type at 2, since the tie
// is then not new.
WriteResult<bool> LayoutMarkup::drops_index(xml::Node mark) {
  const std::optional<PlaceholderKind> kind = placeholder_kind_of(placeholder_type(mark));
  const std::optional<std::uint32_t> idx = placeholder_index(mark);
  if (!follows_kinds_ || !kind || !idx || *idx == 0) return false;
  const xml::Node layout = TRY(root_of(layout_part_));
  if (!layout || find_mark(layout, {*idx, *kind}) || !is_taken(layout, *idx)) return false;
  return !keeps_layout_ || !TRY(held_before(*idx, first_with_index(layout, *idx)));
}

WriteResult<bool> LayoutMarkup::held_before(std::uint32_t idx, xml::Node holder) {
  if (!source_layout_) {
    // The root of this part was found before the call, so layout_part_ has a name. A layout new to
    // the output held nothing before, so the index is dropped.
    if (!source_.contains(*layout_part_)) return false;
    source_layout_ = TRY(parse_part_for_save(source_, *layout_part_));
  }
  const xml::Node before = first_with_index(source_layout_->root(), idx);
  return before && placeholder_type(before) == placeholder_type(holder);
}

// No index makes the lookups treat the mark as it will stand once its index is dropped.
WriteResult<std::optional<std::uint32_t>> LayoutMarkup::index_behind(xml::Node mark) {
  if (TRY(drops_index(mark))) return std::nullopt;
  return placeholder_index(mark);
}

WriteResult<BodyProperties> LayoutMarkup::inherited_body(xml::Node mark) {
  if (!mark) return BodyProperties{};
  return inherited_body(placeholder_type(mark), TRY(index_behind(mark)));
}

// An element's index is taken as written, without asking drops_index.
WriteResult<BodyProperties> LayoutMarkup::inherited_body(const xml::Element& mark) {
  return inherited_body(parse_placeholder_type(mark.attribute("type")), index_of(mark));
}

// The master finds its mark by the type alone. Masters have no subtitle: a subtitle takes after the master's body.
// Where either page is ambiguous, the reader takes nothing from both.
WriteResult<std::optional<LayoutMarkup::MarksBehind>> LayoutMarkup::marks_behind(PlaceholderType type,
                                                                                 std::optional<std::uint32_t> idx) {
  // No value means that there is nothing to inherit from, which callers keep apart from an
  // ambiguous match.
  if (!placeholder_kind_of(type) || !layout_part_) return std::nullopt;
  const xml::Node layout = TRY(root_of(layout_part_));
  const xml::Node master = TRY(root_of(master_part_));
  const FoundMark on_layout = find_slot_mark(layout, type, idx);
  FoundMark on_master = find_slot_mark(master, type, std::nullopt);
  if (!on_master.mark && !on_master.ambiguous && type == PlaceholderType::subtitle) {
    on_master.mark = find_slot_mark(master, PlaceholderType::body, std::nullopt).mark;
  }
  if (on_layout.ambiguous || on_master.ambiguous) return MarksBehind{.ambiguous = true};
  return MarksBehind{{on_layout.mark, on_master.mark}};
}

WriteResult<BodyProperties> LayoutMarkup::inherited_body(PlaceholderType type, std::optional<std::uint32_t> idx) {
  const auto behind = TRY(marks_behind(type, idx));
  if (!behind) return BodyProperties{};
  const auto [on_layout, on_master] = behind->marks;
  BodySettings settings = body_settings_of(on_layout);
  // The layout's settings come first and the master's are inherited beneath them, so this order
  // must stay.
  settings.inherit(body_settings_of(on_master));
  return settings.to_text_body().value_or(TextBody{}).filled();
}

WriteResult<std::optional<ParagraphAlign>> LayoutMarkup::inherited_align(xml::Node mark) {
  if (!mark) return std::nullopt;
  return inherited_align(placeholder_type(mark), TRY(index_behind(mark)));
}

WriteResult<std::optional<ParagraphAlign>> LayoutMarkup::inherited_align(const xml::Element& mark) {
  return inherited_align(parse_placeholder_type(mark.attribute("type")), index_of(mark));
}

WriteResult<bool> LayoutMarkup::finds_no_slot(xml::Node mark) {
  if (!mark) return false;
  return finds_no_slot(placeholder_type(mark), TRY(index_behind(mark)));
}

WriteResult<bool> LayoutMarkup::finds_no_slot(const xml::Element& mark) {
  return finds_no_slot(parse_placeholder_type(mark.attribute("type")), index_of(mark));
}

// True only for an ambiguous match; a placeholder that simply matches nothing gives false.
WriteResult<bool> LayoutMarkup::finds_no_slot(PlaceholderType type, std::optional<std::uint32_t> idx) {
  const auto behind = TRY(marks_behind(type, idx));
  return behind && behind->ambiguous;
}

WriteResult<std::optional<ParagraphAlign>> LayoutMarkup::inherited_align(PlaceholderType type,
                                                                         std::optional<std::uint32_t> idx) {
  const auto behind = TRY(marks_behind(type, idx));
  if (!behind) return std::nullopt;
  // The layout's mark comes before the master's, and the first alignment found wins: if only the
  // master's shape is centred, the result is centre and the master's text styles are not
  // consulted.
  for (const xml::Node mark : behind->marks) {
    const auto align = first_level_align(mark.ancestor(p::sp).child(p::txBody, a::lstStyle));
    if (align) return align;
  }
  // Also reached after an ambiguous match, whose marks are empty; the master's style for the type
  // then decides, or left.
  const xml::Node master = TRY(root_of(master_part_));
  return first_level_align(master.child(p::txStyles, master_text_style(type))).value_or(ParagraphAlign::left);
}

// No part gives an empty node, but a part that does not parse is an error.
WriteResult<xml::Node> LayoutMarkup::root_of(const std::optional<std::string>& part) {
  if (!part) return xml::Node();
  return documents_.root_of(*part);
}

}  // namespace korvelin::pptx
