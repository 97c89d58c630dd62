#include "pptx/read/text/text_style.h"

#include <algorithm>
#include <vector>

#include "drawingml/effects.h"
#include "drawingml/fills.h"
#include "drawingml/lines.h"
#include "model/inheritance.h"
#include "pptx/vocabulary/text_layout.h"
#include "theme/fonts.h"
#include "xml/names.h"

namespace korvelin::pptx {
namespace {

using drawingml::Color;
using drawingml::DmlRunProperties;

std::string default_text_color(const PartContext& context) {
  return context.evaluate(Color::scheme("tx1")).value_or(context.theme->colors.dk1);
}

// Where `stated` is given, it is also told how the file states the colour, from the same resolution.
void set_color(const PartContext& context, Color color, std::string_view name, TextStyle& style, StatedColor* stated) {
  color.take_alpha();
  auto resolved = context.evaluate(color);
  const bool resolves = resolved.has_value();
  if (!resolves) context.approximate(resolved.error(), name);
  style.color = resolves ? std::move(*resolved) : default_text_color(context);
  // Plain text follows the theme's dark colour without being told to.
  const bool is_plain_text = color == Color::scheme("tx1") && context.color_map->map_slot("tx1") == "dk1";
  std::optional<ThemeColorRef> reference;
  if (!is_plain_text || (stated && resolves)) reference = context.theme_ref(std::move(color), style.color);
  if (stated) *stated = {.holds = true, .theme = resolves ? reference : std::nullopt};
  if (!is_plain_text) style.color_theme = std::move(reference);
  style.plain_color.holds = is_plain_text && resolves;
}

// A dash that the file format does not name is shown as solid, as on the outline of a shape.
ShapeLine to_outline(const PartContext& context, drawingml::DmlLine line, std::string_view name) {
  ShapeLine outline{.width = drawingml::line_width_or_default(line.width)};
  if (const auto dash = line.dash.and_then(from_name<LineDash>)) {
    outline.dash = *dash;
  } else if (line.dash) {
    context.approximate(LossKind::outline_dash, name);
  }
  if (line.fill && line.fill->kind == drawingml::FillKind::color) {
    line.fill->color.take_alpha();
    outline.color = context.evaluate_or_none(line.fill->color);
  }
  return outline;
}

// The font, the size and the colour. A default is no loss when the end mark of an empty text states the same. The first
// `own` sources are the text's own markup.
TextStyle text_defaults(const PartContext& context, const StyleRequest& request, const DmlRunProperties& end_mark,
                        std::size_t own, StatedColor* stated = nullptr) {
  TextStyle style;
  const auto named =
      std::ranges::find_if(request.inherited, [](const DmlRunProperties* it) { return it->latin.has_value(); });
  const std::string_view latin = named != request.inherited.end() ? std::string_view(*(*named)->latin)
                                 : request.is_title               ? "+mj-lt"
                                                                  : "+mn-lt";
  style.font_family = context.resolve_font(latin);
  style.font_theme.slot = from_stored_name<ThemeFontSlot>(latin);
  if (const auto code = theme::theme_font_code(latin); code && code->script != FontScript::latin)
    style.font_theme.script_code = code;
  style.font_theme.own = !style.font_theme.slot && !style.font_theme.script_code &&
                         static_cast<std::size_t>(named - request.inherited.begin()) < own;

  // The last source is what the text inherits; those before it are its own markup.
  const auto is_own = [&](StyleSources::iterator source) {
    return source != request.inherited.end() && source + 1 != request.inherited.end();
  };
  const auto sized =
      std::ranges::find_if(request.inherited, [](const DmlRunProperties* it) { return it->size.has_value(); });
  const std::optional<double> size = sized != request.inherited.end() ? (*sized)->size : std::nullopt;
  style.font_size = size.value_or(default_font_size);
  style.own.size = is_own(sized);
  if (!size && request.reports_defaults && end_mark.size != default_font_size)
    context.approximate(LossKind::text_size_default, request.name);

  const auto colored =
      std::ranges::find_if(request.inherited, [](const DmlRunProperties* it) { return it->color.has_value(); });
  if (colored != request.inherited.end()) {
    set_color(context, *(*colored)->color, request.name, style, stated);
    style.style_font_color.holds = *colored == request.font_reference;
    style.own.color = is_own(colored);
    return style;
  }
  style.color = default_text_color(context);
  style.plain_color.holds = true;
  if (request.reports_defaults && !(end_mark.color && context.evaluate_or_none(*end_mark.color) == style.color)) {
    context.approximate(LossKind::text_color_default, request.name);
  }
  return style;
}

// How many of the sources, from the first, are the text's own markup.
std::size_t own_sources(const StyleRequest& request, std::size_t first_runs) {
  return request.inherits_typefaces ? first_runs : request.inherited.size();
}

TextStyle unreported_defaults(const PartContext& context, const StyleRequest& request, StatedColor* stated = nullptr) {
  LossReport ignored;
  return text_defaults(context.reporting_to(ignored), request, {}, own_sources(request, 0), stated);
}

// The model has one set of effects and one gradient for the whole text: those of the first run. A gradient gives the
// text the colour of its first stop as its own, as a request that sets one does, though it may equal what the text
// inherits: a later theme or layout leaves it.
void read_first_run_look(const PartContext& context, const RunSummary& runs, std::string_view name, TextStyle& style) {
  const auto markup_differs = [&](xml::Name child) {
    return runs.differ_in([child](const RunSummary::Run& run) { return run.properties.child(child).source(); });
  };
  const xml::Node first = look_properties(runs.text_body());
  if (markup_differs(a::effectLst)) context.approximate(LossKind::text_effects_run, name);
  style.effects = drawingml::read_effects(context, first, drawingml::EffectSource::own, std::nullopt, name);

  if (markup_differs(a::gradFill)) context.approximate(LossKind::text_gradient_run, name);
  if (const auto gradient = drawingml::parse_grad_fill(first.child(a::gradFill))) {
    style.gradient = drawingml::read_gradient_fill(context, *gradient, "text", name);
  }
  if (style.gradient) {
    style.color = style.gradient->stops.front().color;
    style.plain_color.holds = false;
    style.own.color = true;
  }
}

// Whether the runs all state a colour over the one that the shape's style gives its text where nothing else does. That
// colour is what the text inherits, so the runs keep theirs as their own, as runs of several colours do: folded into
// the style, a colour that equals the placeholder's would pass for inherited and give way to a new theme's look.
bool overrides_font_reference(const RunSummary& runs, const StyleRequest& request) {
  const DmlRunProperties* reference = request.font_reference;
  if (!reference || !reference->color || runs.runs().empty() || !runs.first().stated.color) return false;
  const auto source =
      std::ranges::find_if(request.inherited, [](const DmlRunProperties* it) { return it->color.has_value(); });
  return *source == reference && *runs.first().stated.color != *reference->color;
}

// A size or a fixed colour that all runs state, equal to what the text inherits, is still theirs: lifted into the
// style, it would pass for the inherited one there and give way to what a new theme gives the text. A theme colour
// that they name goes on following its reference in the style.
void keep_restated_values(const DmlRunProperties& first, const TextStyle& style, const TextStyle& inherited,
                          MixedRuns& mixed) {
  if (first.size && *first.size == inherited.font_size) mixed.size = true;
  const bool fixed = !style.gradient && !style.color_theme && !style.plain_color.holds;
  if (first.color && fixed && style.color == inherited.color) mixed.color = true;
}

}  // namespace

TextStyle read_text_style(const PartContext& context, const RunSummary& runs, const StyleRequest& request,
                          OwnRunValues* own) {
  std::vector sources{&runs.first().stated};
  sources.insert(sources.end(), request.inherited.begin(), request.inherited.end());
  StyleRequest with_first_run = request;
  with_first_run.inherited = sources;
  const xml::Node end_mark = runs.runs().empty() ? runs.text_body().child(a::p, a::endParaRPr) : xml::Node{};

  TextStyle style =
      text_defaults(context, with_first_run, drawingml::read_run_properties(end_mark), own_sources(with_first_run, 1));
  style.bold = first_stated(request.inherited, &DmlRunProperties::bold);
  style.italic = first_stated(request.inherited, &DmlRunProperties::italic);
  if (first_stated(request.inherited, &DmlRunProperties::cap) == "all") style.caps = true;
  std::vector look_sources = sources;
  look_sources.front() = &runs.look();
  // The last source is what the text inherits, an outline from there no markup of its own.
  const auto outlined = std::ranges::find_if(look_sources, [](const auto* it) { return it->outline.has_value(); });
  if (outlined != look_sources.end()) {
    const drawingml::DmlLine& outline = *(*outlined)->outline;
    style.outline = to_outline(context, outline, request.name);
    if (style.outline->color) style.outline_color = stated_color(context, outline.fill->color);
    style.own.outline = outlined + 1 != look_sources.end();
  }
  read_first_run_look(context, runs, request.name, style);

  MixedRuns mixed = runs.mixed();
  if (!mixed.color && !style.gradient) mixed.color = overrides_font_reference(runs, request);
  std::optional<TextStyle> inherited;
  if (const DmlRunProperties& first = runs.first().stated; first.size || first.color) {
    inherited = unreported_defaults(context, request);
    keep_restated_values(first, style, *inherited, mixed);
  }
  // Without runs, the style is all inherited.
  const bool runless = runs.runs().empty();
  if (own) {
    *own = {.size = mixed.size || runless,
            .color = !style.gradient && (mixed.color || runless),
            .field_color = !style.gradient && runless && runs.text_body().find(a::fld),
            .uncolored_run = std::ranges::any_of(runs.runs(), [](const auto& run) { return !run.stated.color; })};
  }
  // A text of fields alone whose fields name tx1 on plain text holds that colour as its own, as its runs would.
  const bool fields_alone = runless && runs.text_body().find(a::fld);
  if (fields_alone && style.plain_color.holds && runs.look().color == drawingml::Color::scheme("tx1")) {
    style.own.color = true;
  }
  if (!mixed.size && !mixed.font && !mixed.color) return style;
  if (!inherited) inherited = unreported_defaults(context, request);
  if (mixed.size) {
    style.font_size = inherited->font_size;
    style.own.size = inherited->own.size;
  }
  if (mixed.font) {
    style.font_family = std::move(inherited->font_family);
    style.font_theme = inherited->font_theme;
  }
  // A gradient gives the text its colour, whatever colours the runs state. Runs that all show the same colour keep its
  // reference, and runs of several colours show the inherited one beside their own.
  if (!mixed.color) return style;
  if (style.gradient) {
    style.color_theme.reset();
  } else {
    style.color = std::move(inherited->color);
    style.color_theme = std::move(inherited->color_theme);
    style.plain_color = inherited->plain_color;
    style.style_font_color = inherited->style_font_color;
    style.own.color = inherited->own.color;
  }
  return style;
}

StatedColor stated_color(const PartContext& context, drawingml::Color color) {
  color.take_alpha();
  const auto resolved = context.evaluate_or_none(color);
  return {.holds = true, .theme = context.theme_ref(std::move(color), resolved)};
}

std::optional<Color> file_color(const StatedColor& stated, std::string_view value) {
  if (!stated.holds) return std::nullopt;
  if (!stated.theme) return Color::from_hex(value);
  Color color = Color::scheme(stated.theme->scheme.value_or(stated.theme->slot));
  color.modifiers = stated.theme->ops;
  return color;
}

TextOutline text_outline(const PartContext& context, const drawingml::DmlLine& line) {
  TextOutline outline{.width = line.width};
  if (line.dash) outline.dash = std::string(*line.dash);
  if (line.fill && line.fill->kind == drawingml::FillKind::color) {
    Color color = line.fill->color;
    color.take_alpha();
    outline.color = context.evaluate_or_none(color);
    if (outline.color) outline.color_stated = stated_color(context, std::move(color));
  }
  return outline;
}

drawingml::DmlLine file_outline(const TextOutline& outline) {
  drawingml::DmlLine line{.width = outline.width};
  if (outline.dash) line.dash = *outline.dash;
  const auto color = outline.color ? file_color(outline.color_stated, *outline.color) : std::nullopt;
  if (color) line.fill = drawingml::FillColor{.kind = drawingml::FillKind::color, .color = *color};
  return line;
}

TextStyle inherited_text_style(const PartContext& context, StyleSources sources, StatedColor* stated) {
  return unreported_defaults(context, {.inherited = sources}, stated);
}

}  // namespace korvelin::pptx
