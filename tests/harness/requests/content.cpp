/*
 * Draws random parameters for requests that edit elements, text, tables and media. Each generator
 * reads the deck held by the `Dice`, picks a target in it and gives the parameters of the
 * operation it is listed under. The table at the end registers them while the program's globals
 * are initialized, so nothing has to call this code by name. An operation is listed more than once
 * where its parameters come in separate kinds, as with "element_update".
 */
#include <functional>

#include "harness/printing.h"
#include "harness/requests/generator.h"
#include "harness/sample_media.h"
#include "support/utf.h"

namespace korvelin::test {
namespace {

// Null stands among the colors, so that requests also cover its handling.
Value color(Dice& dice) { return dice.one_in(4) ? Value() : dice.color(); }
// Row and column are 0 or 1, which lies within a table as "table_insert" makes it here: 2 rows and
// at least 2 columns.
Value cell(Dice& dice) { return Object{{"row", dice.below(2)}, {"column", dice.below(2)}}; }
Object on_text(Dice& dice, Object params) { return dice.on_element({"shape", "text"}, std::move(params)); }
Object on_table(Dice& dice, Object params) { return dice.on_element({"table"}, std::move(params)); }

// Unrotated boxes always overlap: they share `y` and height, `x` stays below 999,999 and the width
// is at least 1,000,000. No box has an empty side.
Value box(Dice& dice) {
  return Object{{"x", dice.below(999'999)},
                {"y", 0},
                {"width", 1'000'000 + dice.below(999'999)},
                {"height", 900'000},
                {"rotation", dice.one_of({0, 0, 0, 90, 22.5})}};
}

Value link(Dice& dice) {
  // The slide id comes from the deck at hand, which a fixed list of links could not offer.
  if (dice.one_in(4)) return Object{{"kind", "slide"}, {"slideId", dice.slide_id()}};
  // The ampersand in the address has to be escaped once it is written as XML.
  return dice.item_of(R"([null, {"kind": "url", "url": "https://example.org/?a&b"}, {"kind": "jump", "jump": "last"},
                          {"kind": "macro", "name": "Go"}])"_json);
}

// Starts from a filled shape or text, which may then be replaced whole by a line, connector or
// custom path, or by ink.
Object new_element(Dice& dice) {
  Object element =
      dice.all_of(R"({"kind": ["shape", "shape", "text"], "preset": ["ellipse", "roundRect", "flowChartData"]})"_json);
  element["fill"] = color(dice);
  element["text"] = dice.text();
  if (dice.one_in(6)) {
    // The outermost list of each key holds the choices, so a value that is itself a list, such as
    // `paths`, needs a second pair of brackets. The assignment drops the fill and text set above.
    element = dice.all_of(R"({"kind": ["shape"], "preset": ["line", "bentConnector3", "custGeom"], "fill": [null],
      "text": [""], "paths": [[{"d": "M 0 0 L 100 50 L 0 100 Z", "fill": true, "stroke": true}]]})"_json);
  } else if (dice.one_in(8)) {
    element = dice.all_of(R"({"kind": ["ink"], "color": ["accent2", "#102030"], "width": [9000],
      "path": [{"width": 90, "height": 70}], "points": [[{"x": 0, "y": 0}, {"x": 90, "y": 70}]]})"_json);
  }
  // Set last, because the replacements above would discard it.
  element["transform"] = box(dice);
  return dice.on_slide({{"element", element}});
}

// Holds the changes that shapes, texts and pictures share. Nulls appear at two depths: `effects`
// as a whole, and a single effect such as `glow` within it.
Object figure_patch(Dice& dice) {
  Object patch = dice.some_of(R"({
    "lockAspect": [true, false],
    "line": [{"color": null}, {"color": "accent3"}, {"color": "#123", "width": 25400}, {"dash": "lgDash"}],
    "effects": [null, {"glow": null}, {"glow": {"color": "dk2", "alpha": 50.5, "radius": 7}},
      {"shadow": {"kind": "outer", "color": "#000000", "alpha": 40, "blur": 5, "distance": 3, "direction": 45}},
      {"shadow": {"kind": "inner", "color": "accent1", "alpha": 100, "blur": 5, "distance": 3, "direction": 0}},
      {"reflection": {"alpha": 50, "size": 35, "blur": 6350, "distance": 0}},
      {"fillOverlay": {"blend": "mult", "color": "#336699", "alpha": 20}}]})"_json);
  // Added apart from the fixed choices, since a link may need a slide id from the deck.
  if (dice.one_in(3)) patch["link"] = link(dice);
  return dice.on_element({"shape", "text", "picture"}, std::move(patch));
}

// Kept apart from `figure_patch` because these changes are sent to shapes only, not to texts or
// pictures.
Object shape_patch(Dice& dice) {
  return dice.on_element({"shape"}, dice.some_of(R"({
    "flipH": [true, false], "flipV": [true, false],
    "line": [{"tail": {"kind": "oval", "width": "sm", "length": "lg"}}, {"head": null, "tail": null}],
    "patternFill": [null, {"preset": "pct50", "foreground": "#123", "background": "lt1"}]})"_json));
}

// Up to two elements of a slide, each as `describe` gives it.
Object with_two(Dice& dice, std::string_view key, auto describe, Object params = {}) {
  const Value& slide = dice.slide();
  const Array& elements = slide["elements"].items();
  Array list;
  // Starts at a random element and wraps around, so the two are distinct neighbours: of three
  // elements, a start at 2 gives elements 2 and 0. A slide with one element gives a list of one,
  // an empty slide an empty list.
  for (std::size_t at = dice.below(elements.size()); list.size() < std::min<std::size_t>(elements.size(), 2); ++at) {
    list.push_back(describe(elements[at % elements.size()]));
  }
  params["slideId"] = slide["id"];
  params[key] = std::move(list);
  return params;
}

Object with_two_ids(Dice& dice, Object params = {}) {
  return with_two(dice, "elementIds", [](const Value& element) { return element["id"]; }, std::move(params));
}

Object on_group(Dice& dice) {
  // `from_slides` is asked for elements, so a group is found through one of its members.
  const auto [slide_id, member] =
      dice.from_slides("elements", [](const Value& item) { return item["groupId"].is_string(); });
  return {{"slideId", slide_id}, {"groupId", member["groupId"]}};
}

// Half of the time, within a range of the text.
Object on_text_range(Dice& dice, bool (*accept)(const Value&), Object params) {
  const auto [slide_id, element] = dice.from_slides("elements", accept);
  // Offsets count UTF-16 units, so a range may cut through a surrogate pair. The added 1 lets the
  // range reach the end of the text: for "Hello", `end` is 0 to 5, and an `end` of 3 leaves 0 to 2
  // for `start`.
  const std::size_t end = dice.below(utf16_length(element["text"].as_string().value_or("")) + 1);
  if (dice.flip()) params["range"] = Object{{"start", dice.below(end)}, {"end", end}};
  // Set after the range, over whatever `params` brought along.
  params["slideId"] = slide_id;
  params["elementId"] = element["id"];
  return params;
}

// Null is a choice for nearly all of these keys, beside the values to set, so both ways of
// changing a format are covered.
Object run_format(Dice& dice) {
  Object format = dice.some_of(R"({
    "bold": [true, false, null], "italic": [true, false, null], "underline": [true, false, null],
    "strike": [true, false, null], "size": ["grow", 12.5, null], "font": ["Georgia", null],
    "color": ["#0A0B0C", null], "colorAlpha": [40, null], "highlight": ["#FFFF00", null], "baseline": [30, null],
    "spacing": [1.5, null], "lang": ["de-DE", "en-US", null], "fillNone": [true, null],
    "cap": ["all", "small", "none", null], "case": ["upper", "title"]})"_json);
  if (dice.one_in(4)) format["link"] = link(dice);
  // `contains` is tested first, because `[]` on a missing key would add a null "underline", and
  // null is itself one of the values a request may carry.
  if (format.contains("underline") && format["underline"] == true && dice.flip()) format["underlineStyle"] = "wavy";
  // Takes any element with text, shapes included, and nests the drawn keys under "format".
  return on_text_range(dice, [](const Value& element) { return element["text"].is_string(); }, {{"format", format}});
}

// Unlike `run_format`, puts the drawn keys beside the range and ids, not in an object of their
// own, and takes elements of kind "text" only.
Object paragraph_format(Dice& dice) {
  const Object format = dice.some_of(R"({
    "level": ["demote", "promote", 3], "align": ["left", "right", null], "anchor": ["top", "bottom", null],
    "bullet": [null, {"kind": "none"}, {"kind": "char", "char": "-"}, {"kind": "number", "scheme": "romanUcPeriod"}],
    "lineSpacing": [1.5, null], "spaceBefore": [{"points": 6}, 0, null]})"_json);
  return on_text_range(dice, [](const Value& element) { return element["kind"] == "text"; }, format);
}

// Insets come once as four different small values, so that mixed-up sides would show, and once as
// a symmetric set.
Object text_body(Dice& dice) {
  const Object body = dice.some_of(R"({
    "wrap": [true, false], "autofit": ["none", "shrink", "resize"], "vertical": ["horz", "vert270"],
    "columns": [{"count": 1, "spacing": 0}, {"count": 2, "spacing": 100}],
    "insets": [{"left": 0, "top": 1, "right": 2, "bottom": 3},
               {"left": 91440, "top": 45720, "right": 91440, "bottom": 45720}]})"_json);
  return dice.on_elements({"shape", "text"}, {{"body", body}});
}

Object cell_format(Dice& dice) {
  // "cells" is drawn like the other keys, so some requests name no cells. Its one choice is a list
  // with a single cell, hence the double brackets.
  return on_table(dice, dice.some_of(R"({
    "cells": [[{"row": 0, "column": 1}]], "fill": ["#ABCDEF", "accent4", null], "anchor": ["top", "middle"],
    "borders": [{"top": {"color": "#010203", "width": 12700, "dash": "solid"}},
                {"left": {"color": null, "width": 12700, "dash": "dash"}}]})"_json));
}

Object cell_text_format(Dice& dice) {
  return on_table(dice, dice.some_of(R"({
    "align": ["left", "center"], "vertical": ["horz", "vert"],
    "insets": [{"left": 0, "top": 1, "right": 2, "bottom": 3}]})"_json));
}

Object new_clip(Dice& dice) {
  // Drawn once and used twice, so that the kind always agrees with the data.
  const bool is_audio = dice.flip();
  return dice.on_slide({{"kind", is_audio ? "audio" : "video"},
                        {"name", "clip"},
                        {"data", is_audio ? wav_data(900) : mp4_data()},
                        {"poster", png_data(1, 1)}});
}

// clang-format off
const bool registered = add_generators({
    {"element_insert", new_element, 4},
    {"element_paste", [](Dice& dice) { return dice.on_slide(with_two(dice, "elements", std::identity())); }, 2},
    {"element_update", [](Dice& dice) { return on_text(dice, {{"text", dice.text_or_empty()}}); }, 2},
    {"element_update", [](Dice& dice) { return on_text(dice, {{"fill", color(dice)}}); }},
    {"element_update", [](Dice& dice) { return on_table(dice, {{"cell", cell(dice)}, {"text", dice.text()}}); }},
    {"element_update", [](Dice& dice) { return dice.on_element({}, {{"transform", box(dice)}}); }},
    {"element_update", figure_patch, 2},
    {"element_update", shape_patch},
    {"element_update", [](Dice& dice) { return dice.on_element({"picture", "opaque"}, {{"flipV", dice.flip()}}); }},
    {"elements_update", [](Dice& dice) {
       // The lambda draws a new box for each element, so the two updates of one request usually
       // differ.
       return with_two(dice, "updates", [&](const Value& element) {
         return Object{{"elementId", element["id"]}, {"transform", box(dice)}}; }); }},
    {"element_remove", [](Dice& dice) { return dice.on_element({}); }},
    {"elements_remove", [](Dice& dice) { return with_two_ids(dice); }},
    {"element_arrange", [](Dice& dice) {
       return dice.on_element({}, {{"to", dice.one_of({"front", "back", "forward", "backward"})}}); }},
    {"element_group", [](Dice& dice) { return with_two_ids(dice); }, 2},
    {"element_ungroup", on_group},
    {"element_lock", [](Dice& dice) { return dice.on_element({}, {{"noSelect", dice.flip()}}); }},
    {"element_visibility", [](Dice& dice) { return dice.on_element({}, {{"hidden", dice.flip()}}); }},
    {"element_decorative", [](Dice& dice) { return dice.on_element({}, {{"decorative", dice.flip()}}); }},
    {"element_alt_text", [](Dice& dice) { return dice.on_element({}, {{"altText", dice.text_or_empty()}}); }},

    {"text_format", run_format, 4},
    {"paragraph_format", paragraph_format, 2},
    {"text_body_set", text_body},
    {"field_insert", [](Dice& dice) { return on_text(dice, {{"field", "slidenum"}, {"at", dice.below(2)}}); }},

    {"table_insert", [](Dice& dice) { return dice.on_slide({{"rows", 2}, {"columns", 2 + dice.below(2)}}); }, 2},
    {"table_row_insert", [](Dice& dice) { return on_table(dice, {{"index", dice.below(3)}}); }},
    {"table_column_insert", [](Dice& dice) { return on_table(dice, {{"index", dice.below(3)}}); }},
    {"table_cell_size", [](Dice& dice) {
       // One flip picks which list is sent, never both. It has one entry, for the first row or
       // column, with a size from 0 to 499,999.
       return on_table(dice, {{dice.flip() ? "rowHeights" : "columnWidths",
                               Array(1, Object{{"index", 0}, {"size", dice.below(500000)}})}}); }, 2},
    {"table_distribute", [](Dice& dice) { return on_table(dice, {{"axis", dice.one_of({"rows", "columns"})}}); }, 2},
    {"table_cells_merge", [](Dice& dice) { return on_table(dice, {{"from", cell(dice)}, {"to", cell(dice)}}); }, 2},
    {"table_cell_split", [](Dice& dice) {
       // The column count is fixed at 2, so a request never asks for a split into a single cell.
       return on_table(dice, {{"cell", cell(dice)}, {"rows", 1 + dice.below(2)}, {"columns", 2}}); }},
    {"table_cell_format", cell_format},
    {"table_text_format", cell_text_format},
    {"table_style_options", [](Dice& dice) {
       // All three options are sent each time, on or off, while other table options are left out.
       return on_table(dice, {{"lastRow", dice.flip()}, {"firstRow", dice.flip()}, {"bandCol", dice.flip()}}); }},

    {"picture_insert", [](Dice& dice) { return dice.on_slide({{"name", "p"}, {"data", png_data(8, 8 + dice.below(2))}}); }, 2},
    {"media_insert", new_clip, 2},
    {"chart_insert", [](Dice& dice) { return dice.on_slide(); }},
    {"equation_insert", [](Dice& dice) { return dice.on_slide({{"text", dice.text()}}); }},
    {"smartart_insert", [](Dice& dice) { return dice.on_slide(); }},
    {"smartart_convert", [](Dice& dice) { return on_text(dice, {}); }},
});
// clang-format on

}  // namespace
}  // namespace korvelin::test
