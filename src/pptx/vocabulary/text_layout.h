// The names under which DrawingML stores alignments, anchors and the fonts of the theme.
#pragma once

#include <optional>
#include <string_view>

#include "model/text/body.h"
#include "model/text/paragraph.h"
#include "model/text/run.h"
#include "support/names.h"

namespace korvelin::pptx {

constexpr auto stored_names(Tag<ParagraphAlign>) {
  using enum ParagraphAlign;
  return name_rows<ParagraphAlign>({{left, "l"}, {center, "ctr"}, {right, "r"}, {justify, "just"}});
}
constexpr auto stored_names(Tag<TabAlign>) {
  using enum TabAlign;
  return name_rows<TabAlign>({{left, "l"}, {center, "ctr"}, {right, "r"}, {decimal, "dec"}});
}
constexpr auto stored_names(Tag<TextAnchor>) {
  using enum TextAnchor;
  return name_rows<TextAnchor>({{top, "t"}, {middle, "ctr"}, {bottom, "b"}});
}
constexpr auto stored_names(Tag<ThemeFontSlot>) {
  using enum ThemeFontSlot;
  return name_rows<ThemeFontSlot>({{major, "+mj-lt"}, {minor, "+mn-lt"}});
}

template <class Enum>
inline constexpr auto stored_names_of = names_in_order(stored_names(Tag<Enum>{}));

template <class Enum>
constexpr std::string_view stored_name(Enum value) {
  return stored_names_of<Enum>[static_cast<std::size_t>(value)];
}

// None for an absent attribute, and for a value that the model does not have, such as "dist".
template <class Enum>
constexpr std::optional<Enum> from_stored_name(std::optional<std::string_view> name) {
  const auto index = index_of(stored_names_of<Enum>, name);
  return index ? std::optional(static_cast<Enum>(*index)) : std::nullopt;
}

}  // namespace korvelin::pptx
