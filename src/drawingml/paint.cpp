/*
 * Parses fills, lines, rectangles and style references into plain records, leaving units and
 * colours as the markup has them. The find_ functions choose the first fill child and pass it to
 * the matching read_ function, which returns none for an element of another kind. Picture effects
 * are read one by one into a shared record, which also collects the names of those it cannot
 * represent. Many of the views in the results refer to the parsed part, which must outlive them.
 */
#include "drawingml/paint.h"

#include "drawingml/units.h"
#include "drawingml/value_sets.h"
#include "support/result.h"
#include "support/saturating.h"

namespace korvelin::drawingml {
namespace {

constexpr std::string_view fill_element_names[] = {"solidFill", "noFill",   "gradFill",
                                                   "blipFill",  "pattFill", "grpFill"};

// Compares local names only, so a fill element counts in whatever namespace it stands.
bool is_fill_element(xml::Node element) { return contains(fill_element_names, element.local_name()); }

std::optional<std::array<Color, 2>> read_duotone(xml::Node duotone) {
  std::vector<Color> colors;
  for (const xml::Node child : duotone.children()) {
    if (is_color_element(child)) colors.push_back(read_color(child));
  }
  // A duotone needs exactly two colours; children that are not colours do not count.
  if (colors.size() != 2) return std::nullopt;
  return std::array{std::move(colors[0]), std::move(colors[1])};
}

std::optional<DmlColorChange> read_color_change(xml::Node change) {
  Color from = TRY_OPTIONAL(read_first_color(change.child(a::clrFrom)));
  Color to = TRY_OPTIONAL(read_first_color(change.child(a::clrTo)));
  const auto use_alpha = change.attribute("useA");
  // An absent useA equals neither word, so the alpha is used by default.
  return DmlColorChange{std::move(from), std::move(to), use_alpha != "false" && use_alpha != "0"};
}

std::optional<DmlLuminance> read_luminance(xml::Node lum) {
  const DmlLuminance read{lum.percentage("bright").value_or(0), lum.percentage("contrast").value_or(0)};
  // A lum that changes nothing is treated as if it were not there.
  if (read.bright == 0 && read.contrast == 0) return std::nullopt;
  return read;
}

void read_blip_effect(xml::Node effect, DmlPictureFill& fill) {
  const std::string_view name = effect.local_name();
  // A failed read notes the effect's name and leaves the member as an earlier effect set it.
  const auto keep_or_drop = [&](auto& member, auto read) {
    if (read) {
      member = std::move(read);
    } else {
      fill.dropped.push_back(name);
    }
  };
  if (name == "alphaModFix") {
    const std::int64_t amount = effect.percentage("amt").value_or(hundred_percent);
    // The first alphaModFix sets the picture's alpha and later ones multiply into fill_alpha.
    // Amounts of 50000, 80000 and 50000 give an alpha of 50000 and a fill_alpha of 80000 * 50000 /
    // 100000 = 40000.
    auto& alpha = fill.alpha ? fill.fill_alpha : fill.alpha;
    alpha = alpha ? mul_div(*alpha, amount, hundred_percent) : amount;
  } else if (name == "lum") {
    fill.lum = read_luminance(effect);
  } else if (name == "duotone") {
    keep_or_drop(fill.duotone, read_duotone(effect));
  } else if (name == "clrChange") {
    keep_or_drop(fill.color_change, read_color_change(effect));
  } else if (name == "grayscl") {
    fill.grayscale = true;
  } else if (name != "extLst") {
    // Catches every effect not named above. An extLst is no loss in itself and is searched for
    // imgProps instead.
    fill.dropped.push_back(name);
  } else if (effect.find_named("imgProps")) {
    fill.dropped.push_back("imgProps");
  }
}

// A missing scale means full size, not the 0 that the record starts with.
DmlTile read_tile(xml::Node tile) {
  return {.flip = tile.attribute("flip").value_or("none"),
          .align = tile.attribute("algn").value_or("tl"),
          .tx = tile.integer("tx").value_or(0),
          .ty = tile.integer("ty").value_or(0),
          .sx = tile.percentage("sx").value_or(hundred_percent),
          .sy = tile.percentage("sy").value_or(hundred_percent)};
}

}  // namespace

xml::Node first_fill_child(xml::Node parent) {
  for (const xml::Node child : parent.children()) {
    if (is_fill_element(child)) return child;
  }
  // The find_ functions pass this empty node straight on to their read_ counterparts.
  return {};
}

std::optional<FillColor> read_fill_element(xml::Node element) {
  if (!is_fill_element(element)) return std::nullopt;
  const std::string_view name = element.local_name();
  // The default FillColor has kind none: a stated absence of fill, unlike nullopt, which means
  // that no fill element was given.
  if (name == "noFill") return FillColor{};
  if (name != "solidFill") return FillColor{FillKind::other, {}, name};
  if (auto color = read_first_color(element)) return FillColor{FillKind::color, std::move(*color), {}};
  // A solidFill without a readable colour gets a name of its own, so that a report can tell it
  // from the other kinds.
  return FillColor{FillKind::other, {}, "solidFill-empty"};
}

std::optional<FillColor> find_fill(xml::Node parent) { return read_fill_element(first_fill_child(parent)); }

std::optional<DmlGradientFill> parse_grad_fill(xml::Node element) {
  if (!element.is(a::gradFill)) return std::nullopt;
  DmlGradientFill gradient;
  for (const xml::Node stop : element.child(a::gsLst).children(a::gs)) {
    // A stop without a colour is left out, and one without a position sits at 0.
    if (auto color = read_first_color(stop)) {
      gradient.stops.push_back({stop.percentage("pos").value_or(0), std::move(*color)});
    }
  }
  // Keeps the promise that the stops are never empty, on which callers that take the first stop
  // rely.
  if (gradient.stops.empty()) return std::nullopt;
  if (const xml::Node path = element.child(a::path)) {
    gradient.path = path.attribute("path").value_or("circle");
    gradient.fill_to_rect = read_rect(path.child(a::fillToRect));
  }
  // Read even beside a path, so a consumer has to check `path` before it uses the angle.
  gradient.angle = element.child(a::lin).integer("ang").value_or(0);
  gradient.scaled = element.child(a::lin).is_true("scaled");
  return gradient;
}

std::optional<DmlGradientFill> find_gradient_fill(xml::Node parent) {
  return parse_grad_fill(first_fill_child(parent));
}

std::optional<DmlPatternFill> read_pattern_fill(xml::Node element) {
  if (!element.is(a::pattFill)) return std::nullopt;
  const std::string_view preset = element.attribute("prst").value_or("");
  // An unknown preset or a missing colour discards the pattern; no default colour is filled in.
  if (!contains(pattern_presets, preset)) return std::nullopt;
  Color foreground = TRY_OPTIONAL(read_first_color(element.child(a::fgClr)));
  Color background = TRY_OPTIONAL(read_first_color(element.child(a::bgClr)));
  return DmlPatternFill{preset, std::move(foreground), std::move(background)};
}

std::optional<DmlPictureFill> read_picture_fill(xml::Node element) {
  // Matches by local name because blipFill occurs in several namespaces, while its children are
  // looked up in the `a` one.
  if (element.local_name() != "blipFill") return std::nullopt;
  DmlPictureFill fill;
  const xml::Node blip = element.child(a::blip);
  for (const xml::Node effect : blip.children()) read_blip_effect(effect, fill);
  fill.embed = blip.attribute(r::embed);
  fill.link = blip.attribute(r::link);
  // A tile takes precedence over a stretch when both are present.
  if (const xml::Node tile = element.child(a::tile)) {
    fill.tile = read_tile(tile);
  } else {
    fill.stretch = read_rect(element.child(a::stretch, a::fillRect));
  }
  fill.src_rect = read_rect(element.child(a::srcRect));
  return fill;
}

std::optional<DmlPictureFill> find_picture_fill(xml::Node parent) {
  return read_picture_fill(first_fill_child(parent));
}

DmlLine read_line_element(xml::Node line) {
  return {line.integer("w"), find_fill(line), line.child(a::prstDash).attribute("val")};
}

DmlRect read_rect(xml::Node element) {
  const auto side = [&](const char* name) { return element.percentage(name).value_or(0); };
  return {side("l"), side("t"), side("r"), side("b")};
}

std::optional<StyleRef> read_style_ref(xml::Node element) {
  if (!element) return std::nullopt;
  // A reference without an idx is still a reference, with index 0; only a missing element gives
  // none.
  return StyleRef{read_first_color(element), element.integer("idx").value_or(0)};
}

}  // namespace korvelin::drawingml
