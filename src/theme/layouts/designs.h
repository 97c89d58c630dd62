// The few choices that turn the layout recipes into the layouts of one theme.
#pragma once

#include <cstdint>
#include <string_view>

#include "model/geometry.h"
#include "theme/layouts/recipes.h"

namespace korvelin::theme {

// Where the title of a content slide stands.
enum class Heading : std::uint8_t { above, centered, beside };

// Where the title and subtitle of a cover stand.
enum class Cover : std::uint8_t { centered, high, middle, low, right, split };

// What the theme brings along for the master and theme parts of an opened package.
enum class SetMarkup : std::uint8_t { both, text_styles_only, neither };

struct Design {
  std::string_view theme;
  LayoutList layouts = LayoutList::of_11;
  Heading heading = Heading::above;
  Cover cover = Cover::centered;
  std::string_view feature;  // The slot behind section headers and other feature layouts; empty for none.
  Emu margin = 0;
  double title_size = 0;
  double body_size = 0;
  SetMarkup markup = SetMarkup::both;
};

// Null for a theme without layouts of its own.
const Design* find_design(std::string_view theme_id);

}  // namespace korvelin::theme
