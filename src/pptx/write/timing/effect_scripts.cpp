/*
 * Describes each preset effect as a row in one of two tables, either a fixed transition filter or
 * a small script of behaviour steps, and plays the row that bears the effect's name. Scripts are
 * written as entrances; for an exit the entrance's row is looked up and the behaviours turn its
 * filters and keyframes round. Visibility is handled outside the rows: an entrance is switched on
 * before its row is played, and an exit is switched off after it. The subtype is read as a set of
 * bits by some scripts and compared as a whole value by others.
 */
#include "pptx/write/timing/effect_scripts.h"

#include "support/names.h"
#include "support/saturating.h"
#include "support/text.h"

namespace korvelin::pptx {
namespace {

// Bare names say which property is animated; inside a formula, "#" before a name stands for the
// shape's own resting value.
constexpr std::string_view x = "ppt_x";
constexpr std::string_view y = "ppt_y";
constexpr std::string_view width = "ppt_w";
constexpr std::string_view height = "ppt_h";
constexpr std::string_view rotation = "style.rotation";

// A preset subtype is a set of sides.
using enum EffectDirection::Side;

using Script = void (*)(Behaviors&, std::uint32_t subtype);

// A script is a plain function pointer, so a lambda in the table must capture nothing; all it
// works with comes in through its parameters.
struct ScriptedEffect {
  std::string_view name;
  Script script;
};

// For effects that are one filter and nothing more; the subtype has no influence on them.
struct FilterEffect {
  std::string_view name;
  std::string_view filter;
};

// Compares the whole subtype, not its bits, so 0 or a corner such as top with left gets the bottom
// variant.
std::string_view by_side(std::uint32_t subtype, std::string_view at_top, std::string_view at_right,
                         std::string_view at_bottom, std::string_view at_left) {
  return subtype == top ? at_top : subtype == right ? at_right : subtype == left ? at_left : at_bottom;
}

// Any subtype other than exactly outward opens inward: "box" gives "box(out)" or "box(in)".
void open_shape(Behaviors& b, std::string_view shape, std::uint32_t subtype) {
  b.filter(concat({shape, subtype == outward ? "(out)" : "(in)"}));
}

// Position is left alone, so the shape changes size about its centre. A factor above 1 shrinks it
// into place: "2.5" starts at two and a half times its size, "0" at nothing.
Behaviors& grow_from(Behaviors& b, std::string_view factor) {
  return b.arrive(width, concat({"#ppt_w*", factor})).arrive(height, concat({"#ppt_h*", factor}));
}

// From just outside the slide; without a side, from below.
void fly(Behaviors& b, std::uint32_t sides) {
  // Positions are those of the centre in shares of the slide, so half a width beyond 0 or 1 just
  // hides the shape: a width of 0.2 starts at -0.1 on the left. An axis without a side runs from
  // its resting value to the same value and so stands still.
  b.arrive(x, sides & left ? "0-#ppt_w/2" : sides & right ? "1+#ppt_w/2" : "#ppt_x");
  b.arrive(y, sides & top ? "0-#ppt_h/2" : (sides & bottom) || sides == 0 ? "1+#ppt_h/2" : "#ppt_y");
}

// Unfolds from an edge or a corner; between left and right, from the middle.
void stretch(Behaviors& b, std::uint32_t sides) {
  // Three cases: one side moves the centre and the width, both sides only the width, and neither
  // leaves the horizontal axis alone.
  const std::uint32_t across = sides & (left | right);
  // The centre starts on the edge that stays put and moves in step with the width. With a width of
  // 0.4, unfolding from the left starts 0.2 left of rest, so the left edge does not move.
  if (across == left || across == right) b.arrive(x, across == left ? "#ppt_x-#ppt_w/2" : "#ppt_x+#ppt_w/2");
  if (across != 0) b.arrive(width, "0");
  // Top wins when both bits are set, so the vertical axis has no form that opens from the middle.
  if (sides & (top | bottom)) b.arrive(y, sides & top ? "#ppt_y-#ppt_h/2" : "#ppt_y+#ppt_h/2").arrive(height, "0");
}

// Turning about the vertical axis shows as the width passing through zero.
void swivel(Behaviors& b, std::uint32_t) {
  // A negative width shows the shape mirrored, as if seen from behind: front at 20, back at 60,
  // front again at 100.
  b.animate(width, {{0, "0"}, {20, "#ppt_w"}, {40, "0"}, {60, "-#ppt_w"}, {80, "0"}, {100, "#ppt_w"}});
}

// The vertical position grows downwards, so subtracting lifts the shape. It touches its resting
// height at 33, 66, 83 and 100, with ever lower peaks of 0.11, 0.04 and 0.01 between, while it
// drifts in from the left at an even pace.
void bounce(Behaviors& b, std::uint32_t) {
  b.filter("wipe(up)").arrive(x, "#ppt_x-0.25");
  b.animate(y, {{0, "#ppt_y-0.33"},
                {18, "#ppt_y-0.24"},
                {33, "#ppt_y"},
                {50, "#ppt_y-0.11"},
                {66, "#ppt_y"},
                {75, "#ppt_y-0.04"},
                {83, "#ppt_y"},
                {91, "#ppt_y-0.01"},
                {100, "#ppt_y"}});
}

// The two axes are a quarter turn apart: one is at its resting value when the other is farthest
// out. The distance shrinks from 0.5 over 0.38, 0.25 and 0.12 to zero, which draws the spiral.
void spiral(Behaviors& b, std::uint32_t) {
  grow_from(b, "0");
  b.animate(
      x,
      {{0, "#ppt_x-0.5"}, {25, "#ppt_x"}, {50, "#ppt_x+0.25"}, {75, "#ppt_x"}, {88, "#ppt_x-0.05"}, {100, "#ppt_x"}});
  b.animate(
      y,
      {{0, "#ppt_y"}, {25, "#ppt_y-0.38"}, {50, "#ppt_y"}, {75, "#ppt_y+0.12"}, {88, "#ppt_y+0.04"}, {100, "#ppt_y"}});
}

// Travels from one value past another, and settles where the shape rests.
Behaviors& swing(Behaviors& b, std::string_view property, std::string from, std::string turning_point) {
  // The end value is "#" with the property's name, so this suits only the "ppt_" names; a rotation
  // has to end at "0" and goes through arrive instead. The turning point lies at 70 percent, and
  // at 30 when an exit mirrors it.
  return b.animate(property, {{0, std::move(from)}, {70, std::move(turning_point)}, {100, concat({"#", property})}});
}

// Leaves the resting value and returns to it.
Behaviors& pulse(Behaviors& b, std::string_view property, std::string peak) {
  // Used for the first and the last frame alike, so the property ends where it began; like swing,
  // it needs a "ppt_" name.
  const std::string rest = concat({"#", property});
  return b.animate(property, {{0, rest}, {50, std::move(peak)}, {100, rest}});
}

constexpr FilterEffect filter_effects[] = {
    {"blinds", "blinds(horizontal)"},
    {"checkerboard", "checkerboard(across)"},
    {"dissolve-in", "dissolve"},
    {"fade", "fade"},
    {"random-bars", "randombar(horizontal)"},
    {"split", "barn(inVertical)"},
    {"wedge", "wedge"},
    {"wheel", "wheel(1)"},
};

// An exit has no row of its own: it is the entrance with the same preset id, played backwards.
// clang-format off
constexpr ScriptedEffect scripted_effects[] = {
    {"ascend", [](Behaviors& b, auto) { b.fade().arrive(y, "#ppt_y+0.1"); }},
    {"boomerang", [](Behaviors& b, auto) {
       // The steps of a chain add separate behaviours that run at the same time over the whole
       // duration; chaining does not put them one after another.
       swing(b.fade().arrive(rotation, "-90"), x, "#ppt_x+0.4", "#ppt_x-0.05").arrive(y, "#ppt_y-0.2");
       // Narrows to a twentieth of the width at half time, which looks like a turn seen edge on.
       pulse(b, width, "#ppt_w*0.05");
     }},
    {"bounce", bounce},
    {"box", [](Behaviors& b, auto subtype) { open_shape(b, "box", subtype); }},
    {"center-revolve", [](Behaviors& b, auto) {
       // The sideways swing out and back, played during the rise from below, bends the path into
       // an arc.
       swing(pulse(b.fade(), x, "#ppt_x+0.15"), y, "#ppt_y+0.3", "#ppt_y+0.05");
     }},
    {"circle", [](Behaviors& b, auto subtype) { open_shape(b, "circle", subtype); }},
    {"color-reveal", [](Behaviors& b, auto) { b.color_to("style.color", "accent2"); }},
    {"crawl", fly},
    {"credits", [](Behaviors& b, auto) { b.animate(y, {{0, "#ppt_y+1"}, {100, "#ppt_y-1"}}); }},
    {"curve-up", [](Behaviors& b, auto) {
       // Starts large at the lower left, passes the resting place by 0.05 to the right at 70
       // percent, and is then still 0.15 below it.
       swing(swing(grow_from(b.fade(), "2.5"), x, "#ppt_x-0.45", "#ppt_x+0.05"), y, "#ppt_y+0.9", "#ppt_y+0.15");
     }},
    {"descend", [](Behaviors& b, auto) { b.fade().arrive(y, "#ppt_y-0.1"); }},
    {"diamond", [](Behaviors& b, auto subtype) { open_shape(b, "diamond", subtype); }},
    {"ease-in", [](Behaviors& b, auto) { b.filter("wipe(right)").arrive(x, "#ppt_x-0.2"); }},
    {"expand", [](Behaviors& b, auto) { b.fade().arrive(width, "#ppt_w*0.7"); }},
    {"faded-swivel", [](Behaviors& b, auto subtype) { swivel(b.fade(), subtype); }},
    {"flash-once", [](Behaviors& b, auto) { b.set_during("style.visibility", "visible"); }},
    {"flip", [](Behaviors& b, auto) {
       // The width runs from its negative to its positive value and so passes zero at half time,
       // where the mirrored shape turns to its front.
       b.arrive(width, "-#ppt_w").arrive(y, "#ppt_y-#ppt_h").arrive(rotation, "-360");
     }},
    {"float", [](Behaviors& b, auto) {
       swing(swing(b.fade().arrive(rotation, "-90"), x, "#ppt_x+0.4", "#ppt_x-0.05"), y, "#ppt_y-0.4", "#ppt_y+0.1");
     }},
    {"fly-in", fly},
    {"fold", [](Behaviors& b, auto) {
       // Starts as a flat line, two and a half times as wide as the shape, and gains height while
       // it narrows and rises.
       b.fade().arrive(width, "#ppt_w*2.5").arrive(height, "0").arrive(y, "#ppt_y+0.5");
     }},
    {"glide", [](Behaviors& b, auto) { b.fade().arrive(width, "#ppt_w*0.05").arrive(x, "#ppt_x-0.2"); }},
    {"grow-and-turn", [](Behaviors& b, auto) { grow_from(b.fade(), "0").arrive(rotation, "90"); }},
    {"light-speed", [](Behaviors& b, auto) { swing(b, x, "0-#ppt_w/2", "#ppt_x+0.05").arrive("xshear", "-1"); }},
    {"peek-in", [](Behaviors& b, auto side) {
       // The filter alone moves the shape in, so no position is animated.
       b.filter(by_side(side, "slide(fromTop)", "slide(fromRight)", "slide(fromBottom)", "slide(fromLeft)"));
     }},
    {"pinwheel", [](Behaviors& b, auto) { grow_from(b.fade(), "0").arrive(rotation, "720"); }},
    {"plus", [](Behaviors& b, auto subtype) { open_shape(b, "plus", subtype); }},
    {"rise-up", [](Behaviors& b, auto) { swing(b.fade(), y, "#ppt_y+1", "#ppt_y-0.03"); }},
    {"sling", [](Behaviors& b, auto) { swing(b.fade().arrive(rotation, "90"), x, "0-#ppt_w", "#ppt_x+0.3"); }},
    {"spinner", [](Behaviors& b, auto) { grow_from(b.fade(), "0").arrive(rotation, "360"); }},
    {"spiral-in", spiral},
    {"stretch", stretch},
    {"stretchy", [](Behaviors& b, auto) { b.fade().arrive(width, "#ppt_w+0.3"); }},
    {"swish", [](Behaviors& b, auto) {
       // The rotation is spelled out because swing cannot end at "0"; its turn at 70 percent
       // matches that of the vertical swing.
       swing(b.animate(rotation, {{0, "-45"}, {70, "45"}, {100, "0"}}), y, "#ppt_y-1", "#ppt_y+0.02");
     }},
    {"swivel", swivel},
    {"thin-line", [](Behaviors& b, auto) { swing(b, height, "#ppt_h/20", "#ppt_h/20").arrive(x, "#ppt_x-0.3"); }},
    {"unfold", [](Behaviors& b, auto) { b.fade().arrive(x, "#ppt_x-0.1"); }},
    {"whip", [](Behaviors& b, auto) {
       // The horizontal swing starts at the resting place itself, so the shape goes out by 0.1 and
       // comes back in the last 30 percent.
       swing(swing(b.fade(), width, "#ppt_w/10", "#ppt_w+0.01"), x, "#ppt_x", "#ppt_x+0.1");
     }},
    {"wipe", [](Behaviors& b, auto side) {
       b.filter(by_side(side, "wipe(up)", "wipe(right)", "wipe(down)", "wipe(left)"));
     }},
    {"zip", [](Behaviors& b, auto) {
       swing(swing(b.fade(), width, "#ppt_w/10", "#ppt_w*2"), y, "#ppt_y", "#ppt_y+0.4");
     }},
    {"zoom", [](Behaviors& b, auto subtype) { grow_from(b, subtype == outward && !b.is_exit() ? "4" : "0"); }},

    {"blink", [](Behaviors& b, auto) { b.step("style.visibility", {{0, "hidden"}, {50, "visible"}}); }},
    {"bold-flash", [](Behaviors& b, auto) {
       // The steps do not blend, so the text is bold from 50 to 60 percent only.
       b.step("style.fontWeight", {{0, "normal"}, {50, "bold"}, {60, "normal"}});
     }},
    {"bold-reveal", [](Behaviors& b, auto) { b.set_for_good("style.fontWeight", "bold"); }},
    {"complementary-color", [](Behaviors& b, auto) { b.shift_colors(120, 0, 0); }},
    {"complementary-color-2", [](Behaviors& b, auto) { b.shift_colors(-120, 0, 0); }},
    {"contrasting-color", [](Behaviors& b, auto) { b.shift_colors(180, 0, 0); }},
    {"darken", [](Behaviors& b, auto) { b.shift_colors(0, -12, -25); }},
    {"desaturate", [](Behaviors& b, auto) { b.shift_colors(0, -70, 0); }},
    {"fill-color", [](Behaviors& b, auto) { b.color_to("fillcolor", "accent2").set_for_good("fill.on", "true"); }},
    {"font-color", [](Behaviors& b, auto) { b.color_to("style.color", "accent2"); }},
    {"grow-shrink", [](Behaviors& b, auto) { b.scale_by(150); }},
    {"grow-with-color", [](Behaviors& b, auto) {
       b.color_to("style.color", "accent2").color_to("fillcolor", "accent2").scale_by(150);
     }},
    {"lighten", [](Behaviors& b, auto) { b.shift_colors(0, 12, 25); }},
    {"line-color", [](Behaviors& b, auto) { b.color_to("stroke.color", "accent2").set_for_good("stroke.on", "true"); }},
    {"shimmer", [](Behaviors& b, auto) { pulse(pulse(b, width, "#ppt_w*0.8"), x, "#ppt_x+#ppt_w*0.1"); }},
    {"spin", [](Behaviors& b, auto) { b.rotate_by(360); }},
    {"teeter", [](Behaviors& b, auto) {
       // The turns lie 25 percent apart, with a half step of about 12 at either end, so the
       // rocking keeps an even pace and starts and ends upright.
       b.animate(rotation, {{0, "0"}, {12, "2"}, {37, "-2"}, {62, "2"}, {87, "-2"}, {100, "0"}});
     }},
    {"transparency", [](Behaviors& b, auto) { b.set_for_good("style.opacity", "0.5"); }},
    {"underline", [](Behaviors& b, auto) { b.step("style.textDecorationUnderline", {{0, "true"}, {100, "true"}}); }},
    {"wave", [](Behaviors& b, auto) {
       // One rise and fall goes with a tilt to each side; the tilt passes zero at half time, when
       // the shape is highest.
       pulse(b, y, "#ppt_y-0.07").animate(rotation, {{0, "0"}, {25, "25"}, {75, "-25"}, {100, "0"}});
     }},
};
// clang-format on

// The shape comes or goes in the last millisecond of the preset's own timing, scaled to the duration. An instant effect
// has no timing of its own and switches in the last millisecond of its duration, as the reader takes it to last.
std::uint64_t switching_moment(const EffectPreset& preset, std::uint32_t duration) {
  // With a base of 400 and a duration of 1000, 399 * 1000 / 400 is 997.5, which rounds to 998.
  const std::int64_t base = preset.base_duration;
  // This branch also keeps a base of zero out of the division below, and the test for a zero
  // duration keeps the unsigned subtraction from wrapping round.
  if (base == 0) return duration == 0 ? 0 : duration - 1;
  return mul_div(base - 1, duration, base, Rounding::half_up);
}

}  // namespace

// The preset must be set for an exit, and for an entrance other than "flash-once", since its id
// and base duration are read here.
void script_effect(Behaviors& behaviors, const AnimationEffect& effect, std::uint32_t subtype, std::uint32_t duration) {
  const AnimationEffect* played = &effect;
  // Only the row comes from the entrance; the class and the timing are still those of the exit
  // itself.
  if (behaviors.is_exit()) played = find_animation_effect(EffectClass::entrance, effect.preset->id);
  // The exception shows the shape through its own script and only while it lasts; switching it on
  // here would leave it visible afterwards. Effects that are neither entrance nor exit do not
  // touch the visibility here.
  if (effect.effect_class == EffectClass::entrance && effect.name != "flash-once") {
    const bool is_instant = effect.preset->base_duration == 0;
    // A timed entrance must be visible from the start, or its motion would go unseen. An instant
    // one lasting 500 switches at 499.
    behaviors.set_visibility("visible", is_instant ? switching_moment(*effect.preset, duration) : 0);
  }
  // A name found in neither table adds no behaviour, which leaves an entrance or exit with its
  // switch of visibility alone.
  if (const auto* row = find_row(filter_effects, &FilterEffect::name, played->name)) behaviors.filter(row->filter);
  if (const auto* row = find_row(scripted_effects, &ScriptedEffect::name, played->name))
    row->script(behaviors, subtype);
  // The shape must stay visible until the motion is all but over; hiding it earlier would cut the
  // exit short.
  if (behaviors.is_exit()) behaviors.set_visibility("hidden", switching_moment(*effect.preset, duration));
}

}  // namespace korvelin::pptx
