#include "pptx/write/text/run_lists.h"

#include <algorithm>

#include "model/text/run_list.h"
#include "pptx/read/presentation.h"
#include "support/hash.h"

namespace korvelin::pptx {
namespace {

// `unset` is what the model shows for a run that sets nothing.
template <class T>
void make_relative(std::optional<T>& value, const std::optional<T>& inherited, T unset, T off) {
  value = value.value_or(unset);
  if (value == inherited.value_or(off)) value.reset();
}

void make_relative(RunFormat& run, const RunFormat& paragraph, const TextStyle* style) {
  const auto inherits = [&](bool in_paragraph, std::optional<bool> TextStyle::* flag) {
    return in_paragraph && style && style->*flag == true;
  };
  const TextCap cap = paragraph.cap.value_or(TextCap::none);
  make_relative(run.bold, paragraph.bold, inherits(paragraph.bold == true, &TextStyle::bold), false);
  make_relative(run.italic, paragraph.italic, inherits(paragraph.italic == true, &TextStyle::italic), false);
  make_relative(run.cap, paragraph.cap, inherits(true, &TextStyle::caps) ? cap : TextCap::none, TextCap::none);
  if (run.underline_style == paragraph.underline_style) make_relative(run.underline, paragraph.underline, false, false);
}

// A paragraph at another level may not inherit the emphasis of the one it was read as, such as a bold first level, so a
// run that states none of its own is written with that of the element's look, which the model shows on it.
void pin_style(RunFormat& run, const TextStyle* style) {
  if (!style) return;
  if (!run.bold && style->bold == true) run.bold = true;
  if (!run.italic && style->italic == true) run.italic = true;
  if (!run.cap && style->caps == true) run.cap = TextCap::all;
}

// The runs are cut after each line feed, since every paragraph may inherit something else.
std::vector<TextRun> relative_to_paragraphs(const RichText& rich, std::span<const RunFormat> paragraphs,
                                            const TextStyle* style, std::span<const std::size_t> paragraph_of_line) {
  std::vector<TextRun> pieces = runs_cut_at_line_feeds(rich);
  std::size_t line = 0;
  for (TextRun& piece : pieces) {
    const std::size_t paragraph = line < paragraph_of_line.size() ? paragraph_of_line[line] : paragraphs.size();
    // Of a paragraph that no source paragraph stands for, nothing tells what it inherits: what the run states stays,
    // and one that moved keeps the emphasis that it shows.
    if (paragraph < paragraphs.size()) make_relative(piece, paragraphs[paragraph], style);
    if (paragraph == moved_paragraph) pin_style(piece, style);
    if (piece.text.ends_with('\n')) ++line;
  }
  return pieces;
}

void make_relative_to_base(RunFormat& run, const RunFormat& base) {
  // A colour is the text's only where it follows the same theme colour too: one that names another, as the page colour
  // of a dark theme may equal the old text colour, takes another value than the text's under another theme.
  if (base.color && run.color == base.color && run.color_alpha == base.color_alpha &&
      run.color_theme == base.color_theme) {
    run.color.reset();
    run.color_alpha.reset();
  }
  // A font that the run names is its own even where the theme's font that the shape refers to has that name now.
  if (run.font == base.font && run.font_theme == base.font_theme) {
    run.font.reset();
    run.font_script.code.reset();
    run.font_theme.reset();
  }
}

}  // namespace

PinnedEmphasis emphasis_to_pin(const TextStyle& style, const TextStyle& inherited) {
  return {.bold = style.bold == true && inherited.bold != true,
          .italic = style.italic == true && inherited.italic != true,
          .caps = style.caps == true && inherited.caps != true};
}

void pin_emphasis(std::vector<TextRun>& runs, std::string_view text, PinnedEmphasis pinned) {
  if (!pinned.any()) return;
  if (runs.empty() && !text.empty()) runs.push_back(TextRun{{}, std::string(text)});
  for (TextRun& run : runs) {
    if (pinned.bold && !run.bold) run.bold = true;
    if (pinned.italic && !run.italic) run.italic = true;
    if (pinned.caps && !run.cap) run.cap = TextCap::all;
  }
}

InheritedRuns inherited_runs(const InheritedFormats& inherited, std::string_view element_id) {
  const std::vector<RunFormat>* paragraphs = find_value(inherited.paragraph_runs, element_id);
  return {paragraphs ? std::span(*paragraphs) : std::span<const RunFormat>(),
          find_value(inherited.base_runs, element_id)};
}

std::vector<TextRun> runs_for_writing(const RichText& rich, const InheritedRuns& inherited, const TextStyle* style,
                                      std::span<const std::size_t> paragraph_of_line) {
  if (inherited.paragraphs.empty() && !inherited.base) return rich.runs;
  std::vector<TextRun> runs = inherited.paragraphs.empty()
                                  ? rich.runs
                                  : relative_to_paragraphs(rich, inherited.paragraphs, style, paragraph_of_line);
  if (inherited.base) {
    for (TextRun& run : runs) make_relative_to_base(run, *inherited.base);
  }
  return normalize_runs(rich.text, std::move(runs));
}

}  // namespace korvelin::pptx
