// The JSON forms of the six kinds of element and of their parts.
#pragma once

#include "model/element/element.h"
#include "model/forms/vocabulary.h"

namespace korvelin {

constexpr auto describe(Tag<CellBorders>) {
  using T = CellBorders;
  return record("CellBorders",
                omit_default("left", &T::left),
                omit_default("right", &T::right),
                omit_default("top", &T::top),
                omit_default("bottom", &T::bottom),
                omit_default("diagonalDown", &T::diagonal_down),
                omit_default("diagonalUp", &T::diagonal_up));
}

constexpr auto describe(Tag<TableCell>) {
  using T = TableCell;
  return record("TableCell",
                required("text", &T::text),
                omit_default("runs", &T::runs),
                omit_default("fill", &T::fill),
                omit_default("borders", &T::borders),
                omit_default("gridSpan", &T::grid_span),
                omit_default("rowSpan", &T::row_span),
                omit_default("hMerge", &T::h_merge),
                omit_default("vMerge", &T::v_merge),
                omit_default("anchor", &T::anchor),
                omit_default("insets", &T::insets),
                omit_default("vertical", &T::vertical),
                omit_default("paragraphs", &T::paragraphs));
}

constexpr auto describe(Tag<TableRow>) {
  using T = TableRow;
  return record("TableRow", required("height", &T::height), required("cells", &T::cells));
}

constexpr auto describe(Tag<MediaBookmark>) {
  using T = MediaBookmark;
  return record("MediaBookmark", required("name", &T::name), required("time", &T::time));
}

constexpr auto describe(Tag<CaptionTrack>) {
  using T = CaptionTrack;
  return record("CaptionTrack",
                required("id", &T::id),
                required("label", &T::label),
                required("lang", &T::lang),
                required("part", &T::part));
}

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

void write_form(json::Writer& out, const OpaqueReason& reason);
json::Status read_form(const json::Value& json, OpaqueReason& reason, json::Nesting nesting);

// The shapes of an opaque element are written as whole elements, but read without looking at their tag.
struct ShapeListForm {
  static void write(json::Writer& out, const Elements& shapes);
  static json::Status read(const json::Value& json, Elements& shapes, json::Nesting nesting);
};

constexpr auto shape_fields() {
  using T = ShapeElement;
  return record("ShapeElement",
                required("id", &Element::id),
                required("preset", &T::preset),
                required("transform", &Element::transform),
                nullable("fill", &T::fill),
                omit_default("fillTheme", &T::fill_theme),
                omit_default("line", &T::line),
                omit_default("lineTheme", &T::line_theme),
                omit_default("fillAlpha", &T::fill_alpha),
                omit_default("lineAlpha", &T::line_alpha),
                omit_default("lineGradient", &T::line_gradient),
                omit_default("lineHead", &T::line_head),
                omit_default("lineTail", &T::line_tail),
                omit_default("gradient", &T::gradient),
                omit_default("pictureFill", &T::picture_fill),
                omit_default("patternFill", &T::pattern_fill),
                omit_default("link", &T::link),
                required("text", &T::text),
                omit_default("runs", &T::runs),
                omit_default("body", &T::body),
                nullable("groupId", &Element::group_id),
                omit_default("altText", &Element::alt_text),
                omit_default("decorative", &Element::decorative),
                omit_default("hidden", &Element::hidden),
                omit_default("noSelect", &Element::no_select),
                omit_default("flipH", &T::flip_h),
                omit_default("flipV", &T::flip_v),
                omit_default("lockAspect", &T::lock_aspect),
                omit_default("effects", &T::effects),
                omit_default("paths", &T::paths),
                omit_default("adjust", &T::adjust),
                omit_default("textRect", &T::text_rect),
                omit_default("align", &T::align),
                omit_default("anchor", &T::anchor));
}

constexpr auto text_fields() {
  using T = TextElement;
  return record("TextElement",
                required("id", &Element::id),
                required("transform", &Element::transform),
                omit_default("link", &T::link),
                required("text", &T::text),
                omit_default("runs", &T::runs),
                omit_default("paragraphs", &T::paragraphs),
                omit_default("body", &T::body),
                nullable("placeholder", &T::placeholder),
                omit_default("placeholderIdx", &T::placeholder_idx),
                required("inherited", &T::inherited),
                required("style", &T::style),
                nullable("groupId", &Element::group_id),
                omit_default("altText", &Element::alt_text),
                omit_default("decorative", &Element::decorative),
                omit_default("hidden", &Element::hidden),
                omit_default("noSelect", &Element::no_select),
                omit_default("line", &T::line),
                omit_default("lineTheme", &T::line_theme),
                omit_default("lineAlpha", &T::line_alpha),
                omit_default("lineGradient", &T::line_gradient),
                omit_default("fill", &T::fill),
                omit_default("fillTheme", &T::fill_theme),
                omit_default("fillAlpha", &T::fill_alpha),
                omit_default("gradient", &T::gradient),
                omit_default("pictureFill", &T::picture_fill),
                omit_default("preset", &T::preset),
                omit_default("paths", &T::paths),
                omit_default("textRect", &T::text_rect),
                omit_default("align", &T::align),
                omit_default("anchor", &T::anchor),
                omit_default("lockAspect", &T::lock_aspect),
                omit_default("effects", &T::effects));
}

constexpr auto picture_fields() {
  using T = PictureElement;
  return record("PictureElement",
                required("id", &Element::id),
                required("transform", &Element::transform),
                required("mediaId", &T::media_id),
                omit_default("link", &T::link),
                omit_default("media", &T::media),
                nullable("groupId", &Element::group_id),
                omit_default("altText", &Element::alt_text),
                omit_default("decorative", &Element::decorative),
                omit_default("hidden", &Element::hidden),
                omit_default("noSelect", &Element::no_select),
                omit_default("crop", &T::crop),
                omit_default("preset", &T::preset),
                omit_default("paths", &T::paths),
                omit_default("alpha", &T::alpha),
                omit_default("flipH", &T::flip_h),
                omit_default("flipV", &T::flip_v),
                omit_default("lockAspect", &T::lock_aspect),
                omit_default("line", &T::line),
                omit_default("lineAlpha", &T::line_alpha),
                omit_default("lineGradient", &T::line_gradient),
                omit_default("effects", &T::effects),
                omit_default("recolor", &T::recolor));
}

constexpr auto table_fields() {
  using T = TableElement;
  return record("TableElement",
                required("id", &Element::id),
                required("transform", &Element::transform),
                required("columns", &T::columns),
                required("rows", &T::rows),
                omit_default("style", &T::style),
                required("firstRow", &T::first_row),
                required("bandRow", &T::band_row),
                omit_default("firstCol", &T::first_col),
                omit_default("lastRow", &T::last_row),
                omit_default("lastCol", &T::last_col),
                omit_default("bandCol", &T::band_col),
                nullable("groupId", &Element::group_id),
                omit_default("altText", &Element::alt_text),
                omit_default("decorative", &Element::decorative),
                omit_default("hidden", &Element::hidden),
                omit_default("noSelect", &Element::no_select));
}

constexpr auto ink_fields() {
  using T = InkElement;
  return record("InkElement",
                required("id", &Element::id),
                required("transform", &Element::transform),
                required("path", &T::path),
                required("points", &T::points),
                required("color", &T::color),
                required("width", &T::width),
                nullable("groupId", &Element::group_id),
                omit_default("altText", &Element::alt_text),
                omit_default("decorative", &Element::decorative),
                omit_default("hidden", &Element::hidden),
                omit_default("noSelect", &Element::no_select));
}

constexpr auto opaque_fields() {
  using T = OpaqueElement;
  return record("OpaqueElement",
                required("id", &Element::id),
                required("transform", &Element::transform),
                required("part", &T::part),
                omit_default("flipH", &T::flip_h),
                omit_default("flipV", &T::flip_v),
                omit_default("title", &T::title),
                omit_default("preview", &T::preview),
                nullable("groupId", &Element::group_id),
                omit_default("altText", &Element::alt_text),
                omit_default("decorative", &Element::decorative),
                omit_default("hidden", &Element::hidden),
                omit_default("noSelect", &Element::no_select),
                omit_default("shapes", &T::shapes).through<ShapeListForm>(),
                omit_default("equation", &T::equation),
                omit_default("chart", &T::chart),
                omit_default("reason", &T::reason));
}

// Gives the element an empty content of that kind.
void reset_content(Element& element, ElementKind kind);

constexpr auto describe(Tag<Element>) {
  return json::tagged(
      "Element",
      "kind",
      +[](const Element& element) { return element.kind(); },
      &reset_content,
      shape_fields(),
      text_fields(),
      picture_fields(),
      table_fields(),
      ink_fields(),
      opaque_fields());
}

}  // namespace korvelin
