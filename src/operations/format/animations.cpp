// The animation sequence of a slide, and how its sounds and videos start.
#include "pptx/vocabulary/animations.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "operations/format/handlers.h"
#include "operations/source_media.h"
#include "support/list_edits.h"

namespace korvelin {
namespace {

using Animations = std::vector<Animation>;

constexpr std::string_view play_effect = "play";
constexpr std::string_view toggle_effect = "pause";
// These bounds, in milliseconds, hold for animation_duration only; animation_add takes any whole
// number from 1 that fits 32 bits.
constexpr std::int64_t shortest_animation = 10;
constexpr std::int64_t longest_animation = 59'000;

struct AnimationRef {
  std::size_t slide;
  std::size_t index;
};

// Turns the ids into indices. A missing animationId, or one that is not a string, ends in the same
// refusal as an unknown one. The indices hold only until the sequence is next edited.
Result<AnimationRef> find_animation(const Document& document, const Params& params) {
  const auto slide = TRY(find_slide(document, params["slideId"]));
  const auto id = params["animationId"].string();
  if (const auto index = id ? index_by_id(document.slide(slide).animations, *id) : std::nullopt) {
    return AnimationRef{slide, *index};
  }
  return refuse(Code::animation_not_found,
                fmt::format("no animation {} on slide {}", js_string(params["animationId"]), document.slide(slide).id));
}

// The edits in this file all pass through here. The list is read from the document again after the
// edit, so the answer shows the new sequence.
Answer edit_sequence(Document& document, std::size_t slide, FunctionRef<void(Animations&)> edit) {
  edit_slide(document, slide, [&](Slide& edited) { edit(edited.animations); });
  return Answer("animations", document.slide(slide).animations);
}

// Also answers the animation that the edit leaves at the target's place.
Answer edit_sequence_at(Document& document, AnimationRef target, FunctionRef<void(Animations&)> edit) {
  // target.index must be valid after the edit, not necessarily before it: animation_add passes the
  // place just past the end when it appends. A removal can't use this, since taking the last
  // animation would leave the index out of range.
  auto answer = edit_sequence(document, target.slide, edit);
  answer.set("animation", document.slide(target.slide).animations[target.index]);
  return answer;
}

Answer edit_animation(Document& document, AnimationRef target, FunctionRef<void(Animation&)> edit) {
  return edit_sequence_at(document, target, [&](Animations& animations) { edit(animations[target.index]); });
}

Result<std::string_view> read_trigger(Param trigger) {
  return trigger.string()
      .where(pptx::is_animation_trigger)
      .required("no animation trigger " + js_string(trigger), Code::unknown_animation_trigger);
}

// A name found among the effects is decided by its origin alone. Only a name that is not found
// there is tried as a media command.
bool can_be_added(std::string_view name) {
  const auto* effect = pptx::find_animation_effect(name);
  return effect ? effect->origin == pptx::EffectOrigin::offered : pptx::MediaCommand::from_name(name) != nullptr;
}

// Gives null when the element is missing, is not a picture, or is a picture without media. The
// pointer belongs to the slide.
const MediaLink* find_clip(const Slide& slide, std::string_view element_id) {
  const auto* element = find_by_id(slide.elements, element_id);
  const auto* picture = element ? element->as<PictureElement>() : nullptr;
  return picture ? picture->media.get() : nullptr;
}

// Still without an id. Playing a clip lasts as long as the clip, where that is known.
Animation default_animation(const Document& document, std::size_t slide, std::string_view element_id,
                            std::string_view effect) {
  // Only the play effect looks for a clip. A clip known to last 4200 milliseconds gives that
  // duration; an unknown length falls back to the effect's default.
  const auto* clip = effect == play_effect ? find_clip(document.slide(slide), element_id) : nullptr;
  const auto length = clip ? document.media().length(clip->media_id) : std::nullopt;
  Animation animation;
  animation.element_id = element_id;
  animation.effect = effect;
  animation.trigger = pptx::trigger_on_click;
  animation.duration = length.value_or(pptx::effect_default_duration(effect));
  return animation;
}

// An effect that takes no time still accepts its own default duration, so a caller may repeat that
// value without being refused.
Result<> check_duration(std::string_view effect, std::uint32_t duration) {
  if (!pptx::takes_no_time(effect) || duration == pptx::effect_default_duration(effect)) return {};
  return refuse(Code::animation_not_applicable, fmt::format("{} takes no time, so it has no duration to set", effect));
}

// The id is drawn only when an animation is really appended, since a replacement in animation_add
// keeps the old one. The returned reference lasts until the list next changes size.
Animation& append_animation(Document& document, Animations& animations, Animation animation) {
  animation.id = document.new_id(IdKind::animation);
  return animations.emplace_back(std::move(animation));
}

enum class MediaStart : std::uint8_t { in_click_sequence, automatically, when_clicked_on };
constexpr auto names(Tag<MediaStart>) {
  using enum MediaStart;
  // media_start repeats these names in its refusal text, so a change here has to be made there
  // too.
  return name_rows<MediaStart>({{in_click_sequence, "in-click-sequence"},
                                {automatically, "automatically"},
                                {when_clicked_on, "when-clicked-on"}});
}

}  // namespace

Result<Answer> animation_add(Document& document, const Params& params) {
  // Keep this ahead of default_animation, which takes the clip's length from document.media().
  measure_source_clip(document, params);
  const auto slide_index = TRY(find_slide(document, params["slideId"]));
  const auto& slide = document.slide(slide_index);
  // A group's id is accepted as well as an element's, unlike in animation_trigger, which searches
  // the elements alone.
  const auto target = TRY(params["elementId"]
                              .string()
                              .where([&](std::string_view id) { return has_element_or_group(slide, id); })
                              .required("no element " + js_string(params["elementId"]), Code::element_not_found));
  const auto effect =
      TRY(params["effect"]
              .string()
              .where(can_be_added)
              .required("no animation effect " + js_string(params["effect"]), Code::unknown_animation_effect));
  // A media command needs a picture that carries media, so a group or a plain picture is refused
  // here.
  if (pptx::MediaCommand::from_name(effect) && !find_clip(slide, target)) {
    return refuse(Code::animation_not_applicable, fmt::format("{} applies only to video or audio", effect));
  }
  // Starts from the defaults, which a given trigger and duration then override. The duration check
  // runs last, on the value that will be stored.
  auto added = default_animation(document, slide_index, target, effect);
  if (params["trigger"].given()) added.trigger = TRY(read_trigger(params["trigger"]));
  const auto duration = TRY(params["duration"]
                                .whole_number(1, std::numeric_limits<std::uint32_t>::max())
                                .if_given("duration must be a whole positive number of milliseconds"));
  if (duration) added.duration = static_cast<std::uint32_t>(*duration);
  TRY(check_duration(effect, added.duration));

  // In the main sequence an element has one effect of each class.
  const auto replaced = std::ranges::find_if(slide.animations, [&](const Animation& old) {
    // Animations with a triggered_by are passed over, so an effect started by clicking some
    // element is never replaced by one added to the main sequence.
    return old.element_id == target && !old.triggered_by &&
           pptx::animation_effect_class(old.effect) == pptx::animation_effect_class(effect);
  });
  // With no match this equals the size of the list, which is also where the appended animation
  // lands: with three animations the index is 3, and after the append it names the fourth.
  const auto index = static_cast<std::size_t>(replaced - slide.animations.begin());
  return edit_sequence_at(document, {slide_index, index}, [&](Animations& animations) {
    if (index == animations.size()) {
      append_animation(document, animations, added);
    } else {
      // The replacement keeps the place and the id, so references to the animation stay good.
      // Everything else comes from the new one, and a direction set earlier is lost.
      added.id = animations[index].id;
      animations[index] = added;
    }
  });
}

Result<Answer> animation_remove(Document& document, const Params& params) {
  const auto target = TRY(find_animation(document, params));
  // Answers the remaining sequence without a single animation, as the target is gone.
  return edit_sequence(document, target.slide, [&](Animations& animations) { take_item(animations, target.index); });
}

Result<Answer> animation_start(Document& document, const Params& params) {
  // The trigger is checked before the animation is looked up, so when both are wrong the refusal
  // is about the trigger.
  const auto trigger = TRY(read_trigger(params["trigger"]));
  const auto target = TRY(find_animation(document, params));
  return edit_animation(document, target, [&](Animation& animation) { animation.trigger = trigger; });
}

Result<Answer> animation_duration(Document& document, const Params& params) {
  const auto duration = TRY(params["duration"]
                                .integer(shortest_animation, longest_animation)
                                .required(fmt::format("duration must be a whole number of milliseconds from {} to {}",
                                                      shortest_animation, longest_animation)));
  const auto target = TRY(find_animation(document, params));
  // Needs the animation's effect, so it can come only after the lookup. It runs before the edit,
  // so a refusal leaves the slide as it was.
  TRY(check_duration(document.slide(target.slide).animations[target.index].effect,
                     static_cast<std::uint32_t>(duration)));
  return edit_animation(document, target,
                        [&](Animation& animation) { animation.duration = static_cast<std::uint32_t>(duration); });
}

Result<Answer> animation_options(Document& document, const Params& params) {
  const auto target = TRY(find_animation(document, params));
  const auto& effect = document.slide(target.slide).animations[target.index].effect;
  // Which directions are valid depends on the effect, so the animation has to be found first. A
  // call without a direction stores the empty value and so clears the one set before.
  const auto direction =
      TRY(params["direction"]
              .string()
              .where([&](std::string_view name) { return pptx::find_effect_direction(effect, name); })
              .if_given(fmt::format("no direction {} for {}", js_string(params["direction"]), effect),
                        Code::unknown_animation_direction));
  return edit_animation(document, target, [&](Animation& animation) { animation.direction = direction; });
}

Result<Answer> animation_trigger(Document& document, const Params& params) {
  const auto& slide = document.slide(TRY(find_slide(document, params["slideId"])));
  const auto element_id = params["elementId"].value().as_string();
  // An explicit null is valid: it clears triggered_by below and puts the animation back into the
  // main sequence.
  if (!element_id && !params["elementId"].is_null()) {
    return refuse(Code::invalid_params,
                  "elementId must name an element or be null, got " + js_string(params["elementId"]));
  }
  if (element_id && !find_by_id(slide.elements, *element_id)) {
    return refuse(Code::invalid_element, fmt::format("no element {} on slide {}", *element_id, slide.id));
  }
  const auto target = TRY(find_animation(document, params));
  return edit_animation(document, target, [&](Animation& animation) { animation.triggered_by = element_id; });
}

Result<Answer> animation_reorder(Document& document, const Params& params) {
  const auto target = TRY(find_animation(document, params));
  // The lookup has succeeded, so the list is not empty and last is at least 0. With four
  // animations the places run from 0 to 3.
  const auto last = std::ssize(document.slide(target.slide).animations) - 1;
  const auto place =
      TRY(params["index"].integer(0, last).required(fmt::format("index must be a whole place from 0 to {}", last)));
  // Names the place after the move, so that edit_sequence_at answers the animation that was moved
  // and not the one that took its old place.
  const AnimationRef moved{target.slide, static_cast<std::size_t>(place)};
  return edit_sequence_at(document, moved,
                          [&](Animations& animations) { move_item(animations, target.index, moved.index); });
}

// Sets how a clip starts by rewriting its animations. Starting on a click on the clip itself needs
// a toggle triggered by the clip and no play effect in the main sequence; the other two choices
// need a play effect there and differ only in its trigger. Those two leave an existing
// self-triggered animation alone.
Result<Answer> media_start(Document& document, const Params& params) {
  measure_source_clip(document, params);
  const auto target = TRY(find_element(document, params));
  const auto& id = target->id;
  if (!find_clip(document.slide(target.slide), id)) {
    return refuse(Code::animation_not_applicable, "the start applies only to video or audio");
  }
  const auto start = TRY(params["start"].named<MediaStart>().required(
      "start must be one of in-click-sequence, automatically, when-clicked-on"));

  const auto plays_in_sequence = [&](const Animation& animation) {
    return animation.element_id == id && animation.effect == play_effect && !animation.triggered_by;
  };
  const auto is_self_triggered = [&](const Animation& animation) {
    return animation.element_id == id && animation.triggered_by == id;
  };
  return edit_sequence(document, target.slide, [&](Animations& animations) {
    const auto append = [&](std::string_view effect) -> Animation& {
      return append_animation(document, animations, default_animation(document, target.slide, id, effect));
    };
    if (start == MediaStart::when_clicked_on) {
      std::erase_if(animations, plays_in_sequence);
      // Any animation of the clip that it triggers itself is enough, so repeating the call does
      // not pile up toggles.
      if (std::ranges::none_of(animations, is_self_triggered)) append(toggle_effect).triggered_by = id;
      return;
    }
    const auto found = std::ranges::find_if(animations, plays_in_sequence);
    // The first play effect in the sequence is reused with its id, place and duration. The
    // iterator is not used once append has run, since growing the list may invalidate it.
    auto& play = found == animations.end() ? append(play_effect) : *found;
    play.trigger = start == MediaStart::automatically ? pptx::trigger_after_previous : pptx::trigger_on_click;
  });
}

}  // namespace korvelin
