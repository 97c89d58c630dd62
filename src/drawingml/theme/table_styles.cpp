/*
 * Reads the table styles of a part into the model and records, for each style and region, what
 * could not be represented. The style elements are collected first, through any alternate content,
 * and then read one by one. Each style gets a loss report of its own, with the region's name as
 * the location, and the report is then sorted into the style's losses by region. When a table uses
 * a style, those losses are filtered down to the regions that the table shows.
 */
#include "drawingml/theme/table_styles.h"

#include <algorithm>
#include <set>
#include <utility>

#include "drawingml/effects.h"
#include "drawingml/lines.h"
#include "drawingml/theme/style_refs.h"
#include "support/guid.h"
#include "support/text.h"

namespace korvelin::drawingml {
namespace {

constexpr std::string_view whole_table = "wholeTbl";
constexpr LossKind unmodelled = LossKind::table_style;

// Looks for the region paired with true, so a region that is switched off and an unknown name both
// give false. A corner cell needs both of its flags: "nwCell" shows when the first row and the
// first column are on.
bool is_shown(std::string_view region, const TableElement& table) {
  const std::pair<std::string_view, bool> conditions[] = {
      {whole_table, true},
      {"band1H", table.band_row},
      {"band2H", table.band_row},
      {"band1V", table.band_col},
      {"band2V", table.band_col},
      {"firstRow", table.first_row},
      {"lastRow", table.last_row},
      {"firstCol", table.first_col},
      {"lastCol", table.last_col},
      {"nwCell", table.first_row && table.first_col},
      {"neCell", table.first_row && table.last_col},
      {"swCell", table.last_row && table.first_col},
      {"seCell", table.last_row && table.last_col},
  };
  return contains(conditions, std::pair(region, true));
}

// The prefixes are resolved through the bindings in scope at the choice, since a document may bind
// any prefix to these namespaces. An unbound prefix rules the choice out.
bool needs_only_core_namespaces(xml::Node choice) {
  const auto required = choice.attribute("Requires");
  if (!required) return false;
  const std::vector<xml::Binding> bindings = choice.bindings();
  return std::ranges::all_of(split_white_space(*required), [&](std::string_view prefix) {
    const xml::Binding* binding = find_row(bindings, &xml::Binding::prefix, prefix);
    return binding && contains(std::array{xml::Ns::a, xml::Ns::p, xml::Ns::r}, xml::namespace_of(binding->uri));
  });
}

void collect_style_elements(xml::Node parent, std::vector<xml::Node>& styles) {
  for (const xml::Node child : parent.children()) {
    if (child.is(a::tblStyle)) styles.push_back(child);
    if (!child.is(mc::AlternateContent)) continue;
    const auto choices = child.children(mc::Choice);
    const auto choice = std::ranges::find_if(choices, needs_only_core_namespaces);
    // Takes one branch, the first usable choice or else the fallback, so a style offered in
    // several branches is collected once. The recursion also covers alternate content nested in a
    // branch.
    collect_style_elements(choice != choices.end() ? *choice : child.child(mc::Fallback), styles);
  }
}

// The value, or none after reporting why there is none.
template <class T>
std::optional<T> or_report(const Context& context, Result<T, LossCode> result) {
  if (result) return std::move(*result);
  context.approximate(result.error());
  return std::nullopt;
}

// A theme reference takes precedence over an own fill here. None means that no fill was stated or
// that it could not be read; an explicit empty fill gives a StyleFill without a colour.
std::optional<StyleFill> read_style_fill(const Context& context, xml::Node parent,
                                         SharedOptional<ThemeStyleRef>& style) {
  const auto reference = read_style_ref(parent.child(a::fillRef));
  if (!reference && !parent.child(a::fill)) return std::nullopt;
  std::optional<FillColor> own = reference ? std::nullopt : find_fill(parent.child(a::fill));
  if (!reference && !own) {
    context.approximate(unmodelled);
    return std::nullopt;
  }
  style = lent_style(context, reference);
  // The alpha is taken out before the colour is resolved and is stored beside it, so the own
  // colour must not be resolved earlier.
  const auto alpha = own ? own->color.take_alpha() : std::nullopt;
  // A failure is reported and ends the function, but `style` has been set by then and keeps the
  // reference.
  StyleFill fill{TRY_OPTIONAL(or_report(context, resolve_fill_color(context, own, reference))), alpha};
  fill.color_theme = context.theme_ref(style_fill_color(*context.theme, own, reference), fill.color);
  return fill;
}

// One side of a cell before it is spread over the separate line, theme and style members of
// StyleBorders.
struct Border {
  ShapeLine line;
  std::optional<ThemeColorRef> theme;
  std::optional<ThemeStyleRef> style;
};

Result<Border, LossCode> read_border(const Context& context, xml::Node side) {
  if (const auto reference = read_style_ref(side.child(a::lnRef))) {
    // Index 0 selects no line style, and the empty one used instead gives a line without colour,
    // with the default width and a solid dash.
    const ResolvedLineStyle style = TRY(resolve_line_ref(context, *reference)).value_or(ResolvedLineStyle{});
    const auto dash = from_name<LineDash>(style.dash.value_or("solid")).value_or(LineDash::solid);
    return Border{{style.color, line_width_or_default(style.width), dash},
                  context.theme_ref(line_style_color(*context.theme, *reference), style.color),
                  lent_style(context, reference)};
  }
  if (!line_is_modelled(side.child(a::ln))) return fail(LossCode(unmodelled));
  const DmlLine line = read_line_element(side.child(a::ln));
  const auto color = TRY(resolve_fill_color(context, line.fill, std::nullopt));
  return Border{{color, line_width_or_default(line.width), line_dash(line)},
                context.theme_ref(line.fill ? std::optional(line.fill->color) : std::nullopt, color),
                std::nullopt};
}

// Each side stands alone: one that fails is reported and stays unset, and the rest are still read.
// The table of sides supplies member pointers, so its three members must belong to the same side.
StyleBorders read_borders(const Context& context, xml::Node element) {
  StyleBorders borders;
  for (const xml::Node side : element.children()) {
    const auto known = std::ranges::find(style_border_sides, side.local_name(), &StyleBorderSide::name);
    if (known == style_border_sides.end()) {
      context.approximate(unmodelled);
    } else if (auto border = or_report(context, read_border(context, side))) {
      borders.*known->line = std::move(border->line);
      borders.*known->theme = std::move(border->theme);
      borders.*known->style = std::move(border->style);
    }
  }
  return borders;
}

TableStylePart read_region(const Context& context, xml::Node element) {
  TableStylePart part;
  const xml::Node text = element.child(a::tcTxStyle);
  const auto is_on = [](std::string_view value) { return value == "on"; };
  // An absent attribute stays unset, which differs from a stated value other than "on", read as
  // false.
  part.bold = text.attribute("b").transform(is_on);
  part.italic = text.attribute("i").transform(is_on);
  auto ink = read_first_color(text);
  // A colour directly in the text style wins over the one inside its font reference.
  if (!ink) ink = read_first_color(text.child(a::fontRef));
  if (ink) part.ink = or_report(context, context.resolve(*ink));
  part.ink_theme = context.theme_ref(ink, part.ink);

  const xml::Node cell = element.child(a::tcStyle);
  part.borders = read_borders(context, cell.child(a::tcBdr));
  part.fill = read_style_fill(context, cell, part.fill_style);
  // The font and the 3D cell properties are reported as lost, but the rest of the region is kept.
  if (text.child(a::font) || cell.child(a::cell3D)) context.approximate(unmodelled);
  return part;
}

// A gradient that the background takes from the theme's fill styles keeps the reference, which another theme's style of
// that number replaces.
void read_background_fill(const Context& context, xml::Node background, TableStyle& style) {
  // Gradients are tried first, because read_style_fill handles single colours. An own gradient
  // wins over the reference. When neither gives a gradient, the single colour path runs with the
  // direct slot resolver, as the regions do later.
  const auto own = find_gradient_fill(background.child(a::fill));
  const auto reference = read_style_ref(background.child(a::fillRef));
  const auto source = own ? own : style_gradient(*context.theme, reference.value_or(StyleRef{}));
  if (!source) {
    style.background =
        read_style_fill(context.with_resolver(resolve_color_direct_slot), background, style.background_style);
  } else if (const auto gradient = read_gradient_fill(context, *source, own ? "fill" : "fill-style", {})) {
    // The gradient is still stored with its path; the report just marks it as approximate.
    if (gradient->path) context.approximate({LossKind::gradient_path_family, "fill"});
    style.background_gradient = ShapeGradient(*gradient);
    if (!own) style.background_style = lent_style(context, reference);
  }
}

void read_background_effects(const Context& context, xml::Node background, TableStyle& style) {
  const auto chosen = read_style_ref(background.child(a::effectRef));
  const StyleRef reference = chosen.value_or(StyleRef{});
  // An index above 0 selects from the theme, and otherwise the background's own effects are read.
  // A selected style that the theme lacks is reported, as are 3D properties.
  const bool is_referenced = reference.idx > 0;
  const xml::Node effects = is_referenced ? effect_style(*context.theme, reference) : background.child(a::effect);
  if ((is_referenced && !effects) || has_3d_properties(effects)) context.approximate(LossKind::table_background_effect);
  style.background_effects = read_effects(context, effects, EffectSource::style, reference.color, {});
  if (is_referenced) style.background_effects_style = lent_style(context, chosen);
}

// The context is a copy, so the changes to its report, location and resolver end with this style.
// The caller must have checked that both attributes exist, as they are dereferenced here.
void read_style(Context context, xml::Node element, TableStyles& into) {
  LossReport report;
  context.report = &report;
  TableStyle& style = into.styles.emplace_back();
  style.id = *element.attribute("styleId");
  style.name = *element.attribute("styleName");

  // Background losses are filed under the whole table, a region that is_shown accepts for every
  // table.
  context.location = whole_table;
  read_background_fill(context, element.child(a::tblBg), style);
  read_background_effects(context, element.child(a::tblBg), style);
  // Set after the background has been read, so gradients and effects there use the caller's
  // resolver while the regions use this one.
  context.resolver = resolve_color_direct_slot;
  for (const auto& [name, part] : table_regions) {
    context.location = name;
    if (const xml::Node region = element.child({xml::Ns::a, name})) style.parts.*part = read_region(context, region);
  }
  TableStyles::RegionLosses losses;
  for (LossRecord& loss : report.approximated) losses[loss.location].insert(std::move(loss.kind));
  // If two styles have the same id, both stay in the list, but the losses of the later one replace
  // those of the earlier.
  into.losses.insert_or_assign(style.id, std::move(losses));
}

}  // namespace

std::vector<std::string> TableStyles::applicable_losses(std::string_view id, const TableElement& table) const {
  const auto found = losses.find(id);
  if (found == losses.end()) return {};
  // The set merges losses that several regions share and sorts the result. A loss found in both
  // "wholeTbl" and "firstRow" is returned once, and one found just in "lastRow" appears when the
  // table shows its last row.
  std::set<std::string> kinds;
  for (const auto& [region, lost] : found->second) {
    if (is_shown(region, table)) kinds.insert(lost.begin(), lost.end());
  }
  return {kinds.begin(), kinds.end()};
}

TableStyles read_table_styles(xml::Node root, const Context& context) {
  std::vector<xml::Node> elements;
  collect_style_elements(root, elements);
  TableStyles styles;
  for (const xml::Node element : elements) {
    const auto id = element.attribute("styleId");
    // This check is what read_style relies on. An element that fails it is recorded as dropped in
    // the caller's report, and the remaining styles are still read.
    if (is_braced_guid(id.value_or("")) && element.attribute("styleName")) {
      read_style(context, element, styles);
    } else {
      context.report->push_dropped_record(context.location, LossKind::table_style_without_id, id.value_or(""));
    }
  }
  return styles;
}

}  // namespace korvelin::drawingml
