/*
 * Draws parameters for requests that restyle a deck, from its theme, colours and fonts to
 * backgrounds and single shapes. Most pick from short fixed lists; a font replacement, a slide
 * background and a shape style read the current deck for what they act on. The table goes to
 * `add_generators` while `registered` is initialised.
 */
#include "harness/requests/generator.h"

namespace korvelin::test {
namespace {

Object one(const char* key, Value value) { return {{key, std::move(value)}}; }

Object shape_style(Dice& dice) {
  // `on_element` names one element, but this request wants a list, so the id is rewrapped as an
  // array of one. Styles run from 1 to 77.
  const Value target = dice.on_element({"shape", "text"});
  return {{"slideId", target["slideId"]}, {"elementIds", Array{target["elementId"]}}, {"style", 1 + dice.below(77)}};
}

// clang-format off
const bool registered = add_generators({
    {"theme_apply", [](Dice& dice) { return one("themeId", dice.one_of({"office-theme", "dune", "ion", "plum"})); }},
    {"theme_colors", [](Dice& dice) { return one("colorsId", dice.one_of({"blue", "paper"})); }},
    {"theme_fonts", [](Dice& dice) { return one("fontsId", dice.one_of({"arial", "georgia"})); }},
    {"theme_variant_apply", [](Dice& dice) { return one("variant", 1 + dice.below(4)); }},
    {"background_apply", [](Dice& dice) { return one("style", 1 + dice.below(12)); }},
    {"fonts_replace", [](Dice& dice) { return Object{{"from", dice.deck["theme"]["fonts"]["minor"]}, {"to", "Jost"}}; }},
    {"slide_set_background", [](Dice& dice) {
       return Object{{"slideIds", Array{dice.slide_id()}}, {"background", dice.one_of({"#fa0", "accent2", nullptr})}};
     }},
    {"shape_style", shape_style},
});
// clang-format on

}  // namespace
}  // namespace korvelin::test
