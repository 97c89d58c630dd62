/*
 * Changes the character format or letter case of a range of rich text, and inserts field runs.
 * Ranges count UTF-16 units: the runs are cut into those before, inside and after the range, the
 * middle ones are patched, and the pieces are joined in order. A case change goes first, because
 * it rewrites the text that the runs must then match. Both editing entry points end in
 * normalize_runs, called with the final text.
 */
#include "model/text/text_format.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <utility>

#include "model/text/run_list.h"
#include "support/unicode.h"
#include "support/utf.h"

namespace korvelin {
namespace {

// Must stay in ascending order, because step_font_size searches it by bisection and takes its ends
// as bounds.
constexpr auto size_ladder = std::to_array<double>(
    {8, 9, 10, 10.5, 11, 12, 14, 16, 18, 20, 24, 28, 32, 36, 40, 44, 48, 54, 60, 66, 72, 80, 88, 96});
constexpr double step_above_ladder = 10;

// What a run without a language is taken to be in.
constexpr std::string_view default_language = "en-US";

template <class T>
void apply(const Setting<T>& setting, std::optional<T>& member) {
  if (setting) member = *setting;
}

// Choosing a style for a line switches the line on.
void apply_line_style(const Setting<std::string>& setting, std::optional<std::string>& style,
                      std::optional<bool>& line) {
  apply(setting, style);
  // Removing a style leaves the line switch as it was.
  if (setting && style) line = true;
}

void apply_text_format(RunFormat& run, const RunPatch& patch, double base_size) {
  apply(patch.bold, run.bold);
  apply(patch.italic, run.italic);
  apply(patch.underline, run.underline);
  apply(patch.strike, run.strike);
  apply(patch.fill_none, run.fill_none);
  apply(patch.size, run.size);
  // Comes after the size, so a patch with both steps from the new size: 12 and grow give 14. A
  // removed size steps from `base_size`.
  if (patch.size_step) run.size = step_font_size(run.size.value_or(base_size), *patch.size_step);
  apply(patch.font, run.font);
  // A font that is set or removed directly also drops the theme reference, which would otherwise
  // still stand beside it.
  if (patch.font) {
    run.font_theme.reset();
    run.font_script.code.reset();
  }
  apply(patch.color, run.color);
  if (patch.color) run.color_theme.reset();
  apply(patch.baseline, run.baseline);
  apply(patch.highlight, run.highlight);
  apply(patch.spacing, run.spacing);
  apply(patch.color_alpha, run.color_alpha);
  apply(patch.cap, run.cap);
  // What a request sets is the run's own, even where its level gives the same.
  if (patch.bold) run.given.bold = false;
  if (patch.italic) run.given.italic = false;
  if (patch.cap) run.given.cap = false;
  apply(patch.link, run.link);
  apply(patch.lang, run.lang);
  // The default language is stored as no language, so both spellings leave equal runs.
  if (patch.lang && run.lang == default_language) run.lang.reset();
  // Runs after the plain switches, so a chosen style wins over a patch that also turns the line
  // off.
  apply_line_style(patch.underline_style, run.underline_style, run.underline);
  apply_line_style(patch.strike_style, run.strike_style, run.strike);
  drop_default_line_styles(run);
  // Letters have one fill. Those that are given none keep no colour, which no file could hold beside it, and a colour
  // or an opacity that they are given paints them again.
  if (patch.fill_none && run.fill_none == true) {
    // Reached before the colour branch, so a patch with both a colour and no fill ends without the
    // colour.
    run.color.reset();
    run.color_theme.reset();
    run.color_alpha.reset();
  } else if ((patch.color && run.color) || (patch.color_alpha && run.color_alpha)) {
    run.fill_none.reset();
  }
}

void append(std::vector<TextRun>& runs, std::vector<TextRun> more) {
  std::ranges::move(more, std::back_inserter(runs));
}

// An empty text keeps its format in one empty run, for whatever is typed into it.
std::vector<TextRun> format_run_range(const RichText& rich, TextRange range, const RunPatch& patch, double base_size) {
  auto runs = runs_or_plain_run(rich);
  if (rich.text.empty()) apply_text_format(runs.front(), patch, base_size);
  if (range.start == range.end) return runs;

  // In a text of 10 units, the range 3 to 5 gives the cuts 0 to 3, 3 to 5 and 5 to 10.
  auto formatted = runs_for_unit_range(runs, {0, range.start});
  for (auto& run : runs_for_unit_range(runs, range)) {
    apply_text_format(run, patch, base_size);
    formatted.push_back(std::move(run));
  }
  append(formatted, runs_for_unit_range(runs, {range.end, utf16_length(rich.text)}));
  return formatted;
}

bool ends_sentence(char32_t c) { return c == '\n' || c == '!' || c == '.' || c == '?'; }

// What the next character would open. A space or quote after a full stop keeps the sentence
// waiting, while a letter or digit uses it up.
struct CasePosition {
  bool starts_sentence = true;
  bool starts_word = true;
};

bool wants_upper(LetterCase letter_case, CasePosition position, bool is_upper) {
  switch (letter_case) {
    case LetterCase::sentence:
      return position.starts_sentence;
    case LetterCase::title:
      return position.starts_word;
    case LetterCase::toggle:
      return !is_upper;
    case LetterCase::upper:
      return true;
    case LetterCase::lower:
      break;
  }
  return false;
}

}  // namespace

bool is_blank(char32_t c) { return is_white_space(c) || c == U'\uFEFF'; }

double step_font_size(double size, SizeStep step) {
  // Used only from the top of the ladder upwards. Size 100 is 0.4 steps above 96, so it grows to
  // 106 and shrinks to 96.
  const double steps_above = (size - size_ladder.back()) / step_above_ladder;
  const auto above_ladder = [](double steps) { return size_ladder.back() + step_above_ladder * steps; };
  if (step == SizeStep::grow) {
    // The first entry strictly above the size: 12 gives 14, and 5 gives 8. The test ensures that
    // there is one.
    if (size < size_ladder.back()) return *std::ranges::upper_bound(size_ladder, size);
    return std::min(above_ladder(std::floor(steps_above) + 1), largest_font_size);
  }
  if (size > size_ladder.back()) return above_ladder(std::ceil(steps_above) - 1);
  // The entry before the first one not below the size: both 13 and 14 give 12.
  if (size > size_ladder.front()) return *std::prev(std::ranges::lower_bound(size_ladder, size));
  // At the foot of the ladder and below it, sizes fall to the next whole number: 8 and 7.5 both
  // give 7.
  return std::max(std::ceil(size) - 1, smallest_font_size);
}

std::string change_case_in_range(std::string_view text, TextRange range, LetterCase letter_case) {
  std::string changed;
  CasePosition position;
  std::uint64_t unit = 0;
  for (const char32_t c : to_utf32(text)) {
    const auto lower = full_lowercase(c);
    const auto upper = full_uppercase(c);
    const bool cased = lower != upper;
    char32_t written = c;
    // Characters outside the range are copied, but still move `position` and `unit` on.
    if (cased && unit >= range.start && unit < range.end) {
      const auto& wanted = wants_upper(letter_case, position, upper == std::u32string_view(&c, 1)) ? upper : lower;
      if (wanted.size() == 1 && utf16_length(wanted.front()) == utf16_length(c)) written = wanted.front();
    }
    append_utf8(changed, written);
    unit += utf16_length(c);
    // A letter after a number, as in "1st", does not begin the sentence.
    position = {ends_sentence(c) || (position.starts_sentence && !cased && !is_numeric(c)), is_blank(c)};
  }
  return changed;
}

void format_text_range(RichText& rich, TextRange range, const TextFormat& format, double base_size) {
  if (format.letter_case) {
    rich.text = change_case_in_range(rich.text, range, *format.letter_case);
    retext_runs(rich.runs, rich.text);
  }
  if (format.runs != RunPatch{}) rich.runs = format_run_range(rich, range, format.runs, base_size);
  rich.runs = normalize_runs(rich.text, std::move(rich.runs));
}

void insert_field_run(RichText& rich, std::uint64_t position, std::string_view shown, std::string field) {
  const auto old_runs = runs_or_plain_run(rich);
  auto runs = runs_for_unit_range(old_runs, {0, position});
  // At position 0 no run comes before, so the first run lends its format.
  TextRun field_run{(runs.empty() ? old_runs.front() : runs.back()).format(), std::string(shown)};
  field_run.field = std::move(field);
  runs.push_back(std::move(field_run));
  append(runs, runs_for_unit_range(old_runs, {position, utf16_length(rich.text)}));
  // The text grows only after the tail was cut by its old length. A position without an offset
  // appends.
  rich.text.insert(utf8_offset(rich.text, position).value_or(rich.text.size()), shown);
  rich.runs = normalize_runs(rich.text, std::move(runs));
}

}  // namespace korvelin
