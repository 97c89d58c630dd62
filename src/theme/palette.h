// Colours as the built-in catalog keeps them: numbers that can be mixed and compared at compile time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/theme/theme.h"

namespace korvelin::theme {

struct Swatch {
  std::uint32_t rgb = 0;

  constexpr Swatch(std::uint32_t value = 0) : rgb(value) {}
  bool operator==(const Swatch&) const = default;

  // "#RRGGBB".
  std::string text() const;

  // `percent` of this colour, the rest of `other`.
  constexpr Swatch over(Swatch other, std::uint32_t percent) const {
    std::uint32_t mixed = 0;
    for (const int shift : {16, 8, 0}) {
      mixed |= (channel(shift) * percent + other.channel(shift) * (100 - percent)) / 100 << shift;
    }
    return {mixed};
  }

  // Relative luminance from 0 to 1; a cubic stands in for the sRGB curve.
  constexpr double luminance() const {
    const auto linear = [&](int shift) {
      const double c = channel(shift) / 255.0;
      return c * (c * (c * 0.305306 + 0.682171) + 0.012523);
    };
    return 0.2126 * linear(16) + 0.7152 * linear(8) + 0.0722 * linear(0);
  }

  // Whether white text contrasts with it more than black text does.
  constexpr bool is_dark() const { return luminance() < 0.179; }

 private:
  constexpr std::uint32_t channel(int shift) const { return rgb >> shift & 0xFF; }
};

inline constexpr Swatch black{0x000000};
inline constexpr Swatch white{0xFFFFFF};

// The twelve slots, in their order.
struct Palette {
  Swatch dk1;
  Swatch lt1;
  Swatch dk2;
  Swatch lt2;
  std::array<Swatch, 6> accents;
  Swatch hlink;
  Swatch fol_hlink;

  constexpr std::array<Swatch, theme_slots.size()> in_slot_order() const {
    const auto& [a1, a2, a3, a4, a5, a6] = accents;
    return {dk1, lt1, dk2, lt2, a1, a2, a3, a4, a5, a6, hlink, fol_hlink};
  }

  // `slot` must be one of the twelve names.
  constexpr Swatch at(std::string_view slot) const {
    std::size_t index = 0;
    while (theme_slots[index].name != slot) ++index;
    return in_slot_order()[index];
  }

  ThemeColors colors() const;
};

}  // namespace korvelin::theme
