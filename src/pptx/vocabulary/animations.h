// The animation effects, directions, motion paths, media commands and triggers, with their presets in a package.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace korvelin::pptx {

enum class EffectClass : std::uint8_t { entrance, emphasis, exit, path, media };

// The presetClass attribute of a class, and the reverse.
std::string_view preset_class_name(EffectClass effect_class);
std::optional<EffectClass> parse_preset_class(std::string_view name);

// The class of an effect, a motion path or a media command.
std::optional<EffectClass> animation_effect_class(std::string_view effect);

// The duration of a new animation in milliseconds, for any name.
std::uint32_t effect_default_duration(std::string_view effect);

// An effect whose preset only switches something, such as the visibility. A file holds no length for it, so it lasts
// its default duration and no other.
bool takes_no_time(std::string_view effect);

struct EffectPreset {
  std::uint32_t id;
  std::uint32_t subtype;
  std::uint32_t base_duration;  // what the times of the preset's behaviours are given for; 0 for an instant effect
};

enum class EffectOrigin : std::uint8_t {
  offered,     // can be added to a slide
  from_files,  // only ever read from a package
};

// An entrance, emphasis or exit effect.
struct AnimationEffect {
  std::string_view name;
  EffectClass effect_class;
  EffectOrigin origin;
  std::uint32_t default_duration;
  std::optional<EffectPreset> preset;  // absent for an effect that cannot be written
};

std::span<const AnimationEffect> animation_effects();
const AnimationEffect* find_animation_effect(std::string_view name);
const AnimationEffect* find_animation_effect(EffectClass effect_class, std::uint32_t preset_id);

// A direction other than the effect's own. It keeps the effect's preset id and base duration.
struct EffectDirection {
  // The sides that a preset subtype combines: from the top left is top | left. A shape opens inward or outward.
  enum Side : std::uint32_t { top = 1, right = 2, bottom = 4, left = 8, inward = 16, outward = 32 };

  std::string_view effect;
  std::string_view direction;
  std::uint32_t subtype;
};

std::span<const EffectDirection> effect_directions();
const EffectDirection* find_effect_direction(std::string_view effect, std::string_view direction);
const EffectDirection* find_effect_direction(std::string_view effect, std::uint32_t subtype);

inline constexpr std::string_view custom_path_effect = "path-custom";
std::optional<std::string_view> path_preset_name(std::uint32_t preset_id);
std::optional<std::uint32_t> path_preset_id(std::string_view effect);

// An effect that controls a video or a sound.
struct MediaCommand {
  std::string_view name;
  std::string_view command;  // the cmd attribute as we write it
  std::uint32_t preset_id;

  static const MediaCommand* from_name(std::string_view effect);
  // Accepts the other spellings of a command too, such as playFrom with another start time.
  static const MediaCommand* from_command(std::string_view command);
};

inline constexpr std::string_view trigger_on_click = "on-click";
inline constexpr std::string_view trigger_with_previous = "with-previous";
inline constexpr std::string_view trigger_after_previous = "after-previous";

bool is_animation_trigger(std::string_view trigger);

// Between a trigger and the nodeType of an effect node. Anything unknown is a click.
std::string_view trigger_node_type(std::string_view trigger);
std::string_view node_type_trigger(std::string_view node_type);

}  // namespace korvelin::pptx
