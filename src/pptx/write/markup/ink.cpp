/*
 * Writes an ink drawing in two pieces: an InkML document with the pen's channels, one brush and
 * one trace, and the slide markup that points to that document by a relationship id. The trace
 * finds its context and brush through `#ctx0` and `#br0`, so those references and the ids given to
 * the two elements have to change together.
 */
#include "pptx/write/markup/ink.h"

#include <fmt/format.h>

#include "model/paint/color_text.h"
#include "pptx/write/markup/geometry.h"
#include "pptx/write/markup/non_visual.h"
#include "support/number_text.h"
#include "support/text.h"

namespace korvelin::pptx {
namespace {

using xml::element;

// At this resolution a channel unit is one EMU.
constexpr Emu emu_per_centimetre = 360000;
constexpr xml::Name xml_id{xml::Ns::xml, "id"};

// Trailing zeros go first and then a bare point: 360000 EMU gives "1.0000000", "1." and "1". The
// point stops the trimming, so 10 cm keeps its own zero.
std::string centimetres_text(Emu length) {
  constexpr int decimals = 7;
  std::string text = fixed_text(static_cast<double>(length) / emu_per_centimetre, decimals);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text;
}

// The channels and their resolutions are parallel lists over the same axes. `max` is the extent in
// EMU, and the resolution says how many of those units make a centimetre.
xml::Element source_markup(const PathSpace& space) {
  xml::Element channels(inkml::traceFormat);
  xml::Element resolutions(inkml::channelProperties);
  for (const auto& [axis, extent] : {std::pair("X", space.width), std::pair("Y", space.height)}) {
    channels.add(
        element(inkml::channel, {{"name", axis}, {"type", "integer"}, {"min", 0}, {"max", extent}, {"units", "cm"}}));
    resolutions.add(
        element(inkml::channelProperty,
                {{"channel", axis}, {"name", "resolution"}, {"value", emu_per_centimetre}, {"units", "1/cm"}}));
  }
  return element(inkml::inkSource, {{xml_id, "inkSrc0"}}, std::move(channels), std::move(resolutions));
}

// The annotation keeps the slot's name beside the resolved colour. Text that does not normalize as
// a hex colour is written as it stands.
xml::Element brush_markup(const InkElement& ink, const ThemeColors& theme) {
  xml::Element brush(inkml::brush, {{xml_id, "br0"}});
  if (is_theme_slot(ink.color)) {
    brush.add(element(inkml::annotation, {{"type", "themeColor"}}, xml::Element::text(ink.color)));
  }
  for (const char* name : {"width", "height"}) {
    brush.add(element(inkml::brushProperty, {{"name", name}, {"value", centimetres_text(ink.width)}, {"units", "cm"}}));
  }
  const std::string color(slot_color_or_text(theme, ink.color));
  brush.add(element(inkml::brushProperty, {{"name", "color"}, {"value", normalize_hex_color(color).value_or(color)}}));
  return brush;
}

}  // namespace

std::string write_ink_part(const InkElement& ink, const ThemeColors& theme) {
  std::vector<std::string> points;
  // The points (1, 2) and (3, 4) become "1 2, 3 4".
  for (const auto& [x, y] : ink.points) points.push_back(fmt::format("{} {}", x, y));
  return xml::to_part(element(
      inkml::ink,
      element(inkml::definitions, element(inkml::context, {{xml_id, "ctx0"}}, source_markup(ink.path)),
              brush_markup(ink, theme)),
      element(inkml::trace, {{"contextRef", "#ctx0"}, {"brushRef", "#br0"}}, xml::Element::text(join(points, ", ")))));
}

xml::Element ink_content_part_markup(std::uint32_t shape_id, const Element& ink, std::string_view relationship_id) {
  xml::Element identity = cnvpr_markup(shape_id, numbered_name("Ink", shape_id), ink);
  // The shared builder gives a `p:cNvPr`, but a content part holds its identity under the p14
  // name.
  identity.rename(p14::cNvPr);
  xml::Element content_part =
      element(p::contentPart, {{p14::bwMode, "auto"}, {r::id, relationship_id}},
              element(p14::nvContentPartPr, std::move(identity), element(p14::cNvContentPartPr), element(p14::nvPr)),
              xfrm_markup(p14::xfrm, ink.transform));
  // `Requires` names a namespace prefix, so that prefix has to be declared in scope here.
  return element(mc::AlternateContent, {xml::xmlns(mc::ns)},
                 element(mc::Choice, {xml::xmlns(p14::ns), {"Requires", "p14"}}, std::move(content_part)));
}

}  // namespace korvelin::pptx
