/*
 * Compares placeholders, layouts and masters by what their JSON form holds. Plain equality is
 * tried first, and only values that differ are copied, stripped by as_written and compared again.
 */
#include "model/page.h"

namespace korvelin {
namespace {

// A member without a JSON form has to be reset here, or two placeholders of the same form would
// compare as different.
Placeholder as_written(Placeholder placeholder) {
  placeholder.text_color.reset();
  placeholder.text_color_theme.reset();
  placeholder.text_color_by_style = false;
  placeholder.text_color_inherited = false;
  placeholder.text_color_built = false;
  placeholder.text_color_by_theme = false;
  placeholder.body.reset();
  return placeholder;
}

template <class Template>
Template as_written(Template page) {
  // The page's equality takes in its placeholders, so they are stripped as well.
  for (auto& placeholder : page.placeholders) placeholder = as_written(std::move(placeholder));
  if constexpr (std::same_as<Template, Layout>) {
    page.text_color.reset();
    page.other_placeholder_indexes.clear();
    page.background_style_color.reset();
    page.theme_text_colors = {};
    page.theme_design.clear();
  }
  if constexpr (std::same_as<Template, Master>) {
    page.theme_text_colors.reset();
    page.text_styles_design.clear();
    // Only the colours go; the rest of the text styles still counts.
    page.text_styles.colors.reset();
  }
  return page;
}

}  // namespace

bool same_form(const Placeholder& a, const Placeholder& b) { return a == b || as_written(a) == as_written(b); }
bool same_form(const Layout& a, const Layout& b) { return a == b || as_written(a) == as_written(b); }
bool same_form(const Master& a, const Master& b) { return a == b || as_written(a) == as_written(b); }

}  // namespace korvelin
