// The character, paragraph and frame formats of the text in shapes and text elements, and fields in that text.
#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <vector>

#include "drawingml/color/theme_reference.h"
#include "model/inheritance.h"
#include "model/lookup.h"
#include "model/paint/color_text.h"
#include "model/text/paragraph_list.h"
#include "model/text/run_list.h"
#include "operations/checks/element_spec.h"
#include "operations/checks/text_format.h"
#include "operations/content/handlers.h"
#include "operations/text_params.h"
#include "support/utf.h"
#include "theme/color_maps.h"
#include "theme/placeholder_look.h"

namespace korvelin {
namespace {

constexpr std::string_view slide_number_field = "slidenum";

// `lack` completes the sentence that begins with the element's kind.
Result<> check_has_text(const Element& element, std::string_view lack = "has no text") {
  if (element.as<TextShape>()) return {};
  if (element.as<TableElement>()) return refuse(Code::text_not_applicable, "a table keeps its text in cells");
  return refuse_kind(Code::text_not_applicable, element, lack);
}

Result<> check_shows_text(const Element& element) {
  const auto* shape = element.as<ShapeElement>();
  return shape ? check_has_area(shape->preset, Code::text_not_applicable) : Result<>{};
}

Result<std::optional<TextRange>> read_optional_range(Param range, std::string_view text) {
  if (!range.present()) return std::nullopt;
  return TRY(parse_text_range(range, text));
}

ResolvedPlaceholder place_of(const Document& document, const ElementRef& target) {
  const auto& text = *target->as<TextElement>();
  if (!text.placeholder) return ResolvedPlaceholder(document.deck());
  return {document.deck(),
          document.slide(target.slide).layout_id,
          {text.placeholder_idx.value_or(any_placeholder_idx), *text.placeholder}};
}

// None when the parameter is missing; null stands for `inherited`.
template <Named E>
Result<std::optional<E>> read_inheritable(const Params& params, std::string_view key, E inherited) {
  if (params[key].is_null()) return inherited;
  return params[key].named<E>().if_present(fmt::format("{} must be one of {} or null", key, listed(names_of<E>)));
}

// Without a range the alignment becomes the element's own, and no paragraph keeps another.
void align_text(TextElement& text, std::optional<TextRange> range, ParagraphAlign align) {
  if (!range) text.align = align;
  edit_paragraphs(text, range, [&](ParagraphFormat& format) { format.align = align; });
}

std::vector<std::uint8_t> paragraph_levels(const RichText& rich) {
  std::vector<std::uint8_t> levels;
  for (const ParagraphFormat& format : paragraph_formats_for_text(rich.text, rich.paragraphs))
    levels.push_back(format.level);
  return levels;
}

// Which emphasis a level may give the runs of its paragraphs that state none; capitals are all or small ones.
struct LevelEmphasis {
  bool bold = true;
  bool italic = true;
  bool underline = true;
  bool caps = true;
};

// A placeholder's levels are those of its layout's placeholder, its master's and the master's text styles, the first
// that states each emphasis giving it. Of a text box's levels the model holds only what the first gives bold, italic
// and capitals, which its style then shows; any other may give any emphasis.
LevelEmphasis level_emphasis(const ResolvedPlaceholder& place, const TextElement& text, std::uint8_t level) {
  if (!text.placeholder) return {.bold = level > 0, .italic = level > 0, .underline = true, .caps = level > 0};
  std::optional<bool> bold;
  std::optional<bool> italic;
  std::optional<bool> underline;
  std::optional<bool> caps;
  for (const LevelStyle* style : place.level_styles(level)) {
    if (!style) continue;
    if (!bold) bold = style->bold;
    if (!italic) italic = style->italic;
    if (!underline) underline = style->underline;
    if (!caps && style->caps) caps = *style->caps || style->small_caps;
  }
  return {bold == true, italic == true, underline == true, caps == true};
}

// Off where the level would turn it on and neither the run nor the element's style does.
void state_shown_emphasis(RunFormat& run, const TextStyle& style, LevelEmphasis given) {
  if (given.bold && !run.bold && style.bold != true) run.bold = false;
  if (given.italic && !run.italic && style.italic != true) run.italic = false;
  if (given.caps && !run.cap && style.caps != true) run.cap = TextCap::none;
  if (given.underline && !run.underline) run.underline = false;
}

// A level to which the master's text styles give a colour of its own colours a placeholder's run that states none, so
// a run that showed the text's colour states it.
void state_shown_color(RunFormat& run, const TextElement& text, const ResolvedPlaceholder& place, std::uint8_t level) {
  if (run.color || run.fill_none == true || text.style.gradient || !text.placeholder || !place.master ||
      !level_color_for(*place.master, *text.placeholder, level)) {
    return;
  }
  run.color = text.style.color;
  run.color_theme = text.style.color_theme.to_optional();
  // Named as the text colour, which it follows.
  if (!run.color_theme && text.style.plain_color.holds) run.color_theme = ThemeColorRef{.slot = "dk1", .scheme = "tx1"};
}

// Runs hold the emphasis and the colour that their paragraph's level gave them when the text was read, and a saved run
// that states none takes those of the level it is saved at. A paragraph at a new level keeps the size, font and colour
// that it showed, and so its emphasis: each of its runs states what it shows where the new level would give another.
void keep_look_of_moved_paragraphs(TextElement& text, const ResolvedPlaceholder& place,
                                   std::span<const std::uint8_t> levels_before) {
  const std::vector<std::uint8_t> levels = paragraph_levels(text);
  if (std::ranges::equal(levels, levels_before)) return;
  std::vector<TextRun> pieces = runs_cut_at_line_feeds(text);
  std::size_t paragraph = 0;
  for (TextRun& piece : pieces) {
    if (paragraph < levels.size() && levels[paragraph] != levels_before[paragraph]) {
      state_shown_emphasis(piece, text.style, level_emphasis(place, text, levels[paragraph]));
      piece.given = {};  // What the runs show is now their own, as a later layout or theme leaves it.
      state_shown_color(piece, text, place, levels[paragraph]);
    }
    if (piece.text.ends_with('\n')) ++paragraph;
  }
  text.runs = normalize_runs(text.text, std::move(pieces));
}

// A drawn shape's runs show the colour that they inherit, since it has no style to show it, and so does a run whose
// colour is taken away: the file cannot say otherwise. A reference gives the colour of the slide's theme now.
void show_inherited_color(const Deck& deck, const Slide& slide, ShapeElement& shape, TextRange range) {
  const InheritedTextColor::Given& inherited = *shape.text_color.given;
  std::optional<std::string> color = inherited.color;
  std::optional<ThemeColorRef> reference = inherited.theme;
  if (reference) {
    reference = remapped(*reference, theme::effective_color_map(deck, slide.layout_id, slide.color_map));
    color = drawingml::resolve_theme_color(*reference, theme_of(deck, slide)->colors);
    if (!color) return;
  }
  std::vector<TextRun> runs = runs_or_plain_run(shape);
  std::uint64_t start = 0;
  for (TextRun& run : runs) {
    const std::uint64_t end = start + utf16_length(run.text);
    const bool in_range = shape.text.empty() || (start < range.end && end > range.start);
    start = end;
    if (!in_range || run.color || run.fill_none == true) continue;
    run.color = color;
    run.color_theme = reference;
    if (!run.color_alpha) run.color_alpha = inherited.alpha;
  }
  shape.runs = normalize_runs(shape.text, std::move(runs));
}

Result<std::uint64_t> read_caret(Param at, std::string_view text) {
  const json::Value range = json::Object{{"start", at.value()}, {"end", at.value()}};
  const auto caret = parse_text_range(range, text);
  if (caret) return caret->start;
  if (caret.error().code == Code::index_out_of_range) {
    return refuse(Code::index_out_of_range,
                  fmt::format("at {} is past the text length {}", js_string(at), utf16_length(text)));
  }
  return refuse(Code::invalid_params, "at must be a whole position between characters");
}

}  // namespace

Result<Answer> text_format(Document& document, const Params& params) {
  const auto target = TRY(find_element(document, params));
  TRY(check_has_text(*target));
  TRY(check_shows_text(*target));
  const auto format = TRY(parse_text_format(params["format"].value()));
  const auto& text = target->as<RichText>()->text;
  const auto range = TRY(read_optional_range(params["range"], text)).value_or(TextRange{0, utf16_length(text)});
  if (const auto link = format.runs.link.value_or(std::nullopt); link && link->kind == HyperlinkKind::slide) {
    TRY(find_slide_named(document, link->target));
  }
  const auto* styled = target->as<TextElement>();
  const double base_size = styled ? styled->style.font_size : default_font_size;
  const bool clears_color = format.runs.color && !*format.runs.color;
  const Slide& slide = document.slide(target.slide);
  return edit_element(document, target, [&](Element& element) {
    format_text_range(*element.as<RichText>(), range, format, base_size);
    if (auto* text = element.as<TextElement>(); text && clears_color)
      theme::show_level_colors(document.deck(), slide, *text, range);
    if (auto* shape = element.as<ShapeElement>(); shape && clears_color && shape->text_color.given)
      show_inherited_color(document.deck(), slide, *shape, range);
  });
}

Result<Answer> paragraph_format(Document& document, const Params& params) {
  const auto target = TRY(find_element(document, params));
  TRY(check_has_text(*target));
  if (target->as<ShapeElement>()) {
    return refuse(Code::paragraph_not_modelled, "the model carries no alignment of shape text yet");
  }
  if (!has_any(params.value(), {"align", "anchor", "level", "bullet", "lineSpacing", "spaceBefore", "spaceAfter"})) {
    return refuse(Code::invalid_params, "names no paragraph property");
  }
  const auto place = place_of(document, target);
  const auto align = TRY(read_inheritable(params, "align", place.align()));
  const auto anchor = TRY(read_inheritable(params, "anchor", place.anchor()));
  const auto patch = TRY(parse_paragraph_patch(params));
  const auto range = TRY(read_optional_range(params["range"], target->as<RichText>()->text));
  return edit_element<TextElement>(document, target, [&](TextElement& text) {
    const std::vector<std::uint8_t> levels = paragraph_levels(text);
    edit_paragraphs(text, range, [&](ParagraphFormat& format) { apply_paragraph_patch(format, patch); });
    keep_look_of_moved_paragraphs(text, place, levels);
    if (align) align_text(text, range, *align);
    refit_paragraphs(text);
    text.anchor = anchor.value_or(text.anchor);
  });
}

Result<Answer> text_body_set(Document& document, const Params& params) {
  const auto slide_index = TRY(find_slide(document, params["slideId"]));
  const auto ids = TRY(read_element_ids(params["elementIds"]));
  StringSet named;
  for (const Param id : ids) {
    if (!named.emplace(*id.string()).second) return refuse(Code::invalid_params, "each element is named once");
  }
  const auto body = TRY(or_refuse(Code::invalid_params, TextBody::from_params(params["body"].value())));

  Slide slide = document.slide(slide_index);
  Elements edited;
  for (const Param id : ids) {
    const auto target = TRY(find_element(document, slide_index, id));
    TRY(check_has_text(*target, "has no text body"));
    Element element = *target;
    auto& own_body = element.as<TextShape>()->body;
    own_body = TextBody::merged_over(own_body.to_optional(), body);
    if (auto* text = element.as<TextElement>()) text->body_was_set.holds = true;
    replace_if_changed(slide.elements[target.index], std::move(element));
    edited.push_back(slide.elements[target.index]);
  }
  commit_slide(document, slide_index, std::move(slide));
  return Answer("elements", std::move(edited));
}

Result<Answer> field_insert(Document& document, const Params& params) {
  const auto target = TRY(find_element(document, params));
  if (!target->as<RichText>()) return refuse_kind(Code::text_not_applicable, *target, "takes no field");
  TRY(check_shows_text(*target));
  if (params["field"].string() != slide_number_field) {
    return refuse(Code::invalid_params, fmt::format("field must be one of {}", slide_number_field));
  }
  const auto position = TRY(read_caret(params["at"], target->as<RichText>()->text));
  return edit_element<RichText>(document, target, [&](RichText& rich) {
    insert_field_run(rich, position, std::to_string(target.slide + 1), std::string(slide_number_field));
  });
}

}  // namespace korvelin
