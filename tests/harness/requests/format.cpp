/*
 * Draws random parameters for requests that change fills, effects, pictures, backgrounds, themes,
 * transitions, animations and media playback. Small helpers pick a target from the deck and add
 * its ids; others make a value, such as a gradient, that several operations share. The table at
 * the end ties them to operation names and registers them while the program's globals are
 * initialized. Names of effects, transitions and themes are largely taken from the library's own
 * tables, so new rows there are drawn without a change here.
 */
#include "harness/printing.h"
#include "harness/requests/generator.h"
#include "harness/sample_media.h"
#include "pptx/vocabulary/animations.h"
#include "pptx/vocabulary/transitions.h"
#include "theme/catalog.h"
#include "theme/shape_styles.h"

namespace korvelin::test {
namespace {

// The two draws are independent, so the same slide may be listed twice.
Object on_slides(Dice& dice, Object params) {
  params["slideIds"] = Array{dice.slide_id(), dice.slide_id()};
  return params;
}

// Writes the ids of a target already drawn. `key` says under which name the item's id goes, as
// animations and elements differ in it.
Object on_member(const Dice::Target& target, std::string_view key, Object params) {
  params["slideId"] = target.slide_id;
  params[key] = target.item["id"];
  return params;
}

Object on_animation(Dice& dice, Object params = {}) {
  return on_member(dice.from_slides("animations"), "animationId", std::move(params));
}

Object on_clip(Dice& dice, Object params) {
  // Only elements with a "media" object count as clips, whatever their kind.
  const auto is_clip = [](const Value& element) { return element["media"].is_object(); };
  return on_member(dice.from_slides("elements", is_clip), "elementId", std::move(params));
}

Object any_bookmark(Dice& dice) {
  const auto target =
      dice.from_slides("elements", [](const Value& item) { return item["media"]["bookmarks"].is_array(); });
  // The name is taken from the same target as the element id, so the request names a bookmark that
  // this clip has.
  return on_member(target, "elementId", {{"name", dice.item_of(target.item["media"]["bookmarks"])["name"]}});
}

// Gives 0, 50 or 100, both ends included.
Object transparency(Dice& dice) { return {{"transparency", 50 * dice.below(3)}}; }
Object picture() { return {{"name", "p"}, {"data", png_data(2, 2)}}; }

Object crop(Dice& dice) {
  // The key is present in each request; only its value varies between null and a crop.
  return dice.all_of(R"({"crop": [null, {"left": 0.25, "top": 0, "right": 0, "bottom": 0.5}]})"_json);
}

Value trigger(Dice& dice) { return dice.one_of({"on-click", "with-previous", "after-previous"}); }

Object gradient(Dice& dice) {
  // The second stop lies just short of 100, at a fraction, and uses the short color form, so these
  // spellings are covered along with the plain ones.
  const Array stops{Object{{"position", 0}, {"color", "accent1"}},
                    Object{{"position", 99.5}, {"color", "#fff"}, {"alpha", 5}}};
  // A quarter of the draws are null. One in six of the rest, an eighth of all, follow a path, and
  // the remaining five eighths are linear.
  if (dice.one_in(4)) return {{"gradient", nullptr}};
  Object gradient{{"angle", dice.below(360)}, {"scaled", dice.flip()}, {"stops", stops}};
  if (dice.one_in(6)) {
    // Replaces the whole object, so the angle and scaling drawn above are dropped for fixed ones.
    gradient = {{"angle", 0},
                {"scaled", false},
                {"stops", stops},
                {"path", R"({"kind": "circle", "left": 50, "top": 50, "right": 50, "bottom": 50})"_json}};
  }
  return {{"gradient", gradient}};
}

// The table must not be empty. The reference points into it, so it has to outlive the use.
const auto& row_of(Dice& dice, const auto& table) { return table[dice.below(table.size())]; }

Object transition_option(Dice& dice) {
  const Value& slide = dice.slide();
  Array options;
  for (const pptx::TransitionVariant& variant : pptx::transition_variants()) {
    // Collects the options of the slide's present transition only, so that the option fits the
    // kind. A slide whose kind matches no row leaves the list empty.
    if (slide["transition"]["kind"] == name_of(variant.kind)) options.emplace_back(variant.option);
  }
  return {{"slideId", slide["id"]}, {"option", dice.one_of(options)}};
}

Object new_animation(Dice& dice) {
  // "fly-in" gets at least half of the draws; the rest spread over the whole table.
  const Value effect = dice.flip() ? "fly-in" : row_of(dice, pptx::animation_effects()).name;
  const auto [slide_id, element] = dice.from_slides("elements");
  // For a grouped element, half of the requests animate the group by sending its id as the
  // "elementId". The flip is drawn only when there is a group.
  const Value& target = element[element.find("groupId") && dice.flip() ? "groupId" : "id"];
  return {{"slideId", slide_id}, {"elementId", target}, {"effect", effect}, {"trigger", trigger(dice)}};
}

Object playback_options(Dice& dice) {
  return on_clip(dice, dice.some_of(R"({
    "loop": [true, false], "fullScreen": [true, false], "hideDuringShow": [true, false], "rewind": [true, false],
    "mute": [true, false], "volume": [0, 35000, null], "fadeIn": [0, 250]})"_json));
}

Object font_replacement(Dice& dice) {
  const Value& fonts = dice.deck["theme"]["fonts"];
  // Held by value, because the target it is read from is a temporary. Drawing from the theme's
  // fonts and one on a slide makes it likely that the deck uses the font to be replaced.
  const Value shown = dice.from_slides("elements").item["style"]["fontFamily"];
  return {{"from", dice.one_of({fonts["major"], fonts["minor"], shown})}, {"to", dice.one_of({"Georgia", "Verdana"})}};
}

// clang-format off
const bool registered = add_generators({
    {"shape_fill_alpha", [](Dice& dice) { return dice.on_element({"shape", "text"}, transparency(dice)); }},
    {"shape_line_alpha", [](Dice& dice) { return dice.on_element({"shape"}, transparency(dice)); }},
    {"shape_geometry", [](Dice& dice) {
       return dice.on_element({"shape", "text", "picture"}, {{"preset", dice.one_of({"rightArrow", "rect", "star5"})}}); }},
    {"shape_gradient_fill", [](Dice& dice) { return dice.on_element({"shape", "text"}, gradient(dice)); }},
    {"shape_gradient_line", [](Dice& dice) { return dice.on_element({"shape"}, gradient(dice)); }},
    {"shape_picture_fill", [](Dice& dice) { return dice.on_elements({"shape", "text"}, picture()); }},
    {"shape_style", [](Dice& dice) { return dice.on_elements({"shape", "text"}, {{"style", 1 + dice.below(theme::shape_style_count)}}); }},
    {"text_effects", [](Dice& dice) {
       return dice.on_element({"text"}, dice.all_of(R"({"effects": [null, {"softEdges": {"radius": 8}}]})"_json)); }},
    {"text_outline", [](Dice& dice) {
       return dice.on_element({"text"}, dice.all_of(R"({"line": [null, {"width": 19050}, {"dash": "dash"}]})"_json)); }},
    {"text_gradient_fill", [](Dice& dice) { return dice.on_element({"text"}, gradient(dice)); }},
    {"picture_crop", [](Dice& dice) { return dice.on_element({"picture"}, crop(dice)); }},
    {"picture_transparency", [](Dice& dice) { return dice.on_element({"picture"}, transparency(dice)); }},
    {"picture_compress", [](Dice& dice) { return Object{{"ppi", 96}, {"discardCropped", dice.flip()}}; }},
    {"slide_set_background", [](Dice& dice) {
       // Null, one time in three, takes the place of a color.
       return on_slides(dice, {{"background", dice.one_in(3) ? Value() : dice.color()}}); }},
    {"slide_background_alpha", [](Dice& dice) { return on_slides(dice, transparency(dice)); }},
    {"slide_background_gradient", [](Dice& dice) { return on_slides(dice, gradient(dice)); }},
    {"slide_background_picture", [](Dice& dice) { return on_slides(dice, picture()); }},
    {"slide_hide_master_shapes", [](Dice& dice) { return on_slides(dice, {{"hidden", dice.flip()}}); }},

    {"theme_apply", [](Dice& dice) { return Object{{"themeId", row_of(dice, theme::catalog_themes()).id}}; }},
    {"theme_variant_apply", [](Dice& dice) { return Object{{"variant", 1 + dice.below(4)}}; }},
    {"theme_colors", [](Dice& dice) { return Object{{"colorsId", dice.one_of({"blue-warm", "median", dice.deck["theme"]["id"]})}}; }},
    {"theme_fonts", [](Dice& dice) { return Object{{"fontsId", dice.one_of({"corbel", "calibri-cambria", dice.deck["theme"]["id"]})}}; }},
    {"background_apply", [](Dice& dice) { return Object{{"style", 1 + dice.below(theme::background_style_count)}}; }},
    {"fonts_replace", font_replacement},

    {"transition_set", [](Dice& dice) {
       // Draws a row, not a kind, so a kind with several options comes up that much more often.
       return dice.on_slide({{"kind", name_of(row_of(dice, pptx::transition_variants()).kind)}}); }, 2},
    {"transition_options", transition_option},
    {"transition_duration", [](Dice& dice) { return dice.on_slide({{"duration", 10 + dice.below(999)}}); }},
    {"transition_sound", [](Dice& dice) {
       // Besides a named sound, covers the entry that stops the previous one, and null.
       return dice.on_slide({{"sound", dice.one_of({"chime", "stop-previous-sound", nullptr})}}); }},
    {"transition_apply_all", [](Dice& dice) { return dice.on_slide(); }},
    {"slide_advance", [](Dice& dice) { return dice.on_slide({{"onClick", dice.flip()}, {"after", dice.below(9)}}); }},

    {"animation_add", new_animation, 3},
    {"animation_add", [](Dice& dice) { return on_clip(dice, {{"effect", dice.one_of({"play", "pause", "stop"})}}); }},
    {"animation_remove", [](Dice& dice) { return on_animation(dice); }},
    {"animation_start", [](Dice& dice) { return on_animation(dice, {{"trigger", trigger(dice)}}); }},
    {"animation_duration", [](Dice& dice) { return on_animation(dice, {{"duration", 10 + dice.below(999)}}); }},
    {"animation_reorder", [](Dice& dice) { return on_animation(dice, {{"index", dice.below(2)}}); }},
    {"animation_options", [](Dice& dice) {
       return on_animation(dice, {{"direction", dice.one_of({"from-top", nullptr})}}); }},
    {"animation_trigger", [](Dice& dice) {
       // Drawn here and not through `on_animation`, because the parameters also need the
       // animation's own element.
       const auto target = dice.from_slides("animations");
       // "elementId" is either null or the element that the animation already plays on, never
       // another one.
       return on_member(target, "animationId", {{"elementId", dice.one_in(4) ? Value() : target.item["elementId"]}}); }},

    {"media_start", [](Dice& dice) {
       return on_clip(dice, {{"start", dice.one_of({"automatically", "when-clicked-on", "in-click-sequence"})}}); }},
    {"media_trim", [](Dice& dice) { return on_clip(dice, {{"trimStart", dice.below(999)}}); }},
    {"media_options", playback_options},
    {"media_bookmark_add", [](Dice& dice) { return on_clip(dice, {{"time", dice.below(999)}}); }, 2},
    {"media_bookmark_remove", any_bookmark},
    {"media_captions", [](Dice& dice) {
       // A single track whose text is only the WebVTT header, so it holds no cues.
       return on_clip(dice, {{"tracks", Array{Object{{"label", dice.text()}, {"lang", "en"}, {"vtt", "WEBVTT"}}}}}); }},
});
// clang-format on

}  // namespace
}  // namespace korvelin::test
