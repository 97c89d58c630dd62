// The colour, opacity, gradient and picture of slide backgrounds, and whether the master's shapes show on them.
#include <string>
#include <utility>

#include "drawingml/color/theme_reference.h"
#include "model/lookup.h"
#include "model/paint/color_text.h"
#include "operations/checks/value_domains.h"
#include "operations/format/handlers.h"
#include "operations/format/look_params.h"
#include "theme/color_maps.h"

namespace korvelin {

Result<Answer> slide_set_background(Document& document, const Params& params) {
  const auto slides = TRY(read_slide_ids(document, params["slideIds"]));
  TRY(or_refuse(Code::invalid_params,
                require(all_members(params.value(), {"background"}, is_color_value), background_fault)));
  return edit_slides(document, slides, [&](Slide& slide, std::size_t) {
    slide.background = params["background"].value().as_string();
    slide.background_theme.reset();
    slide.background_gradient.reset();
    slide.background_picture.reset();
  });
}

namespace {

// A file states no plain colour beneath a picture, and its reader gives the page bg1 with its reference. A page whose
// picture a style of the theme gives holds that colour without one, so its stand-in takes the reference here.
void follow_background_color(const Deck& deck, Slide& slide) {
  if (!slide.background_picture || slide.background_gradient || slide.background_theme) return;
  ThemeColorRef reference =
      remapped({.slot = "bg1"}, theme::effective_color_map(deck, slide.layout_id, slide.color_map));
  if (drawingml::resolve_theme_color(reference, theme_of(deck, slide)->colors) == slide.background)
    slide.background_theme = std::move(reference);
}

// What a slide without a background of its own shows: the background of its layout when the layout has one, else
// that of its master, with the theme colour that its plain colour follows. A gradient or a picture counts only beside
// its plain colour, as the file keeps them.
void take_shown_background(const Deck& deck, Slide& slide) {
  const Layout* layout = find_by_id(deck.layouts, slide.layout_id);
  if (layout && layout->background) {
    slide.background = layout->background;
    slide.background_theme = layout->background_theme;
    slide.background_gradient = layout->background_gradient;
    slide.background_picture = layout->background_picture;
    return;
  }
  const Master* master = master_of(deck, layout);
  if (!master || master->background.empty()) return;
  slide.background = master->background;
  slide.background_theme = master->background_theme;
  slide.background_gradient = master->background_gradient;
  slide.background_picture = master->background_picture;
}

}  // namespace

// Opacity belongs to a fill of the slide's own, so a slide that shows the background of its layout or master takes
// that background over, gradient and picture included; without it a file would keep no opacity.
Result<Answer> slide_background_alpha(Document& document, const Params& params) {
  const auto slides = TRY(read_slide_ids(document, params["slideIds"]));
  const auto alpha = TRY(transparency_param(params));
  return edit_slides(document, slides, [&](Slide& slide, std::size_t) {
    slide.background_alpha = alpha;
    if (!alpha || slide.background) return;
    take_shown_background(document.deck(), slide);
    follow_background_color(document.deck(), slide);
  });
}

Result<Answer> slide_hide_master_shapes(Document& document, const Params& params) {
  const auto slides = TRY(read_slide_ids(document, params["slideIds"]));
  const bool hidden = TRY(params["hidden"].boolean().required("hidden must be true or false"));
  return edit_slides(document, slides, [&](Slide& slide, std::size_t) { slide.hides_master_shapes = hidden; });
}

// Under a gradient or a picture a slide keeps a plain colour, for hosts that draw neither.

Result<Answer> slide_background_gradient(Document& document, const Params& params) {
  const auto slides = TRY(read_slide_ids(document, params["slideIds"]));
  const SharedOptional<BackgroundGradient> gradient = TRY(gradient_param(params));
  return edit_slides(document, slides, [&](Slide& slide, std::size_t) {
    slide.background_gradient = gradient;
    if (!gradient) return;
    slide.background = gradient->stops.front().color;
    slide.background_theme = gradient->stops.front().color_theme;
    slide.background_picture.reset();
  });
}

Result<Answer> slide_background_picture(Document& document, const Params& params) {
  const auto slides = TRY(read_slide_ids(document, params["slideIds"]));
  const SharedOptional<PictureFill> picture = TRY(store_picture_fill(document, params));
  return edit_slides(document, slides, [&](Slide& slide, std::size_t) {
    if (!slide.background || slide.background_gradient) {
      slide.background = "lt1";
      slide.background_theme.reset();
    }
    slide.background_gradient.reset();
    slide.background_picture = picture;
  });
}

}  // namespace korvelin
