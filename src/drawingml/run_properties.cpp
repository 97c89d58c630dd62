/*
 * Reads run formatting into fields that stay unset where the markup gives no usable value, and
 * flattens a text body into one string. Attributes are read before children, so a run element
 * without children returns early.
 */
#include "drawingml/run_properties.h"

#include <algorithm>

#include "support/result.h"

namespace korvelin::drawingml {
namespace {

// A solid fill wins. A gradient counts when each stop equals the first: red, red, red gives red,
// while red, red, blue gives none.
std::optional<Color> read_run_color(xml::Node element) {
  if (auto solid = read_first_color(element.child(a::solidFill))) return solid;
  const DmlGradientFill gradient = TRY_OPTIONAL(parse_grad_fill(element.child(a::gradFill)));
  const Color& first = gradient.stops.front().color;
  if (std::ranges::any_of(gradient.stops, [&](const auto& stop) { return stop.color != first; })) return std::nullopt;
  return first;
}

std::optional<bool> read_toggle(xml::Node element, xml::AttributeName name) {
  const std::string_view text = TRY_OPTIONAL(element.attribute(name));
  if (text == "1" || text == "true") return true;
  if (text == "0" || text == "false") return false;
  return std::nullopt;
}

}  // namespace

DmlRunProperties read_run_properties(xml::Node element) {
  DmlRunProperties properties;
  // The attribute counts hundredths of a point: 1800 gives 18.0.
  if (const auto size = element.integer("sz")) properties.size = static_cast<double>(*size) / 100;
  properties.bold = read_toggle(element, "b");
  properties.italic = read_toggle(element, "i");
  properties.underline_style = element.attribute("u");
  // An absent attribute leaves both underline fields unset, "none" gives an explicit false, and
  // another value such as "sng" gives true.
  if (properties.underline_style) properties.underline = *properties.underline_style != "none";
  if (const auto cap = element.attribute("cap"); cap == "all" || cap == "small" || cap == "none") properties.cap = cap;
  if (!element.first_child()) return properties;

  if (const xml::Node line = element.child(a::ln)) properties.outline = read_line_element(line);
  properties.color = read_run_color(element);
  properties.latin = element.child(a::latin).attribute("typeface");
  properties.fill_none = first_fill_child(element).local_name() == "noFill";
  return properties;
}

DmlRunProperties read_font_ref(xml::Node element) {
  DmlRunProperties properties;
  if (element.attribute("idx") == "major") properties.latin = "+mj-lt";
  if (element.attribute("idx") == "minor") properties.latin = "+mn-lt";
  properties.color = read_first_color(element);
  return properties;
}

std::string text_body_plain_text(xml::Node body) {
  std::string text;
  for (const xml::Node paragraph : body.children(a::p)) {
    for (const xml::Node piece : paragraph.children()) {
      const std::string_view name = piece.local_name();
      if (name == "r" || name == "fld") text += piece.child(a::t).text();
      if (name == "br") text += '\n';
    }
    text += '\n';
  }
  // Drops the feed after the last paragraph, so paragraphs A and B have one feed between them. A
  // body without paragraphs leaves the text empty, where pop_back would be undefined.
  if (!text.empty()) text.pop_back();
  return text;
}

}  // namespace korvelin::drawingml
