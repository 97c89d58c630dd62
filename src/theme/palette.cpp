/*
 * Renders palette numbers as the hex text that theme colours hold.
 */
#include "theme/palette.h"

#include <fmt/format.h>

namespace korvelin::theme {

// Zero-padded: 0xFF gives "#0000FF".
std::string Swatch::text() const { return fmt::format("#{:06X}", rgb); }

ThemeColors Palette::colors() const {
  const auto swatches = in_slot_order();
  ThemeColors colors;
  // Pairs by index, so both orders must match.
  for (std::size_t i = 0; i < swatches.size(); ++i) colors.*theme_slots[i].color = swatches[i].text();
  return colors;
}

}  // namespace korvelin::theme
