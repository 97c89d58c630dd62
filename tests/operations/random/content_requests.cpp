/*
 * Draws random parameters for requests that insert, change or remove slide content. Small helpers
 * make the values, `on_text`, `on_table` and `with_two` tie them to elements of the current deck,
 * and the table at the end pairs an operation name with the function that draws for it.
 * `add_generators` receives that table while `registered` is initialised, before any code here is
 * called by name. The dice are the only source of chance, so the order of draws is part of what a
 * seed means.
 */
#include <functional>

#include "harness/sample_media.h"
#include "operations/random/generator.h"

namespace korvelin::test {
namespace {

// Long and short hex, a theme colour name and null all go through the same parameter, so fills and
// lines meet each form.
Value color(Dice& dice) { return dice.one_of({"#1a2B3c", "#abc", "accent2", nullptr}); }
// Row and column are 0 or 1, which fits the tables of two rows and two or three columns that
// `table_insert` asks for below. A merge draws two cells independently, so they may coincide or
// come in reverse order.
Value cell(Dice& dice) { return Object{{"row", dice.below(2)}, {"column", dice.below(2)}}; }
Object on_text(Dice& dice, Object params) { return dice.on_element({"shape", "text"}, std::move(params)); }
Object on_table(Dice& dice, Object params) { return dice.on_element({"table"}, std::move(params)); }

Value box(Dice& dice) {
  // The width runs from 1'000'000 to 1'999'998, since `below` excludes its bound. Nothing else
  // varies, so two boxes differ only if their widths do.
  return Object{{"x", 0}, {"y", 0}, {"width", 1'000'000 + dice.below(999'999)}, {"height", 900'000}, {"rotation", 0}};
}

// Braced members are evaluated left to right, so a seed draws the kind, the width, the fill and
// then the text. Moving a member gives every later draw a different meaning. "shape" fills two of
// the three places, which favours it over "text".
Object new_element(Dice& dice) {
  return dice.on_slide({{"element", Object{{"kind", dice.one_of({"shape", "shape", "text"})},
                                           {"preset", "ellipse"},
                                           {"transform", box(dice)},
                                           {"fill", color(dice)},
                                           {"text", dice.text()}}}});
}

Object element_patch(Dice& dice) {
  if (dice.one_in(4)) return on_table(dice, {{"cell", cell(dice)}, {"text", dice.text()}, {"transform", box(dice)}});
  // The radius, 0 to 8, is drawn before the choice between this glow and null, so it uses up a
  // draw even when null wins.
  const Object glow{{"color", "dk2"}, {"alpha", 50.5}, {"radius", dice.below(9)}};
  return on_text(dice, {{"text", dice.text()},
                        {"fill", color(dice)},
                        {"transform", box(dice)},
                        {"line", Object{{"color", color(dice)}}},
                        {"effects", Object{{"glow", dice.one_of({glow, nullptr})}}}});
}

// The first two elements of a slide, or as many as it has, each as `describe` gives it.
Object with_two(Dice& dice, std::string_view key, auto describe, Object params = {}) {
  const Value& slide = dice.slide();
  Array list;
  for (const Value& element : slide["elements"].items()) {
    // The loop runs on, but `describe` is called for two elements at most, which matters when it
    // draws from the dice. An empty slide gives an empty list, and the request is made all the
    // same.
    if (list.size() < 2) list.push_back(describe(element));
  }
  params["slideId"] = slide["id"];
  params[key] = std::move(list);
  return params;
}

Object with_two_ids(Dice& dice, Object params = {}) {
  return with_two(dice, "elementIds", [](const Value& element) { return element["id"]; }, std::move(params));
}

Object on_group(Dice& dice) {
  const auto [slide_id, member] =
      dice.from_slides("elements", [](const Value& item) { return item["groupId"].is_string(); });
  return {{"slideId", slide_id}, {"groupId", member["groupId"]}};
}

Object run_format(Dice& dice) {
  Object params{{"format", Object{{"bold", dice.flip()},
                                  {"size", dice.one_of({"grow", 12.5, nullptr})},
                                  {"case", dice.one_of({"upper", "title"})}}}};
  // The start is 0 or 1 and the end 1 to 3, so the range never runs backwards, but 1 to 1 is
  // empty. Without a range the request carries the format alone.
  if (dice.flip()) params["range"] = Object{{"start", dice.below(2)}, {"end", 1 + dice.below(3)}};
  return on_text(dice, std::move(params));
}

// clang-format off
const bool registered = add_generators({
    {"element_insert", new_element, 4},
    {"element_paste", [](Dice& dice) { return dice.on_slide(with_two(dice, "elements", std::identity())); }, 2},
    {"element_update", element_patch, 3},
    {"elements_update", [](Dice& dice) {
       // The dice are captured by reference because each element draws a box of its own: elements
       // a and b get separate widths.
       return with_two(dice, "updates", [&](const Value& element) {
         return Object{{"elementId", element["id"]}, {"transform", box(dice)}}; }); }},
    {"element_remove", [](Dice& dice) { return dice.on_element({}); }},
    {"elements_remove", [](Dice& dice) { return with_two_ids(dice); }},
    {"element_arrange", [](Dice& dice) { return dice.on_element({}, {{"to", dice.one_of({"front", "backward"})}}); }},
    {"element_group", [](Dice& dice) { return with_two_ids(dice); }, 2},
    {"element_ungroup", on_group},
    {"element_lock", [](Dice& dice) { return dice.on_element({}, {{"noSelect", dice.flip()}}); }},
    {"element_visibility", [](Dice& dice) { return dice.on_element({}, {{"hidden", dice.flip()}}); }},
    {"element_decorative", [](Dice& dice) { return dice.on_element({}, {{"decorative", dice.flip()}}); }},
    {"element_alt_text", [](Dice& dice) { return dice.on_element({}, {{"altText", dice.text()}}); }},

    {"text_format", run_format, 2},
    {"paragraph_format", [](Dice& dice) {
       // Plain shapes are left out here, unlike in `on_text`.
       return dice.on_element({"text"}, {{"level", "demote"}, {"align", dice.one_of({"right", nullptr})}}); }},
    {"text_body_set", [](Dice& dice) { return with_two_ids(dice, {{"body", Object{{"wrap", dice.flip()}}}}); }},
    {"field_insert", [](Dice& dice) { return on_text(dice, {{"field", "slidenum"}, {"at", dice.below(2)}}); }},

    {"table_insert", [](Dice& dice) { return dice.on_slide({{"rows", 2}, {"columns", 2 + dice.below(2)}}); }, 2},
    {"table_row_insert", [](Dice& dice) { return on_table(dice, {{"index", dice.below(3)}}); }},
    {"table_column_insert", [](Dice& dice) { return on_table(dice, {{"index", dice.below(3)}}); }},
    {"table_cell_size", [](Dice& dice) {
       // Only the first row is sized, to anything from 0 to 499,999, so a height of nothing is
       // asked for too.
       return on_table(dice, {{"rowHeights", Array{Object{{"index", 0}, {"size", dice.below(500000)}}}}}); }},
    {"table_distribute", [](Dice& dice) { return on_table(dice, {{"axis", dice.one_of({"rows", "columns"})}}); }},
    {"table_cells_merge", [](Dice& dice) { return on_table(dice, {{"from", cell(dice)}, {"to", cell(dice)}}); }, 2},
    {"table_cell_split", [](Dice& dice) {
       // With one or two rows and always two columns, a split asks for 1 by 2 or 2 by 2 and never
       // for a single cell.
       return on_table(dice, {{"cell", cell(dice)}, {"rows", 1 + dice.below(2)}, {"columns", 2}}); }},
    {"table_cell_format", [](Dice& dice) { return on_table(dice, {{"fill", color(dice)}, {"anchor", "middle"}}); }},
    {"table_text_format", [](Dice& dice) { return on_table(dice, {{"align", "center"}, {"vertical", "vert"}}); }},
    {"table_style_options", [](Dice& dice) { return on_table(dice, {{"lastRow", dice.flip()}}); }},

    {"picture_insert", [](Dice& dice) { return dice.on_slide({{"name", "p"}, {"data", png_data(8, 8)}}); }, 2},
    {"media_insert", [](Dice& dice) {
       return dice.on_slide({{"kind", "audio"}, {"name", "s"}, {"data", wav_data(900)}, {"poster", png_data(1, 1)}});
     }, 2},
    {"chart_insert", [](Dice& dice) { return dice.on_slide(); }},
    {"equation_insert", [](Dice& dice) { return dice.on_slide({{"text", dice.text()}}); }},
    {"smartart_insert", [](Dice& dice) { return dice.on_slide(); }},
    {"smartart_convert", [](Dice& dice) { return on_text(dice, {}); }},
});
// clang-format on

}  // namespace
}  // namespace korvelin::test
