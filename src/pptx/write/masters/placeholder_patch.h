// Carries changes of a layout's or master's placeholders, and of a layout's name, into its existing part.
#pragma once

#include <span>
#include <string_view>

#include "pptx/write/save_context.h"

namespace korvelin::pptx {

struct PlaceholderChange {
  std::string_view owner_id;
  std::span<const Placeholder> before;
  std::span<const Placeholder> after;
  xml::Value new_name = {};
  // Whether the placeholders state the colour of their text, as a layout's do; a master's text styles state it.
  bool text_colors = false;
};

// Whether a layout that goes from `before` to `after` states the same colours for the text of its placeholders.
bool same_text_colors(std::span<const Placeholder> before, std::span<const Placeholder> after);

// Writes nothing, and records a loss, unless the part's placeholder shapes line up with `before`.
WriteResult<> patch_placeholders(SaveContext& context, std::string_view part, const PlaceholderChange& change);

}  // namespace korvelin::pptx
