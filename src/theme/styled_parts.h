// The parts of a shape that take their look from the theme's style lists, through the style references of its shape
// style: what the styles give them under a theme, and whether a shape still shows that.
#pragma once

#include <optional>

#include "model/element/element.h"
#include "model/theme/theme.h"
#include "theme/style_paint.h"

namespace korvelin::theme {

class StyledParts {
 public:
  StyledParts(const Theme& theme, ColorMapping mapping);

  struct Shown {
    bool fill = false;
    bool line = false;
    bool effects = false;
  };

  // Which of the parts that the element leaves to the theme's styles show what they give. The width and the dash of an
  // outline that come from its style count only for `shows_line`.
  Shown shown(const Element& element) const;
  bool shows_line(const Element& element) const;

  // Gives the parts what the styles give. The colours that the element's style lends follow this theme in any case.
  void paint(Element& element, Shown parts) const;

  const std::optional<ThemeFormats>& formats() const { return formats_; }

 private:
  const Theme& theme_;
  StylePainter painter_;
  std::optional<ThemeFormats> formats_;
};

}  // namespace korvelin::theme
