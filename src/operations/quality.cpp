/*
 * Turns a committed change into warnings by gathering the ids of the slides it touched and then
 * walking the deck for those slides. Every element of a touched slide is checked, including those
 * the change left alone. Edges are judged by the frame, contrast by the shape's own fill against
 * the colour of each run.
 */
#include "operations/quality.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_set>

#include "model/paint/color_text.h"
#include "support/number_text.h"
#include "support/saturating.h"
#include "support/text.h"

namespace korvelin {
namespace {

constexpr double least_readable_contrast = 3;

// As WCAG 2 defines it; none unless the colour is "#RRGGBB".
std::optional<double> relative_luminance(const std::optional<std::string>& color) {
  constexpr std::array weights{0.2126, 0.7152, 0.0722};
  // The length test comes first in keeping the reads below in bounds: seven characters hold "#"
  // and three pairs of digits, at 1, 3 and 5.
  if (!color || color->size() != 1 + 2 * weights.size() || !normalize_hex_color(*color)) return std::nullopt;
  double luminance = 0;
  for (std::size_t channel = 0; channel < weights.size(); ++channel) {
    const double share = *parse_integer<int>(color->substr(1 + 2 * channel, 2), 16) / 255.0;
    luminance += weights[channel] * (share <= 0.03928 ? share / 12.92 : std::pow((share + 0.055) / 1.055, 2.4));
  }
  return luminance;
}

// One poor run is enough. A shape is passed over when its fill is no plain hex colour, and so is a
// run whose colour is none or whose text is blank, since there is nothing to compare or to read.
bool has_low_contrast(const ShapeElement& shape) {
  const auto fill = relative_luminance(shape.fill);
  return fill && std::ranges::any_of(shape.runs, [&](const TextRun& run) {
           const auto ink = relative_luminance(run.color);
           if (!ink || trim(run.text).empty()) return false;
           // The lighter luminance goes on top, so the ratio is at least 1 whichever of the two is
           // darker. #AAAAAA on #FFFFFF gives 1.05 / 0.452, about 2.3, and is reported.
           return (std::max(*fill, *ink) + 0.05) / (std::min(*fill, *ink) + 0.05) < least_readable_contrast;
         });
}

// A frame flush with the edge does not count as past it. The sums saturate so that a huge position
// plus a width cannot overflow and seem to lie inside the page.
bool passes_edge(const Transform& frame, PageSize page) {
  return frame.x < 0 || frame.y < 0 || saturating_add(frame.x, frame.width) > page.width ||
         saturating_add(frame.y, frame.height) > page.height;
}

}  // namespace

std::vector<std::string> quality_report(const Deck& deck, const std::optional<DeckChange>& change) {
  if (!change) return {};
  // The views point into `change`, which outlives the set.
  std::unordered_set<std::string_view> changed;
  for (const Shared<Slide>& slide : change->slides) changed.insert(slide->id);
  for (const ElementsChange& elements : change->elements) changed.insert(elements.slide_id);

  std::vector<std::string> warnings;
  // Walking the deck and not the change gives deck order, and reports a slide once even if the
  // change lists it twice.
  for (const Shared<Slide>& slide : deck.slides) {
    if (!changed.contains(slide->id)) continue;
    for (const Shared<Element>& element : slide->elements) {
      if (passes_edge(element->transform, deck.page_size)) {
        warnings.push_back(fmt::format("{} on {} goes past the slide edge", element->id, slide->id));
      }
      if (const auto* shape = element->as<ShapeElement>(); shape && has_low_contrast(*shape)) {
        warnings.push_back(fmt::format("{} on {} has low text contrast against its fill", element->id, slide->id));
      }
    }
  }
  return warnings;
}

}  // namespace korvelin
