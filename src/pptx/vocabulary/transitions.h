// The slide transitions: their options in the model, their default durations and their markup in a package.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "model/transition.h"

namespace korvelin::pptx {

struct EffectAttribute {
  std::string_view name;
  std::string_view value;
  bool operator==(const EffectAttribute&) const = default;
};

// One option of one transition kind. A kind without options has a single variant.
struct TransitionVariant {
  TransitionKind kind;
  std::string_view option;   // empty for a kind without options
  std::uint32_t duration;    // the default, in milliseconds
  std::string_view element;  // qualified with p, p14, p15 or p159; empty for the kind "none"
  std::string_view attribute_list;

  // The attributes of the effect element, in the order in which they are written.
  std::vector<EffectAttribute> attributes() const;
};

// Every variant; those of one kind stand together, the default first.
std::span<const TransitionVariant> transition_variants();

// The variant that a kind takes when it is chosen.
const TransitionVariant* default_transition_variant(TransitionKind kind);

// Without an option, only a kind that has no options is found.
const TransitionVariant* find_transition_variant(TransitionKind kind, std::optional<std::string_view> option);

// The variant that an effect element spells, once the schema's defaults are filled in on both sides.
const TransitionVariant* match_transition_variant(std::string_view element,
                                                  std::span<const EffectAttribute> attributes);

// Wheels carry a spoke count, which the model keeps beside the option.
bool is_wheel_transition(std::string_view element);
inline constexpr std::uint32_t default_wheel_spokes = 4;

// The spd attribute, which is all that readers without the p14 extension know of the duration.
std::uint32_t transition_speed_duration(std::string_view speed);
std::string_view transition_speed_name(std::uint32_t duration);

inline constexpr std::string_view stop_previous_sound = "stop-previous-sound";

// One of the built-in sounds; `stop_previous_sound` is not among them.
bool is_builtin_transition_sound(std::string_view name);

// The model's name for the sound that a p:snd element calls `file_name`.
std::string_view transition_sound_name(std::string_view file_name);

}  // namespace korvelin::pptx
