// Conversions between the model's units and the whole numbers that DrawingML stores. All of them saturate.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "support/saturating.h"

namespace korvelin::drawingml {

// Percentages are stored in thousandths of a percent, angles in 60000ths of a degree.
inline constexpr std::int64_t units_per_percent = 1000;
inline constexpr std::int64_t hundred_percent = 100 * units_per_percent;
inline constexpr std::int64_t units_per_degree = 60000;

inline constexpr std::int64_t downward_degrees = 90;

constexpr double to_percent(std::int64_t stored) { return static_cast<double>(stored) / units_per_percent; }
constexpr std::int64_t to_whole_percent(std::int64_t stored) { return stored / units_per_percent; }
constexpr double to_fraction(std::int64_t stored) { return static_cast<double>(stored) / hundred_percent; }
constexpr double to_degrees(std::int64_t stored) { return static_cast<double>(stored) / units_per_degree; }

// An opacity in whole percent as the model holds it: clamped, and absent when opaque.
constexpr std::optional<std::int64_t> translucency(std::int64_t percent) {
  return percent < 100 ? std::optional(percent < 0 ? 0 : percent) : std::nullopt;
}

// The schemas give percentages, angles and font sizes 32 bits.
inline std::int32_t stored_percent(double percent) { return round_to<std::int32_t>(percent * units_per_percent); }
inline std::int32_t stored_percent(std::int64_t percent) { return stored_percent(static_cast<double>(percent)); }
inline std::int32_t stored_fraction(double fraction) { return round_to<std::int32_t>(fraction * hundred_percent); }
inline std::int32_t stored_points(double points) { return round_to<std::int32_t>(points * 100); }

// An angle too large to store loses its whole turns.
inline std::int32_t stored_angle(double degrees) {
  const bool fits = std::in_range<std::int32_t>(round_to<std::int64_t>(degrees * units_per_degree));
  return round_to<std::int32_t>((fits ? degrees : std::fmod(degrees, 360.0)) * units_per_degree);
}

// An angle that `stored_angle` keeps whole.
inline bool is_storable_angle(double degrees) {
  return std::isfinite(degrees) && std::in_range<std::int32_t>(round_to<std::int64_t>(degrees * units_per_degree));
}

// The same angle in [0, 360).
inline double wrap_degrees(double degrees) {
  const double remainder = std::fmod(degrees, 360.0);
  return remainder < 0 ? remainder + 360 : remainder;
}

// The direction of a gradient or a shadow, which the schemas keep within one turn.
inline std::int32_t stored_direction(double degrees) {
  return round_to<std::int32_t>(wrap_degrees(degrees) * units_per_degree) % (360 * units_per_degree);
}

}  // namespace korvelin::drawingml
