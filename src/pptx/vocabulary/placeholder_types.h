// The types of a p:ph element, and the kinds of placeholder that the model has for them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "model/placeholder.h"
#include "support/names.h"

namespace korvelin::pptx {

// It begins with the kinds of the model, in their order. `name_of` gives the value of the `type` attribute.
enum class PlaceholderType : std::uint8_t {
  title,
  subtitle,
  body,
  picture,
  date,
  footer,
  number,
  header,
  slide_image,
  chart,
  table,
  media,
  diagram,
  clip_art,
  other
};
constexpr auto names(Tag<PlaceholderType>) {
  using enum PlaceholderType;
  return name_rows<PlaceholderType>({
      {title, "title"},
      {subtitle, "subTitle"},
      {body, "body"},
      {picture, "pic"},
      {date, "dt"},
      {footer, "ftr"},
      {number, "sldNum"},
      {header, "hdr"},
      {slide_image, "sldImg"},
      {chart, "chart"},
      {table, "tbl"},
      {media, "media"},
      {diagram, "dgm"},
      {clip_art, "clipArt"},
      {other, "other"},
  });
}

// A centred title is a title; a content placeholder, with the type "obj" or none, is a body.
constexpr PlaceholderType parse_placeholder_type(std::optional<std::string_view> type) {
  if (!type || type == "obj") return PlaceholderType::body;
  if (type == "ctrTitle") return PlaceholderType::title;
  return from_name<PlaceholderType>(*type).value_or(PlaceholderType::other);
}

constexpr std::optional<PlaceholderKind> placeholder_kind_of(PlaceholderType type) {
  return type <= PlaceholderType::number ? std::optional(static_cast<PlaceholderKind>(type)) : std::nullopt;
}

constexpr PlaceholderType placeholder_type_of(PlaceholderKind kind) { return static_cast<PlaceholderType>(kind); }

static_assert(placeholder_type_of(PlaceholderKind::number) == PlaceholderType::number);

}  // namespace korvelin::pptx
