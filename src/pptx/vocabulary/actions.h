// The action attribute of a click hyperlink: show jumps, slide jumps, macros and media.
#pragma once

#include <optional>
#include <string_view>

#include "support/names.h"

namespace korvelin::pptx {

inline constexpr std::string_view slide_jump_action = "ppaction://hlinksldjump";
inline constexpr std::string_view media_action = "ppaction://media";
inline constexpr std::string_view macro_action_prefix = "ppaction://macro?name=";

inline constexpr auto show_jump_names = name_table("next", "previous", "first", "last");

// Between the name of a jump in the model and its action.
std::optional<std::string_view> show_jump_action(std::string_view jump);
std::optional<std::string_view> show_jump_name(std::string_view action);

}  // namespace korvelin::pptx
