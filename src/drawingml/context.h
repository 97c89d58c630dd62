// What the readers of fills, lines and effects need to know about the part they read.
#pragma once

#include <optional>
#include <string_view>

#include "drawingml/color/color_map.h"
#include "drawingml/theme/theme_part.h"
#include "opc/relationship_index.h"
#include "support/loss.h"

namespace korvelin::drawingml {

// Everything is borrowed, so a context is cheap to copy and vary.
struct Context {
  const ThemePart* theme = nullptr;
  const ColorMap* color_map = nullptr;
  ColorResolver resolver = resolve_scheme_color;
  const opc::RelationshipIndex* relationships = nullptr;
  std::string_view location;  // Of the loss records.
  LossReport* report = nullptr;

  ColorResult resolve(const Color& color) const { return resolver(theme->colors, color, *color_map); }

  // The reference that `color` makes to the theme, provided that it gives exactly the colour that the model keeps.
  std::optional<ThemeColorRef> theme_ref(std::optional<Color> color, std::optional<std::string_view> kept) const;

  Context with_resolver(ColorResolver other) const {
    Context changed = *this;
    changed.resolver = other;
    return changed;
  }

  void approximate(const LossCode& code, std::string_view name = {}) const {
    report->push_loss_record(location, code, name);
  }
};

}  // namespace korvelin::drawingml
