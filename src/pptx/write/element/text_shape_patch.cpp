#include <algorithm>
#include <tuple>

#include "model/inheritance.h"
#include "pptx/read/shapes/nodes.h"
#include "pptx/write/element/figure_patch.h"
#include "pptx/write/element/kind_patches.h"
#include "pptx/write/text/run_template.h"
#include "pptx/write/text/text_body.h"
#include "theme/placeholder_look.h"

namespace korvelin::pptx {
namespace {

// Text that showed the file's text colour shows what that colour is under the saved theme, which need not be the colour
// that the text keeps, such as a new theme's look for free text.
bool leaves_page_text_color(const ElementSite& site, const TextStyle& source, const TextStyle& style) {
  return source.plain_color.holds && !style.color_theme && page_text_color(site.slide) != style.color;
}

// A solid colour that the style has taken, such as the first stop of a gradient that is gone again, and that the text
// would not inherit from the layout, the master and the theme when it is a placeholder. A text box states every new
// colour but one that follows a theme reference by itself, since what it inherits from the file need not be the look
// that the model gives free text, and for the same reason a colour that it kept where it showed the file's text colour.
bool states_style_color(const ElementSite& site, const TextStyle& source, const TextElement& model) {
  const TextStyle& style = model.style;
  if (style.gradient) return false;
  if (style.color == source.color) return !model.placeholder && leaves_page_text_color(site, source, style);
  if (!model.placeholder) return !style.color_theme;
  const ResolvedPlaceholder place = resolve_placeholder(site.slide, model);
  return style.color != theme::placeholder_color(place);
}

// Whether two colours follow one theme colour, whatever slot a mapping gives the alias that they name.
bool follow_one_color(const SharedOptional<ThemeColorRef>& first, const SharedOptional<ThemeColorRef>& second) {
  if (!first || !second || first->ops != second->ops) return false;
  return first->scheme || second->scheme ? first->scheme == second->scheme : first->slot == second->slot;
}

// Text that its file leaves to the text colour reads as tx1, where no run and no style states a colour, so a style that
// follows tx1 and shows what it gives on the page has that reference from the file by inheritance.
bool inherits_text_color(const ElementSite& site, const TextStyle& source, const TextStyle& style) {
  const SharedOptional<ThemeColorRef>& reference = style.color_theme;
  return source.plain_color.holds && !style.gradient && reference && reference->scheme == "tx1" &&
         reference->ops.empty() && page_text_color(site.slide) == style.color;
}

// Whether the file gives the text the theme colour that its style follows, and so the colour that it resolves to under
// the saved theme: the one that its source followed, which the file still names, or the text colour that it inherits.
bool file_gives_color_reference(const ElementSite& site, const TextStyle& source, const TextStyle& style) {
  return follow_one_color(source.color_theme, style.color_theme) || inherits_text_color(site, source, style);
}

// Only what the runs carry can be written: the font, the decorations, and a colour that a gradient or every run states
// or that the file gives by reference. Where every run has the colour, the style's reference shows in no character.
bool style_change_is_written(const ElementSite& site, const TextStyle& source, const TextElement& model) {
  const TextStyle& style = model.style;
  const bool runs_state_color = !model.runs.empty() && std::ranges::all_of(model.runs, [&](const TextRun& run) {
    return run.color == style.color;
  });
  const bool given =
      runs_state_color || states_style_color(site, source, model) || file_gives_color_reference(site, source, style);
  const auto unwritten = [](const TextStyle& of) { return std::tie(of.font_size, of.bold, of.italic, of.caps); };
  return unwritten(source) == unwritten(style) && (source.color_theme == style.color_theme || given) &&
         (source.color == style.color || source.gradient != style.gradient || given);
}

// A reset leaves the text the typeface that its layout and master give it, which may be the family that its runs named.
// The styles' font references tell the two apart, though their equality, true whatever they hold, does not.
bool gives_up_own_typeface(const TextStyle& source, const TextStyle& style) {
  return source.font_theme.own && !style.font_theme.own;
}

// A placeholder's style is what all its runs state or else what it inherits. When a reset or another layout has changed
// the style, the runs must stop stating the old one. A theme colour that they state follows a new theme by itself.
// Where the file finds no slot for the placeholder, it inherits only what a text of no slot does, and its runs state
// the rest of what it shows.
WriteResult<ReleasedStyle> released_style(const ElementSite& site, const TextElement& from, const TextElement& model) {
  const TextStyle& source = from.style;
  if (!model.placeholder) return ReleasedStyle{.stated_color = states_style_color(site, source, model)};
  const std::optional<TextStyle> slotless = TRY(finds_no_slot(site, from, model))
                                                ? std::optional(slotless_text_look(site.slide, *model.placeholder))
                                                : std::nullopt;
  const xml::Node first_run = site.node.child(p::txBody).find(a::r).child(a::rPr);
  const double size = model.style.font_size;
  const auto emphasis = [](const TextStyle& of) { return std::tie(of.bold, of.italic, of.caps); };
  const ResolvedPlaceholder place = resolve_placeholder(site.slide, model);
  const bool anew = inherits_anew(site, from, model) || (slotless && !alike(model.style, source));
  const TextStyle look = slotless ? *slotless : anew ? theme::placeholder_text_look(place) : TextStyle();
  const bool states_color =
      slotless ? anew && model.style.color != look.color : states_style_color(site, source, model);
  const double inherited_size = slotless ? look.font_size : place.font_size();
  // The style's size is that of the first level; text at other levels inherits a size of its own, unless the file finds
  // no slot for it, where every level inherits the size of a text of no slot, or its layout has no slot of its kind,
  // where it kept the size that it showed at every level.
  const bool first_level_only =
      std::ranges::all_of(model.paragraphs, [](const ParagraphFormat& paragraph) { return paragraph.level == 0; });
  const bool one_size = slotless || first_level_only || !place.on_layout;
  const bool inherits_color =
      !model.style.gradient && model.style.color == (slotless ? look.color : theme::placeholder_color(place));
  // A size or a colour that the model holds as inherited, where the source held it as the text's own or its runs are
  // written anew, is what no run states: the first run's must not reach them, whatever value it is.
  const bool rewritten = !alike<RichText>(from, model) || source.gradient != model.style.gradient;
  const auto given_up = [&](bool was_own, bool is_own) { return !is_own && (was_own || rewritten); };
  const bool gives_up_size = size == inherited_size && given_up(source.own.size, model.style.own.size);
  const bool gives_up_color = inherits_color && given_up(source.own.color || source.gradient, model.style.own.color);
  const bool colored = first_run.child(a::solidFill) || first_run.child(a::gradFill);
  return ReleasedStyle{
      .size = first_run.attribute("sz") && ((size != source.font_size && size == inherited_size) || gives_up_size),
      .color = colored && !states_color &&
               ((model.style.color != source.color && !follow_one_color(source.color_theme, model.style.color_theme)) ||
                gives_up_color),
      .stated_color = states_color,
      .emphasis = anew && emphasis(source) != emphasis(model.style),
      .font = anew && model.style.font_family != look.font_family,
      .own_font = gives_up_own_typeface(source, model.style),
      .stated_size = anew && one_size && size != look.font_size,
      .inherits_size = size == inherited_size,
      .inherits_color = inherits_color,
      .pinned = anew ? emphasis_to_pin(model.style, look) : PinnedEmphasis()};
}

// Another layout may give the placeholder another slot, which its mark must name for it to inherit from there, or give
// its index to a placeholder of another kind only, which its mark must then not name.
WriteResult<> patch_placeholder_mark(const ElementSite& site, const TextElement& source, const TextElement& model) {
  const xml::Node mark = find_placeholder_mark(site.node);
  if (source.placeholder == model.placeholder && source.placeholder_idx == model.placeholder_idx &&
      !TRY(site.slide.layout.drops_index(mark))) {
    return {};
  }
  if (!model.placeholder || !mark) {
    site.record_loss(LossKind::placeholder);
    return {};
  }
  site.editor.replace(mark, TRY(site.slide.layout.placeholder_mark(slot_of(model, any_placeholder_idx))));
  return {};
}

// The colour of a placeholder's font reference comes before what its layout gives. A style colour that no longer
// follows it, be it now the layout's, must not meet it again in the file.
void release_font_reference_color(const ElementSite& site, const TextStyle& source, const TextElement& model) {
  const TextStyle& style = model.style;
  if (!model.placeholder || style.color == source.color || follow_one_color(style.color_theme, source.color_theme)) {
    return;
  }
  for (const xml::Node color : site.node.child(p::style, a::fontRef).children()) site.editor.remove(color);
}

std::optional<std::string> placeholder_font(const ElementSite& site, const TextElement& model) {
  if (!model.placeholder) return std::nullopt;
  return theme::placeholder_font(resolve_placeholder(site.slide, model));
}

// A placeholder in the colour of its look, which its file gives by a theme colour: a run that states only a
// transparency states it on that colour, by its reference, so that it follows a later theme as the look does.
std::optional<ThemeColorRef> look_theme(const ElementSite& site, const TextElement& model) {
  if (!model.placeholder || model.style.color_theme || model.style.gradient) return std::nullopt;
  const ResolvedPlaceholder place = resolve_placeholder(site.slide, model);
  if (model.style.color != theme::placeholder_color(place)) return std::nullopt;
  return theme::look_color_reference(place);
}

}  // namespace

WriteResult<> patch_shape(const ElementSite& site, const InheritedRuns& inherited, const Element& source,
                          const Element& model) {
  patch_geometry(site, source, model);
  TRY(patch_fill(site, source, model));
  patch_outline(site, source, model);
  patch_effects(site, source, model);
  const ShapeElement &from = *source.as<ShapeElement>(), &to = *model.as<ShapeElement>();
  write_text_body(site,
                  {.source = from, .model = to, .inherited = inherited, .body = shape_body_patch(site, from, to)});
  return {};
}

WriteResult<> patch_text_element(const ElementSite& site, const InheritedRuns& inherited, const Element& source,
                                 const Element& model) {
  const TextElement &from = *source.as<TextElement>(), &to = *model.as<TextElement>();
  TRY(patch_placeholder_mark(site, from, to));
  release_font_reference_color(site, from.style, to);
  BodyPatch body = TRY(text_body_patch(site, from, to));
  // What the paragraphs inherited under the layout and master that the source was read with, they may not under others.
  const bool inherits_anew = site.slide.inherits_anew && to.placeholder;
  const std::span<const RunFormat> paragraphs = inherits_anew ? std::span<const RunFormat>() : inherited.paragraphs;
  write_text_body(site, {.source = from,
                         .model = to,
                         .formats_paragraphs = true,
                         .source_style = &from.style,
                         .style = &to.style,
                         .released = TRY(released_style(site, from, to)),
                         .placeholder_font = placeholder_font(site, to),
                         .look_theme = look_theme(site, to),
                         .inherited = {.paragraphs = paragraphs},
                         .body = std::move(body)});
  if (!to.placeholder && !style_change_is_written(site, from.style, to)) site.record_loss(LossKind::text_style);
  patch_geometry(site, source, model);
  TRY(patch_fill(site, source, model));
  patch_outline(site, source, model);
  patch_effects(site, source, model);
  return {};
}

}  // namespace korvelin::pptx
