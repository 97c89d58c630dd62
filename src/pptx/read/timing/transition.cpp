/*
 * Reads the first transition element that states more than defaults and fills the model from it:
 * the effect element picks kind and option from the vocabulary, then sound, duration and advance
 * settings are added. An element without an effect still yields its sound and timing. An effect
 * that the vocabulary does not know ends the read with a default transition and a recorded loss.
 */
#include "pptx/read/timing/transition.h"

#include <algorithm>
#include <vector>

#include "pptx/read/attributes.h"
#include "pptx/vocabulary/transitions.h"
#include "support/text.h"
#include "xml/names.h"

namespace korvelin::pptx {
namespace {

// A child other than the extension list, a time to advance after, or a refused click is enough. A
// speed alone is not.
bool says_something(xml::Node transition) {
  return std::ranges::any_of(transition.children(), [](xml::Node child) { return !child.is(p::extLst); }) ||
         transition.attribute("advTm") || is_false(transition, "advClick");
}

// The first child that is neither the sound nor the extension list; an empty node where there is
// none.
xml::Node find_effect(xml::Node transition) {
  for (const xml::Node child : transition.children()) {
    if (!child.is(p::sndAc) && !child.is(p::extLst)) return child;
  }
  return {};
}

// A transition with the kind, option and spokes of an effect element.
std::optional<Transition> read_effect(xml::Node effect) {
  // Built with the usual prefix of the namespace, so the lookup does not depend on the prefix that
  // the slide declares.
  const std::string element = concat({xml::usual_prefix(effect.ns()), ":", effect.local_name()});
  const bool is_wheel = is_wheel_transition(element);
  std::vector<EffectAttribute> attributes;
  for (const auto& attribute : effect.attributes()) {
    if (attribute.name.ns == xml::Ns::none) attributes.push_back({attribute.name.local, attribute.value});
  }

  Transition transition;
  if (is_wheel) {
    // A missing attribute means the default count. One that is stated but unreadable stays none,
    // and then both comparisons below are false.
    const auto spokes = effect.attribute("spokes") ? effect.attribute<std::uint32_t>("spokes") : default_wheel_spokes;
    // The match is given a count of 1 and the real count goes into `spokes`: 4 adds a "1" and
    // keeps 4, while 1 adds the "1" and leaves the field unset.
    if (spokes > 0u) attributes.push_back({"spokes", "1"});
    if (spokes > 1u) transition.spokes = spokes;
  }
  const TransitionVariant* variant = match_transition_variant(element, attributes);
  if (!variant) return std::nullopt;
  transition.kind = variant->kind;
  transition.option = unless_empty(variant->option);
  return transition;
}

void read_sound(const PartContext& context, xml::Node sound_action, Transition& transition) {
  // Stopping the previous sound takes precedence over starting a new one.
  if (sound_action.child(p::endSnd)) {
    transition.sound = stop_previous_sound;
  } else if (const xml::Node start = sound_action.child(p::stSnd)) {
    transition.sound_loop = start.is_true("loop");
    const auto file_name = text_attribute(start.child(p::snd), "name");
    if (const auto name = transition_sound_name(file_name); is_builtin_transition_sound(name)) {
      transition.sound = name;
    } else {
      context.approximate(LossKind::transition_sound, file_name);
    }
  }
}

}  // namespace

xml::Node find_transition_element(xml::Node slide) {
  for (const xml::Node transition : slide.descendants(p::transition)) {
    if (says_something(transition)) return transition;
  }
  return {};
}

Transition read_transition(const PartContext& context, xml::Node slide) {
  const xml::Node element = find_transition_element(slide);
  if (!element) return {};

  const xml::Node effect = find_effect(element);
  auto transition = effect ? read_effect(effect) : Transition{};
  if (!transition) {
    context.approximate(LossKind::transition, effect.local_name());
    return {};
  }
  read_sound(context, element.child(p::sndAc), *transition);
  // The exact duration of the extension wins over the one derived from the speed word.
  transition->duration =
      element.attribute<std::uint32_t>(p14::dur).value_or(transition_speed_duration(text_attribute(element, "spd")));
  transition->advance_on_click = !is_false(element, "advClick");
  transition->advance_after = element.attribute<std::uint32_t>("advTm");
  return std::move(*transition);
}

}  // namespace korvelin::pptx
