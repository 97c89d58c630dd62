// The names under which DrawingML stores alignments, anchors and the fonts of the theme.
#pragma once

#include <optional>
#include <string_view>

#include "model/text/body.h"
#include "model/text/paragraph.h"
#include "model/text/run.h"
#include "support/names.h"

namespace korvelin::pptx {

// In the order of the enumerators.
constexpr auto stored_names(Tag<ParagraphAlign>) { return name_table("l", "ctr", "r", "just"); }
constexpr auto stored_names(Tag<TabAlign>) { return name_table("l", "ctr", "r", "dec"); }
constexpr auto stored_names(Tag<TextAnchor>) { return name_table("t", "ctr", "b"); }
constexpr auto stored_names(Tag<ThemeFontSlot>) { return name_table("+mj-lt", "+mn-lt"); }

template <class Enum>
constexpr std::string_view stored_name(Enum value) {
  return stored_names(Tag<Enum>{})[static_cast<std::size_t>(value)];
}

// None for an absent attribute, and for a value that the model does not have, such as "dist".
template <class Enum>
constexpr std::optional<Enum> from_stored_name(std::optional<std::string_view> name) {
  const auto index = index_of(stored_names(Tag<Enum>{}), name);
  return index ? std::optional(static_cast<Enum>(*index)) : std::nullopt;
}

}  // namespace korvelin::pptx
