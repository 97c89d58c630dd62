// Slides, and the layouts and masters that they inherit from.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/animation.h"
#include "model/comment.h"
#include "model/element/element.h"
#include "model/paint/color.h"
#include "model/paint/fill.h"
#include "model/placeholder.h"
#include "model/text/style.h"
#include "model/transition.h"
#include "support/shared.h"

namespace korvelin {

// What slides, layouts and masters have in common.
struct Page {
  std::string id;
  std::optional<ColorMapping> color_map;
  Elements elements;
  SharedOptional<ThemeColorRef> background_theme;  // That of the background colour.
  SharedOptional<BackgroundGradient> background_gradient;
  SharedOptional<PictureFill> background_picture;
  bool operator==(const Page&) const = default;
};

struct Slide : Page {
  std::string layout_id;
  std::string notes;
  bool hidden = false;
  Transition transition;
  std::optional<std::string> background;
  std::optional<std::int64_t> background_alpha;
  std::vector<Animation> animations;  // In play order.
  std::vector<Comment> comments;
  bool hides_master_shapes = false;
  bool operator==(const Slide&) const = default;
};
// Passes over the whole deck walk its slides.
template <>
inline constexpr bool kept_together<Slide> = true;

// The colour that a built-in theme gives the text of a kind, and the theme slot that it names where it names one.
struct KindTextColor {
  PlaceholderKind kind = PlaceholderKind::body;
  ListColor color;
  bool operator==(const KindTextColor&) const = default;
};

// What the built-in theme that built or restyled a layout gives its text where the master's look does not show there:
// the theme's title-slide look, which wins over the master's text styles, or else the master's ink through the
// layout's own mapping, or the text that suits the layout's own background.
struct LayoutTextColors {
  bool title_look = false;
  std::vector<KindTextColor> kinds;  // Those that the theme gives one.
  // The kinds whose text colour the theme states on the layout's placeholders, as a file of the layout states it, so
  // that a slide's placeholder shows that colour rather than one that an edit gave the master's.
  std::vector<PlaceholderKind> stated;
  bool operator==(const LayoutTextColors&) const = default;
};

// Its elements are its own shapes; the placeholders are apart.
struct Layout : Page {
  std::string name;
  std::string master_id;
  std::optional<std::string> layout_type;  // An ST_SlideLayoutType, such as "title" or "obj".
  std::vector<Placeholder> placeholders;
  // The indexes of its placeholders of types that the model has no kind for, such as charts and tables, which a
  // slide's placeholder of the index would inherit from whatever its own type. No JSON form.
  std::vector<std::uint32_t> other_placeholder_indexes;
  std::optional<std::string> background;
  // Of a background that is a style of the theme, the colour that fills it: a theme of other formats fills the style
  // otherwise. No JSON form.
  SharedOptional<ThemeColorRef> background_style_color;
  bool hides_master_shapes = false;
  // The colour of text outside placeholders, as the package gave it. No JSON form.
  std::optional<std::string> text_color;
  // As the built-in theme that built or last restyled the layout gave them. No JSON form.
  LayoutTextColors theme_text_colors;
  // The built-in theme whose design has the layout, as the theme that built or last restyled it found it, so that a
  // layout which came with a new theme is written anew whatever it is called since. No JSON form.
  std::string theme_design;
  bool operator==(const Layout&) const = default;
};

// The colours that the built-in theme which built or last restyled a master gives its titles and its other text on the
// master's background.
struct BuiltTextColors {
  std::string title;
  std::string body;
  const std::string& of(PlaceholderKind kind) const { return kind == PlaceholderKind::title ? title : body; }
  bool operator==(const BuiltTextColors&) const = default;
};

struct Master : Page {
  std::string name;
  std::string theme_id;
  std::string background;
  std::optional<std::uint8_t> background_style;  // Its number in the gallery, 1 to 12.
  std::vector<Placeholder> placeholders;
  MasterTextStyles text_styles;
  // The built-in theme whose text styles took the place of those that the master was read with, which a file holds
  // whole under a later theme that brings none. No JSON form.
  std::string text_styles_design;
  // None while the master's theme is not a built-in one. No JSON form.
  std::optional<BuiltTextColors> theme_text_colors;
  bool preserve = false;
  bool operator==(const Master&) const = default;
};

// Equality as the JSON forms would compare, without the text colours that have none. For every type that holds no
// placeholder, == says the same.
bool same_form(const Placeholder& a, const Placeholder& b);
bool same_form(const Layout& a, const Layout& b);
bool same_form(const Master& a, const Master& b);

template <class T>
bool same_form(const Shared<T>& a, const Shared<T>& b) {
  return same(a, b) || same_form(*a, *b);
}

template <class T>
bool same_form(const std::vector<T>& a, const std::vector<T>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!same_form(a[i], b[i])) return false;
  }
  return true;
}

}  // namespace korvelin
