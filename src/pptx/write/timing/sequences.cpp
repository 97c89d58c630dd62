/*
 * Turns a run of animations into a p:seq with three levels inside: click groups, time groups and
 * the effects that start together. A TimingPlan decides both whether an animation can be written
 * and which preset numbers and behaviours it gets. The steps are taken off the front of a
 * shrinking span, so the order of the input is the order of play. Each step has to satisfy
 * `is_writable`, since the later stages use its plan unchecked. Ids come from one shared counter,
 * an outer node's before those of the nodes inside it.
 */
#include "pptx/write/timing/sequences.h"

#include <algorithm>
#include <utility>

#include "drawingml/units.h"
#include "pptx/vocabulary/animations.h"
#include "pptx/write/timing/effect_scripts.h"
#include "pptx/write/timing/media_nodes.h"
#include "support/result.h"
#include "support/saturating.h"

namespace korvelin::pptx {
namespace {

using xml::element;
using Steps = std::span<const TargetedAnimation>;

// At most one of the two pointers is set: `command` for a media command, `effect` for a preset
// effect. With neither, the animation is a motion path.
struct TimingPlan {
  EffectClass effect_class;
  std::uint32_t preset_id;
  std::uint32_t subtype = 0;
  const AnimationEffect* effect = nullptr;
  const MediaCommand* command = nullptr;
};

// The cases are tried in a fixed order: media command, motion path, preset effect. A name that
// fits none of them, or an effect without a preset, gives nothing.
std::optional<TimingPlan> plan_animation_effect(const Animation& animation) {
  if (const auto* command = MediaCommand::from_name(animation.effect)) {
    return TimingPlan{.effect_class = EffectClass::media, .preset_id = command->preset_id, .command = command};
  }
  if (animation.motion) return TimingPlan{EffectClass::path, TRY_OPTIONAL(path_preset_id(animation.effect))};
  const AnimationEffect* effect = find_animation_effect(animation.effect);
  if (!effect || !effect->preset) return std::nullopt;
  TimingPlan plan{effect->effect_class, effect->preset->id, effect->preset->subtype, effect};
  // A direction replaces the preset's own subtype. One that the effect does not have makes the
  // whole animation unwritable, rather than falling back to the default.
  if (animation.direction)
    plan.subtype = TRY_OPTIONAL(find_effect_direction(effect->name, *animation.direction)).subtype;
  return plan;
}

// How long what follows has to wait: an instant effect's switch comes in the last millisecond of its duration.
std::uint32_t playing_time(const Animation& animation) {
  const AnimationEffect* effect = plan_animation_effect(animation)->effect;
  const bool is_instant = effect && effect->preset->base_duration == 0;
  // The max keeps a duration of 0 from wrapping round in unsigned arithmetic: 500 gives 499, while
  // 1 and 0 both give 0.
  return is_instant ? std::max<std::uint32_t>(animation.duration, 1) - 1 : animation.duration;
}

xml::Markup behaviors_markup(const TargetedAnimation& step, const TimingPlan& plan, TimeNodeIds& ids) {
  const Animation& animation = *step.animation;
  // A media command is a single p:cmd with a time node of its own and needs none of the scripted
  // behaviours.
  if (plan.command) {
    const xml::Element time = element(p::cTn, {{"id", ids.next()}, {"dur", animation.duration}, {"fill", "hold"}});
    return element(p::cmd, {{"type", "call"}, {"cmd", plan.command->command}},
                   element(p::cBhvr, time, shape_target(step.shape_id)));
  }
  Behaviors behaviors({step.shape_id, animation.paragraphs, animation.duration, plan.effect_class == EffectClass::exit},
                      ids);
  if (plan.effect) {
    script_effect(behaviors, *plan.effect, plan.subtype, animation.duration);
  } else {
    // Reached only by a motion path, whose plan exists only because `motion` is set.
    behaviors.follow(*animation.motion);
  }
  return behaviors.take();
}

// A share of zero leaves the attribute out, which is how effects other than paths come to have
// neither accel nor decel.
xml::Value share_of_duration(double share) { return xml::when(share != 0, drawingml::stored_fraction(share)); }

xml::Element effect_node(const TargetedAnimation& step, TimeNodeIds& ids) {
  const Animation& animation = *step.animation;
  const TimingPlan plan = *plan_animation_effect(animation);
  const bool is_path = plan.effect_class == EffectClass::path;
  xml::Element node = element(p::cTn,
                              {{"id", ids.next()},
                               {"presetID", plan.preset_id},
                               {"presetClass", preset_class_name(plan.effect_class)},
                               {"presetSubtype", plan.subtype},
                               {"accel", share_of_duration(is_path ? animation.motion->accelerate : 0)},
                               {"decel", share_of_duration(is_path ? animation.motion->decelerate : 0)},
                               {"fill", "hold"},
                               {"grpId", xml::when(animation.paragraphs.has_value(), 0)},
                               {"nodeType", trigger_node_type(animation.trigger)}},
                              start_after(0));
  node.add(element(p::childTnLst, behaviors_markup(step, plan, ids)));
  // Comes after the p:childTnLst, as the schema orders the two. The copy is renumbered because its
  // old ids could clash with those already given out in this tree.
  if (step.beside) node.add(renumbered_copy(*step.part, step.beside, ids));
  return element(p::par, std::move(node));
}

// Takes the first step, and those after it that belong with it.
template <class Belongs>
Steps take_group(Steps& steps, Belongs belongs) {
  // The first step is taken whatever its trigger, so the span must not be empty. This also means
  // that each call shortens it and the callers' loops come to an end.
  const auto end = std::find_if_not(steps.begin() + 1, steps.end(),
                                    [&](const TargetedAnimation& step) { return belongs(step.animation->trigger); });
  // The exchange leaves the remainder in `steps` and hands back the old span, whose beginning
  // starts the group that is returned.
  return Steps(std::exchange(steps, Steps(end, steps.end())).begin(), end);
}

// `kind` is written only in a tree that names the kinds of its groups.
xml::Element group_node(std::uint32_t id, xml::Element start, xml::Markup children, const GroupKinds& kinds,
                        std::string_view kind) {
  return element(p::par, element(p::cTn, {{"id", id}, {"fill", "hold"}, {"nodeType", xml::when(kinds.named, kind)}},
                                 std::move(start), element(p::childTnLst, std::move(children))));
}

// The first time group of a click group starts with it, and each other one after the group before it.
xml::Markup time_groups(Steps steps, const GroupKinds& kinds, TimeNodeIds& ids) {
  xml::Markup groups;
  // The delay counts from the start of the click group and grows from one time group to the next.
  // Three groups of one effect each, lasting 500, 1000 and 200 and not instant, start at 0, 500
  // and 1500. The sum saturates, so that huge durations cannot wrap round to an early start.
  for (std::uint32_t delay = 0; !steps.empty();) {
    const std::string_view kind = groups.empty() ? "withGroup" : "afterGroup";
    const Steps together = take_group(steps, [](std::string_view trigger) { return trigger == trigger_with_previous; });
    // Drawn in a statement of its own, because the order in which a call's arguments are evaluated
    // is not fixed and the effects draw ids too.
    const std::uint32_t id = ids.next();
    xml::Markup effects;
    for (const TargetedAnimation& step : together) effects += effect_node(step, ids);
    groups += group_node(id, start_after(delay), std::move(effects), kinds, kind);
    delay = saturating_add(delay, playing_time(*together.back().animation));
  }
  return groups;
}

// Every group but the first waits for a click.
xml::Element click_groups(Steps steps, xml::Element first_start, const GroupKinds& kinds, TimeNodeIds& ids) {
  xml::Element groups(p::childTnLst);
  for (xml::Element start = std::move(first_start); !steps.empty(); start = start_after("indefinite")) {
    // Takes in both kinds of step that need no click; `time_groups` then tells them apart.
    const Steps on_click = take_group(steps, [](std::string_view trigger) { return trigger != trigger_on_click; });
    const std::uint32_t id = ids.next();
    groups.add(group_node(id, std::move(start), time_groups(on_click, kinds, ids), kinds, "clickPar"));
  }
  return groups;
}

xml::Element sequence(xml::Element node, xml::Markup conditions) {
  return element(p::seq, {{"concurrent", true}, {"nextAc", "seek"}}, std::move(node), std::move(conditions));
}

}  // namespace

bool is_writable(const Animation& animation) { return plan_animation_effect(animation).has_value(); }

std::optional<WrittenPreset> written_preset(const Animation& animation) {
  const TimingPlan plan = TRY_OPTIONAL(plan_animation_effect(animation));
  return WrittenPreset{plan.effect_class, plan.preset_id};
}

xml::Element main_sequence(Steps steps, const GroupKinds& kinds, TimeNodeIds& ids) {
  // The id is needed before the node exists, as the start condition below refers to the sequence
  // by it.
  const std::uint32_t id = ids.next();
  xml::Element first_start = start_after("indefinite");
  // When the first step does not wait for a click, its group also starts as soon as the sequence
  // begins. The indefinite start alone would hold it back until a click. The steps must not be
  // empty here.
  if (steps.front().animation->trigger != trigger_on_click) {
    first_start.add(element(p::cond, {{"evt", "onBegin"}, {"delay", 0}}, xml::val_element(p::tn, id)));
  }
  return sequence(element(p::cTn, {{"id", id}, {"dur", "indefinite"}, {"nodeType", "mainSeq"}},
                          click_groups(steps, std::move(first_start), kinds, ids)),
                  {element(p::prevCondLst, slide_event("onPrev")), element(p::nextCondLst, slide_event("onNext"))});
}

xml::Element interactive_sequence(std::uint32_t trigger_shape, Steps steps, const GroupKinds& kinds, TimeNodeIds& ids) {
  // One condition serves twice: it starts the sequence and, as the next condition, advances it.
  const xml::Element click = element(p::cond, {{"evt", "onClick"}, {"delay", 0}}, shape_target(trigger_shape));
  xml::Element node = element(p::cTn,
                              {{"id", ids.next()},
                               {"restart", "whenNotActive"},
                               {"fill", "hold"},
                               {"evtFilter", "cancelBubble"},
                               {"nodeType", "interactiveSeq"}},
                              element(p::stCondLst, click),
                              element(p::endSync, {{"evt", "end"}, {"delay", 0}}, xml::val_element(p::rtn, "all")));
  // The first group starts at 0, since the click that starts the sequence already plays it. The
  // groups after it wait for further clicks on the shape.
  node.add(click_groups(steps, start_after(0), kinds, ids));
  return sequence(std::move(node), element(p::nextCondLst, click));
}

}  // namespace korvelin::pptx
