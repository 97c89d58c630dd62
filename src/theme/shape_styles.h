// The gallery of ready-made shape looks: eleven families in seven theme colours.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/element/element.h"
#include "model/theme/theme.h"
#include "support/result.h"

namespace korvelin::theme {

inline constexpr int shape_style_count = 77;

// A tile of the gallery under one theme. Colours that need no transform stay slot names.
struct TileLook {
  std::optional<std::string> fill;
  std::optional<std::int64_t> fill_alpha;
  SharedOptional<BackgroundGradient> gradient;
  std::optional<ShapeLine> line;
  SharedOptional<ShapeEffects> effects;
  std::string text_color;  // The theme's value, never a slot name.
};

enum class TileError : std::uint8_t { unknown_index, no_format_scheme };

// Tiles count from 1.
Result<TileLook, TileError> style_tile(const Theme& theme, std::int64_t index);

// Replaces the fill, outline, effects and text colour of a shape or text element. Other kinds stay as they are.
void apply_tile_look(Element& element, const TileLook& look);

}  // namespace korvelin::theme
