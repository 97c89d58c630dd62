// Giving shapes a look from the gallery.
#include <fmt/format.h>

#include <set>

#include "operations/format/handlers.h"
#include "operations/format/look_params.h"
#include "support/number_text.h"
#include "theme/shape_styles.h"

namespace korvelin {
namespace {

// Both dereferences of the style rest on the check in shape_style that it is a whole number, so
// this runs after that check. A theme without a format scheme gets a refusal of its own, and any
// other failure counts as an unknown style.
Result<theme::TileLook> find_look(const Theme& slide_theme, Param style) {
  auto look = theme::style_tile(slide_theme, *style.whole_number());
  if (look) return std::move(*look);
  if (look.error() == theme::TileError::no_format_scheme) {
    return refuse(Code::no_shape_styles,
                  fmt::format("theme {} carries no format scheme: its theme styles are not read", slide_theme.id));
  }
  return refuse(Code::unknown_shape_style, fmt::format("no shape style {}: the gallery has {}",
                                                       decimal_text(*style.number()), theme::shape_style_count));
}

}  // namespace

Result<Answer> shape_style(Document& document, const Params& params) {
  const std::size_t index = TRY(find_slide(document, params["slideId"]));
  const auto ids = TRY(shape_ids_param(params));
  TRY(params["style"].whole_number().required("style must be an integer"));
  // A set, so a shape named twice is styled once and the answer follows slide order: ids at
  // positions 4, 1 and 4 give 1, then 4.
  std::set<std::size_t> positions;
  for (const Param id : ids) {
    const ElementRef target = TRY(find_element(document, index, id));
    if (!target->as<TextShape>())
      return refuse(Code::fill_not_applicable, fmt::format("{} is not a shape", target->id));
    positions.insert(target.index);
  }
  // Found before the edit starts, so a refusal leaves the slide as it was, and all the shapes take
  // the same look.
  const theme::TileLook look = TRY(find_look(*theme_of(document.deck(), document.slide(index)), params["style"]));

  Elements styled;
  edit_slide(document, index, [&](Slide& slide) {
    for (const std::size_t position : positions) {
      auto& shared = slide.elements[position];
      Element element = *shared;
      theme::apply_tile_look(element, look);
      replace_if_changed(shared, std::move(element));
      // Added whether or not the look changed it, so the answer holds each shape that was asked
      // for.
      styled.push_back(shared);
    }
  });
  return Answer("elements", std::move(styled));
}

}  // namespace korvelin
