// The JSON forms of the six kinds of element and of their parts.
#pragma once

#include "model/element/element.h"
#include "model/forms/member_rules.h"
#include "model/forms/vocabulary.h"

namespace korvelin {

// Each side has one row for the border and another for its theme. The theme rows stand last and
// are object_only, so they do not disturb the places of the six borders in the array form. No side
// is required: a cell without borders gives an empty object.
constexpr auto describe(Tag<CellBorders>) {
  using T = CellBorders;
  return record("CellBorders",
                omit_default("left", &T::left),
                omit_default("right", &T::right),
                omit_default("top", &T::top),
                omit_default("bottom", &T::bottom),
                omit_default("diagonalDown", &T::diagonal_down),
                omit_default("diagonalUp", &T::diagonal_up),
                omit_default("leftTheme", &T::left_theme).object_only(),
                omit_default("rightTheme", &T::right_theme).object_only(),
                omit_default("topTheme", &T::top_theme).object_only(),
                omit_default("bottomTheme", &T::bottom_theme).object_only(),
                omit_default("diagonalDownTheme", &T::diagonal_down_theme).object_only(),
                omit_default("diagonalUpTheme", &T::diagonal_up_theme).object_only());
}

// Both members are required, so a row without cells still has to carry an empty list.
constexpr auto describe(Tag<TableRow>) {
  using T = TableRow;
  return record("TableRow", required("height", &T::height), required("cells", &T::cells));
}

constexpr auto describe(Tag<MediaBookmark>) {
  using T = MediaBookmark;
  return record("MediaBookmark", required("name", &T::name), required("time", &T::time));
}

// All four members are required: a track cannot be read without its label, language or part.
constexpr auto describe(Tag<CaptionTrack>) {
  using T = CaptionTrack;
  return record("CaptionTrack",
                required("id", &T::id),
                required("label", &T::label),
                required("lang", &T::lang),
                required("part", &T::part));
}

// Kind and media id are enough for a link. The playback options are left out at their defaults, so
// a link with no special settings has two members.
constexpr auto describe(Tag<MediaLink>) {
  using T = MediaLink;
  return record("MediaLink",
                required("kind", &T::kind),
                required("mediaId", &T::media_id),
                omit_default("fullScreen", &T::full_screen),
                omit_default("showWhenStopped", &T::show_when_stopped),
                omit_default("loopPlay", &T::loop_play),
                omit_default("bookmarks", &T::bookmarks),
                omit_default("trimStart", &T::trim_start),
                omit_default("trimEnd", &T::trim_end),
                omit_default("fadeIn", &T::fade_in),
                omit_default("fadeOut", &T::fade_out),
                omit_default("volume", &T::volume),
                omit_default("mute", &T::mute),
                omit_default("rewind", &T::rewind),
                omit_default("captions", &T::captions));
}

// A hand-written pair in place of a `describe` record. It is declared ahead of opaque_fields,
// whose `reason` row needs it.
void write_form(json::Writer& out, const OpaqueReason& reason);
json::Status read_form(const json::Value& json, OpaqueReason& reason, json::Nesting nesting);

// The shapes of an opaque element are written as whole elements, but read without looking at their tag.
struct ShapeListForm {
  static void write(json::Writer& out, const Elements& shapes);
  // Takes the nesting along because the list can contain opaque elements, which have shapes of
  // their own; the depth has to be counted across these levels.
  static json::Status read(const json::Value& json, Elements& shapes, json::Nesting nesting);
};

// The rows of members that several kinds take, each declared once. A kind takes a run of them as a pack, or a single
// row where its array form puts it.
namespace element_rows {

// Sets the paste behaviour alone and leaves the domain and the patch behaviour at the defaults of
// MemberRule.
inline constexpr MemberRule lenient{.paste = Paste::lenient};
// Shared by the line, fill and picture alphas, so that all three accept the same whole
// percentages.
inline constexpr MemberRule percent{.paste = Paste::translucency, .domain = Domain::whole_percent};

// Bound to Element and not to a content type, yet listed in the record of each kind, so one record
// spans both the element and its content.
inline constexpr auto id = required("id", &Element::id);
inline constexpr auto transform = required("transform", &Element::transform);

// Of a Figure.
inline constexpr auto preset =
    omit_default("preset", &Figure::preset).noted(MemberRule{Paste::lenient, Domain::string});
// Has its own paste behaviour, unlike the neighbouring rows, because outlines arrive as path text.
inline constexpr auto paths = omit_default("paths", &Figure::paths).noted(MemberRule{.paste = Paste::path_text});
inline constexpr auto line = omit_default("line", &Figure::line).noted(lenient);
inline constexpr auto line_alpha = omit_default("lineAlpha", &Figure::line_alpha).noted(percent);
inline constexpr auto line_theme = omit_default("lineTheme", &Figure::line_theme).noted(lenient);
inline constexpr auto line_gradient = omit_default("lineGradient", &Figure::line_gradient).noted(lenient);
inline constexpr auto effects = omit_default("effects", &Figure::effects).noted(MemberRule{.paste = Paste::effects});
inline constexpr auto link = omit_default("link", &Figure::link).noted(lenient);
inline constexpr auto lock_aspect =
    omit_default("lockAspect", &Figure::lock_aspect).noted(MemberRule{Paste::lenient, Domain::boolean, Patch::flag});

// Of a TextShape.
inline constexpr auto fill = omit_default("fill", &TextShape::fill).noted(lenient);
inline constexpr auto fill_theme = omit_default("fillTheme", &TextShape::fill_theme).noted(lenient);
inline constexpr auto fill_alpha = omit_default("fillAlpha", &TextShape::fill_alpha).noted(percent);

}  // namespace element_rows

// What every kind of element has beside its id and frame.
constexpr auto element_members() {
  using T = Element;
  // One rule for two members, which is why its message names both keys. Patch::bespoke leaves
  // patching these flags to code of their own, where the flips below use the general Patch::flag.
  constexpr MemberRule flag{Paste::when_true, Domain::boolean, Patch::bespoke, "hidden and noSelect must be booleans"};
  // The group id is nullable, not omitted: an element outside any group says so with a null.
  return json::pack(nullable("groupId", &T::group_id),
                    omit_default("altText", &T::alt_text).noted(MemberRule{Paste::not_empty, Domain::string}),
                    omit_default("decorative", &T::decorative).noted(MemberRule{Paste::when_true, Domain::boolean}),
                    omit_default("hidden", &T::hidden).noted(flag),
                    omit_default("noSelect", &T::no_select).noted(flag));
}

constexpr auto flips() {
  using T = Flips;
  // As both rows share this rule, a wrong value in either key gives the message that names both.
  constexpr MemberRule flag{Paste::lenient, Domain::boolean, Patch::flag, "flipH and flipV must be booleans"};
  return json::pack(omit_default("flipH", &T::flip_h).noted(flag), omit_default("flipV", &T::flip_v).noted(flag));
}

// Bound to RichText, so table cells, shapes and text elements can all take the pack. The text is
// required even when empty; the runs may be missing, and the text then stands without character
// formats of its own.
constexpr auto text_and_runs() {
  using T = RichText;
  return json::pack(required("text", &T::text).noted(MemberRule{Paste::lenient, Domain::string}),
                    omit_default("runs", &T::runs).noted(element_rows::lenient));
}

// Only the text is required, so a plain cell is short. The spans and merge flags are separate rows
// and are not checked against each other here; table_merge.cpp is where they are set together for
// a whole block.
constexpr auto describe(Tag<TableCell>) {
  using T = TableCell;
  using element_rows::lenient;
  return record("TableCell",
                text_and_runs(),
                omit_default("fill", &T::fill).noted(lenient),
                omit_default("fillTheme", &T::fill_theme).noted(lenient).object_only(),
                omit_default("borders", &T::borders).noted(lenient),
                omit_default("gridSpan", &T::grid_span).noted(lenient),
                omit_default("rowSpan", &T::row_span).noted(lenient),
                omit_default("hMerge", &T::h_merge).noted(lenient),
                omit_default("vMerge", &T::v_merge).noted(lenient),
                omit_default("anchor", &T::anchor).noted(lenient),
                omit_default("insets", &T::insets).noted(lenient),
                omit_default("vertical", &T::vertical).noted(lenient),
                omit_default("paragraphs", &T::paragraphs).noted(lenient));
}

// These two rows are adjacent in shapes, texts and pictures, so they travel as a pack. The line
// and its theme stay single rows, because shapes put the fill alpha between them and this pack.
constexpr auto line_paint() { return json::pack(element_rows::line_alpha, element_rows::line_gradient); }

constexpr auto fill_looks() {
  using T = TextShape;
  return json::pack(omit_default("gradient", &T::gradient).noted(element_rows::lenient),
                    omit_default("pictureFill", &T::picture_fill).noted(element_rows::lenient));
}

constexpr auto text_box() {
  using T = TextShape;
  return json::pack(omit_default("textRect", &T::text_rect).noted(element_rows::lenient),
                    omit_default("align", &T::align).noted(element_rows::lenient),
                    omit_default("anchor", &T::anchor).noted(element_rows::lenient));
}

// Declares `preset` and `fill` anew instead of taking the shared rows: a shape must have a preset,
// and its fill can be null, while in a text element both may be left out. Their rules must match
// those of the shared rows, because rule_of takes the first row it finds for a member, and shapes
// are searched before texts.
constexpr auto shape_fields() {
  using T = ShapeElement;
  using namespace element_rows;
  return record("ShapeElement",
                id,
                required("preset", &T::preset).noted(MemberRule{Paste::lenient, Domain::string}),
                transform,
                nullable("fill", &T::fill).noted(lenient),
                fill_theme,
                line,
                line_theme,
                fill_alpha,
                line_paint(),
                omit_default("lineHead", &T::line_head).noted(lenient),
                omit_default("lineTail", &T::line_tail).noted(lenient),
                fill_looks(),
                omit_default("patternFill", &T::pattern_fill).noted(lenient),
                link,
                text_and_runs(),
                omit_default("body", &T::body),
                element_members(),
                flips(),
                lock_aspect,
                effects,
                paths,
                omit_default("adjust", &T::adjust).noted(lenient),
                text_box());
}

// Whether the frame is inherited and the style are required, while paragraphs and body are
// optional. The placeholder is nullable, so ordinary text states that it fills none. There is no
// flips() pack here, so flipH and flipV are not members of a text element.
constexpr auto text_fields() {
  using T = TextElement;
  using namespace element_rows;
  return record("TextElement",
                id,
                transform,
                link,
                text_and_runs(),
                omit_default("paragraphs", &T::paragraphs).noted(lenient),
                omit_default("body", &T::body),
                nullable("placeholder", &T::placeholder),
                omit_default("placeholderIdx", &T::placeholder_idx),
                required("inherited", &T::inherited),
                required("style", &T::style),
                element_members(),
                line,
                line_theme,
                line_paint(),
                fill,
                fill_theme,
                fill_alpha,
                fill_looks(),
                preset,
                paths,
                text_box(),
                lock_aspect,
                effects);
}

// `line_theme.object_only()` yields a changed copy for this record. The shared row is constant and
// keeps its place in the array forms of shapes and texts. The picture's own alpha uses the same
// percent rule as the line and fill alphas.
constexpr auto picture_fields() {
  using T = PictureElement;
  using namespace element_rows;
  return record("PictureElement",
                id,
                transform,
                required("mediaId", &T::media_id).noted(MemberRule{Paste::lenient, Domain::string}),
                link,
                omit_default("media", &T::media).noted(lenient),
                element_members(),
                omit_default("crop", &T::crop).noted(lenient),
                preset,
                paths,
                omit_default("alpha", &T::alpha).noted(percent),
                flips(),
                lock_aspect,
                line,
                line_theme.object_only(),
                line_paint(),
                effects,
                omit_default("recolor", &T::recolor).noted(lenient));
}

// firstRow and bandRow must be present, but the other four style flags are left out at their
// defaults. The columns hold the grid's widths and the rows the cells, so both are required.
constexpr auto table_fields() {
  using T = TableElement;
  return record("TableElement",
                element_rows::id,
                element_rows::transform,
                required("columns", &T::columns),
                required("rows", &T::rows),
                omit_default("style", &T::style).noted(element_rows::lenient),
                required("firstRow", &T::first_row),
                required("bandRow", &T::band_row),
                omit_default("firstCol", &T::first_col),
                omit_default("lastRow", &T::last_row),
                omit_default("lastCol", &T::last_col),
                omit_default("bandCol", &T::band_col),
                element_members());
}

// Path, points, colour and width carry no rule, so rule_of gives a default MemberRule for them.
// All four are required, as a stroke cannot be drawn from less.
constexpr auto ink_fields() {
  using T = InkElement;
  return record("InkElement",
                element_rows::id,
                element_rows::transform,
                required("path", &T::path),
                required("points", &T::points),
                required("color", &T::color),
                required("width", &T::width),
                element_members());
}

// The part is required, while what is known of its content, such as a preview, shapes, an equation
// or a chart, is optional. The shapes go through ShapeListForm instead of the usual form of an
// element list.
constexpr auto opaque_fields() {
  using T = OpaqueElement;
  constexpr MemberRule optional_text{Paste::lenient, Domain::string};
  return record("OpaqueElement",
                element_rows::id,
                element_rows::transform,
                required("part", &T::part).noted(element_rows::lenient),
                flips(),
                omit_default("title", &T::title).noted(optional_text),
                omit_default("preview", &T::preview).noted(optional_text),
                element_members(),
                omit_default("shapes", &T::shapes).through<ShapeListForm>(),
                omit_default("equation", &T::equation).noted(element_rows::lenient),
                omit_default("chart", &T::chart).noted(element_rows::lenient),
                omit_default("reason", &T::reason).noted(element_rows::lenient));
}

// The form of an element's content of each kind, as `visit(kind_fields)` takes it.
template <class Visit>
constexpr decltype(auto) visit_content_fields(ElementKind kind, Visit&& visit) {
  // Each case passes a record of a different type, so `visit` must accept any of them and return
  // the same type for all. The opaque form stands after the switch so that each path returns a
  // value. Without a default label, the compiler can still warn about a kind that has no case.
  switch (kind) {
    case ElementKind::shape:
      return visit(shape_fields());
    case ElementKind::text:
      return visit(text_fields());
    case ElementKind::picture:
      return visit(picture_fields());
    case ElementKind::table:
      return visit(table_fields());
    case ElementKind::ink:
      return visit(ink_fields());
    case ElementKind::opaque:
      break;
  }
  return visit(opaque_fields());
}

namespace detail {

// The first row that holds `Member`, found by `found(row)`, among the forms of all kinds.
template <auto Member, class Found>
constexpr void find_member_row(Found&& found) {
  // The walk over the fields cannot be stopped, so this flag makes later matches count for
  // nothing. Rows such as `id` occur in the form of each kind and would otherwise be reported six
  // times.
  bool done = false;
  const auto look = [&](const auto& row) {
    // Pointers to members of different types cannot be compared, so the types are matched at
    // compile time before the values are.
    if constexpr (std::is_same_v<decltype(row.member), decltype(Member)>) {
      if (!done && row.member == Member) {
        found(row);
        done = true;
      }
    }
  };
  // The common members are searched first, then the kinds in the order of their enumerators. The
  // loop casts plain numbers to ElementKind, so the enumerators must run from 0 without gaps and
  // have one name each.
  json::for_each_field(element_members(), look);
  for (std::size_t kind = 0; kind < names_of<ElementKind>.size(); ++kind) {
    visit_content_fields(static_cast<ElementKind>(kind),
                         [&](const auto& fields) { json::for_each_field(fields, look); });
  }
}

// The record is a temporary, but the key views a string literal and stays valid after it. A member
// found in no form gives an empty key, not a build error.
template <auto Member>
consteval std::string_view member_key() {
  std::string_view key;
  find_member_row<Member>([&](const auto& row) { key = row.key; });
  return key;
}

template <auto Member>
consteval MemberRule member_rule() {
  MemberRule rule;
  find_member_row<Member>([&](const auto& row) {
    // A row without a rule has a note of another type, which could not be assigned. The result
    // then stays a default MemberRule, just as for a member that no form contains.
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(row.note)>, MemberRule>) rule = row.note;
  });
  return rule;
}

}  // namespace detail

// The JSON key of a member of an element or of its content: `key_of<&Element::no_select>` is "noSelect".
template <auto Member>
inline constexpr std::string_view key_of = detail::member_key<Member>();

// Worked out at compile time: `rule_of<&Figure::line_alpha>` is the percent rule, found in the
// shape form through line_paint().
template <auto Member>
inline constexpr MemberRule rule_of = detail::member_rule<Member>();

// Gives the element an empty content of that kind.
void reset_content(Element& element, ElementKind kind);

// The kind selects both the empty content and the rows that fill it, so reset_content must create
// the content type to which that kind's rows are bound. A new kind needs a variant here, a case in
// visit_content_fields and a name in names_of. The plus sign turns the lambda into a plain
// function pointer, like the one to reset_content beside it.
constexpr auto describe(Tag<Element>) {
  return json::tagged(
      "Element",
      "kind",
      +[](const Element& element) { return element.kind(); },
      &reset_content,
      json::variant(ElementKind::shape, shape_fields()),
      json::variant(ElementKind::text, text_fields()),
      json::variant(ElementKind::picture, picture_fields()),
      json::variant(ElementKind::table, table_fields()),
      json::variant(ElementKind::ink, ink_fields()),
      json::variant(ElementKind::opaque, opaque_fields()));
}

}  // namespace korvelin
