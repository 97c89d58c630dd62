// Shadows, glows, soft edges, reflections and fill overlays.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/geometry.h"
#include "model/paint/color.h"
#include "model/paint/fill.h"
#include "support/names.h"

namespace korvelin {

enum class ShadowKind : std::uint8_t { outer, inner, preset };
constexpr auto names(Tag<ShadowKind>) {
  using enum ShadowKind;
  return name_rows<ShadowKind>({{outer, "outer"}, {inner, "inner"}, {preset, "preset"}});
}

struct ShapeShadow {
  ShadowKind kind = ShadowKind::outer;
  std::optional<std::int64_t> preset;  // 1 to 20, for a preset shadow.
  std::string color;
  std::int64_t alpha = 100;
  Emu blur = 0;
  Emu distance = 0;
  std::int64_t direction = 0;           // Degrees clockwise; 90 is below the shape.
  std::optional<std::int64_t> scale_x;  // Percent, for an outer shadow; absent is 100.
  std::optional<std::int64_t> scale_y;
  std::optional<ThemeColorRef> color_theme;
  bool operator==(const ShapeShadow&) const = default;
};

struct ShapeGlow {
  std::string color;
  std::int64_t alpha = 100;
  Emu radius = 0;
  std::optional<ThemeColorRef> color_theme;
  bool operator==(const ShapeGlow&) const = default;
};

struct ShapeSoftEdges {
  Emu radius = 0;
  bool operator==(const ShapeSoftEdges&) const = default;
};

struct ShapeReflection {
  std::int64_t alpha = 100;
  std::int64_t size = 100;  // Percent of the shape.
  Emu blur = 0;
  Emu distance = 0;
  std::optional<std::int64_t> direction;  // 0, 90, 180 or 270; absent is 90, below the shape.
  bool operator==(const ShapeReflection&) const = default;
};

// A colour or a gradient blended over the fill. The gradient wins when both are set.
struct FillOverlay {
  std::string blend;
  std::optional<std::string> color;
  std::optional<std::int64_t> alpha;
  std::optional<ShapeGradient> gradient;
  std::optional<ThemeColorRef> color_theme;
  bool operator==(const FillOverlay&) const = default;
};

struct ShapeEffects {
  std::optional<ShapeShadow> shadow;
  std::optional<ShapeReflection> reflection;
  std::optional<ShapeGlow> glow;
  std::optional<ShapeSoftEdges> soft_edges;
  std::optional<FillOverlay> fill_overlay;
  bool operator==(const ShapeEffects&) const = default;

  bool empty() const { return !shadow && !reflection && !glow && !soft_edges && !fill_overlay; }
};

}  // namespace korvelin
