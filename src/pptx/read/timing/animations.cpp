/*
 * Walks the time nodes of a slide's timing tree, first for the main sequence and then for the
 * interactive ones, and turns the nodes that carry a preset class into one flat list. An effect is
 * identified first, then tied to its target, then given its id and trigger. Failing either of the
 * first two steps records a loss and drops the effect, while a later mismatch only marks it as
 * approximated. The reader gathers the list in a member and moves it out at the end, so one reader
 * serves one call.
 */
#include "pptx/read/timing/animations.h"

#include <algorithm>

#include "model/lookup.h"
#include "pptx/read/attributes.h"
#include "pptx/read/timing/motion_path.h"
#include "pptx/vocabulary/animations.h"
#include "support/saturating.h"
#include "support/text.h"
#include "xml/names.h"

namespace korvelin::pptx {
namespace {

// In milliseconds. It stands in where no behaviour below an effect, or no time node of a media
// command, gives a duration.
constexpr std::uint32_t unstated_duration = 500;
// A behaviour of one millisecond only switches something, such as the visibility. It is no part of the length of an
// effect that does more, while an effect of such switches alone, as an instant one is, lasts as long as they do.
constexpr std::uint32_t instant_duration = 1;

std::uint32_t preset_id(xml::Node effect) { return effect.attribute<std::uint32_t>("presetID").value_or(0); }

std::string preset_label(xml::Node effect) {
  return concat({text_attribute(effect, "presetClass"), ":", std::to_string(preset_id(effect))});
}

// The maximum of duration plus start delay over the time nodes below the effect, kept apart for
// switches and for longer behaviours. A switch of 1 ms delayed by 900 beside a fade of 500 gives
// 500: the 901 of the switch counts only when nothing longer than 1 ms is there.
std::uint32_t longest_behaviour(xml::Node effect) {
  std::optional<std::uint32_t> longest;
  std::optional<std::uint32_t> longest_switch;
  for (const xml::Node behaviour : effect.descendants(p::cTn)) {
    const auto duration = behaviour.attribute<std::uint32_t>("dur").value_or(0);
    // A node whose duration is missing or 0 is passed over together with its delay.
    if (behaviour == effect || duration == 0) continue;
    const auto delay = behaviour.child(p::stCondLst, p::cond).attribute<std::uint32_t>("delay").value_or(0);
    auto& kept = duration <= instant_duration ? longest_switch : longest;
    // Saturating, so that a huge delay cannot wrap round to a short length.
    kept = std::max(kept.value_or(0), saturating_add(duration, delay));
  }
  return longest.or_else([&] { return longest_switch; }).value_or(unstated_duration);
}

// Accepts a p:txEl whose only child is a p:pRg with both ends stated. Another sub-target, such as
// a range of characters, gives none, and `resolve_target` then refuses the effect. Whether the
// paragraphs exist is not checked here.
std::optional<ParagraphRange> read_paragraph_range(xml::Node sub_target) {
  const xml::Node range = sub_target.first_child();
  if (!sub_target.is(p::txEl) || !range.is(p::pRg) || range.next_sibling()) return std::nullopt;
  const auto start = range.attribute<std::uint32_t>("st");
  const auto end = range.attribute<std::uint32_t>("end");
  if (!start || !end) return std::nullopt;
  return ParagraphRange{*start, *end};
}

class TimingReader {
 public:
  TimingReader(const PartContext& context, ElementIndex& elements) : context_(context), elements_(elements) {}

  std::vector<Animation> read(xml::Node timing) {
    for (const xml::Node node : timing.descendants(p::cTn)) {
      if (node.attribute("nodeType") != "mainSeq") continue;
      read_sequence(node, std::nullopt);
      // Only the first main sequence counts, whereas the loop below goes through all interactive
      // ones.
      break;
    }
    for (const xml::Node node : timing.descendants(p::cTn)) {
      if (node.attribute("nodeType") != "interactiveSeq") continue;
      if (const auto* trigger = find_trigger(node)) {
        read_sequence(node, (*trigger)->id);
      } else {
        // Without a known trigger shape the whole sequence is left out, with one loss for it
        // rather than one for each effect.
        context_.skip(LossKind::animation, "interactiveSeq");
      }
    }
    return std::move(animations_);
  }

 private:
  // The first click condition decides. If it names no shape, or one that the index does not hold,
  // the result is null, even where a later condition would have matched.
  const Shared<Element>* find_trigger(xml::Node sequence) {
    for (const xml::Node condition : sequence.child(p::stCondLst).children(p::cond)) {
      if (condition.attribute("evt") != "onClick") continue;
      const auto shape_id = condition.find(p::spTgt).attribute("spid");
      return shape_id ? elements_.find(*shape_id) : nullptr;
    }
    return nullptr;
  }

  void read_sequence(xml::Node sequence, const std::optional<std::string>& triggered_by) {
    for (const xml::Node node : sequence.descendants(p::cTn)) {
      // The preset class tells an effect from the plain time nodes around it. An effect for which
      // the context grants no room is passed over before any of it is read.
      if (node.attribute("presetClass") && context_.reserve(sizeof(Animation) + node.source().size()))
        read_effect(node, triggered_by);
    }
  }

  void read_effect(xml::Node effect, const std::optional<std::string>& triggered_by) {
    auto animation = identify(effect);
    if (!animation) return context_.skip(LossKind::animation, preset_label(effect));
    // Has to follow `identify`, because the name of the effect decides whether the target must
    // have a clip.
    if (!resolve_target(effect.find(p::spTgt), *animation))
      return context_.skip(LossKind::animation_target, animation->effect);

    // Numbered by the animations kept so far, so a dropped effect leaves no gap: with two in the
    // list, the next id ends in "-anim3".
    animation->id = concat({context_.location, "-anim", std::to_string(animations_.size() + 1)});
    animation->trigger = node_type_trigger(text_attribute(effect, "nodeType"));
    animation->triggered_by = triggered_by;
    if (animation->motion) {
      // `identify` has already put the custom path name in place of an unknown preset. The loss is
      // recorded only here, once the target is resolved, so a dropped effect does not count twice.
      if (!path_preset_name(preset_id(effect)))
        context_.approximate(LossKind::animation_path_preset, preset_label(effect));
      if (effect.find(p::animMotion).attribute("origin").value_or("layout") != "layout") {
        context_.approximate(LossKind::animation_path_origin, animation->effect);
      }
    }
    animations_.push_back(std::move(*animation));
  }

  // An animation with the effect's name and duration, and its direction or path.
  std::optional<Animation> identify(xml::Node effect) const {
    const EffectClass effect_class = TRY_OPTIONAL(parse_preset_class(text_attribute(effect, "presetClass")));
    if (effect_class == EffectClass::media) return identify_media_command(effect.find(p::cmd));

    Animation animation;
    animation.duration = longest_behaviour(effect);
    if (effect_class == EffectClass::path) {
      animation.motion = TRY_OPTIONAL(read_motion_path(effect, effect.find(p::animMotion)));
      animation.effect = path_preset_name(preset_id(effect)).value_or(custom_path_effect);
      return animation;
    }

    const AnimationEffect* known = find_animation_effect(effect_class, preset_id(effect));
    if (!known) return std::nullopt;
    animation.effect = known->name;
    const auto subtype = effect.attribute<std::uint32_t>("presetSubtype").value_or(0);
    // The preset's own subtype means no stated direction: a fly-in with subtype 4 equals its row
    // and leaves `direction` unset. A missing subtype counts as 0.
    if (subtype == known->preset->subtype) return animation;
    if (const EffectDirection* direction = find_effect_direction(known->name, subtype)) {
      animation.direction = direction->direction;
    } else {
      context_.approximate(LossKind::animation_subtype, known->name);
    }
    return animation;
  }

  std::optional<Animation> identify_media_command(xml::Node command) const {
    const auto written = text_attribute(command, "cmd");
    const MediaCommand* known = MediaCommand::from_command(written);
    if (!known) return std::nullopt;
    // "playFrom(2.5)" becomes a plain play and is recorded as approximated. A bare "play" differs
    // from the table's command too, but has no argument to lose and passes without a record.
    if (written != known->command && written.ends_with(')'))
      context_.approximate(LossKind::animation_media_command, known->name);

    Animation animation;
    animation.effect = known->name;
    animation.duration = command.find(p::cTn).attribute<std::uint32_t>("dur").value_or(unstated_duration);
    return animation;
  }

  bool resolve_target(xml::Node target, Animation& animation) {
    const auto shape_id = target.attribute("spid");
    if (!shape_id) return false;
    const bool needs_media = MediaCommand::from_name(animation.effect) != nullptr;
    const xml::Node sub_target = target.first_child();

    const auto* found = elements_.find(*shape_id);
    if (!found) {
      // A shape id that is no element may still be that of a group. A group can only be animated
      // as a whole, so a sub-target or a media command on it is refused.
      const auto group_id = elements_.find_group_id(*shape_id);
      animation.element_id = group_id.value_or("");
      return group_id && !sub_target && !needs_media;
    }
    const Element& element = **found;
    animation.element_id = element.id;
    if (sub_target) {
      const auto range = animation.paragraphs = read_paragraph_range(sub_target);
      // Counting the paragraphs costs the length of the text, for every effect anew.
      const auto* text = element.as<RichText>();
      // The order matters: the room for the length of the text is reserved before
      // `paragraph_in_range` goes through it.
      if (!range || !text || !context_.reserve(text->text.size()) || !paragraph_in_range(element, *range)) return false;
    }
    const auto* picture = element.as<PictureElement>();
    // A media command needs a picture whose clip is already set, so the clips have to be read
    // before the timing.
    return !needs_media || (picture && picture->media);
  }

  const PartContext& context_;
  ElementIndex& elements_;
  std::vector<Animation> animations_;
};

}  // namespace

std::vector<Animation> read_timing(const PartContext& context, xml::Node timing, ElementIndex& elements) {
  return TimingReader(context, elements).read(timing);
}

}  // namespace korvelin::pptx
