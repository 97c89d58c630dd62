/*
 * Translates between the jump names of the model and their action strings through two tables in
 * the same order, where a position in one is the position in the other. A new jump goes to the
 * same place in both.
 */
#include "pptx/vocabulary/actions.h"

#include "support/result.h"

namespace korvelin::pptx {
namespace {

// In the order of the names.
constexpr auto show_jump_actions =
    name_table("ppaction://hlinkshowjump?jump=nextslide", "ppaction://hlinkshowjump?jump=previousslide",
               "ppaction://hlinkshowjump?jump=firstslide", "ppaction://hlinkshowjump?jump=lastslide");

}  // namespace

std::optional<std::string_view> show_jump_action(std::string_view jump) {
  return show_jump_actions[TRY_OPTIONAL(index_of(show_jump_names, jump))];
}

std::optional<std::string_view> show_jump_name(std::string_view action) {
  return show_jump_names[TRY_OPTIONAL(index_of(show_jump_actions, action))];
}

}  // namespace korvelin::pptx
