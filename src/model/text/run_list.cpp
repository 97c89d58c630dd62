/*
 * Cuts runs at UTF-16 positions, although their text is UTF-8, and puts them together again. A
 * text change is carried over by keeping the old runs on both sides of it and placing one run with
 * the new text between them. Normalising then drops empty runs and joins neighbours of one format,
 * so the pieces need not be tidy before that step.
 */
#include "model/text/run_list.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "support/utf.h"

namespace korvelin {
namespace {

// Takes up to `count` units off the front of the text, in whole characters.
std::string_view take_units(std::string_view& text, std::uint64_t count) {
  std::size_t size = 0;
  for (std::uint64_t taken = 0; taken < count && size < text.size();) {
    // `size` moves past the character read. One that starts before `count` is reached is taken
    // whole: a count of 1 at a surrogate pair takes both its units.
    taken += utf16_length(next_code_point(text, size));
  }
  const std::string_view front = text.substr(0, size);
  text.remove_prefix(size);
  return front;
}

std::string_view units_between(std::string_view text, std::uint64_t start, std::uint64_t end) {
  // Shortens only this function's own view, so the second call counts from `start`.
  take_units(text, start);
  return take_units(text, end - start);
}

// Needs at least one run. A position at or past the end of the text gives the last one.
const TextRun& run_at_or_last(const std::vector<TextRun>& runs, std::uint64_t position) {
  std::uint64_t end = 0;
  for (const TextRun& run : runs) {
    end += utf16_length(run.text);
    if (position < end) return run;
  }
  return runs.back();
}

}  // namespace

std::vector<TextRun> runs_or_plain_run(const RichText& rich) {
  return rich.runs.empty() ? std::vector{TextRun{{}, rich.text}} : rich.runs;
}

std::vector<TextRun> runs_cut_at_line_feeds(const RichText& rich) {
  std::vector<TextRun> pieces;
  for (const TextRun& run : runs_or_plain_run(rich)) {
    std::string_view rest = run.text;
    // The body runs once even for an empty run, so its format still yields a piece.
    do {
      // Without a line feed, `find` gives the largest value, and adding 1 to that would wrap to 0
      // and never shorten `rest`. Limiting it to the size first takes the whole rest.
      const std::string_view line = rest.substr(0, std::min(rest.find('\n'), rest.size()) + 1);
      pieces.push_back(TextRun{run.format(), std::string(line)});
      rest.remove_prefix(line.size());
    } while (!rest.empty());
  }
  return pieces;
}

std::vector<TextRun> runs_for_unit_range(const std::vector<TextRun>& runs, TextRange range) {
  std::vector<TextRun> pieces;
  std::uint64_t offset = 0;
  for (const TextRun& run : runs) {
    const std::uint64_t end = offset + utf16_length(run.text);
    // The overlap of the range with this run. For runs "abc" and "def", the range 2 to 4 gives "c"
    // and "d"; an empty run gives nothing.
    const std::uint64_t from = std::max(range.start, offset);
    const std::uint64_t to = std::min(range.end, end);
    if (from < to) {
      pieces.push_back({run.format(), std::string(units_between(run.text, from - offset, to - offset))});
      // Each piece would show the field's whole value once it is refreshed.
      if (from != offset || to != end) pieces.back().field.reset();
    }
    offset = end;
  }
  return pieces;
}

void retext_runs(std::vector<TextRun>& runs, std::string_view text) {
  // Each call takes its piece off `text`, so the next run goes on where this one stopped.
  for (TextRun& run : runs) run.text = take_units(text, utf16_length(run.text));
}

// Runs that name different theme fonts stay apart, even while those are one typeface, for a new theme may part them,
// and so do runs of which one states an emphasis that the other shows from its level, which a new layout may part.
bool same_run_format(const RunFormat& a, const RunFormat& b) { return !a.field && alike(a, b); }

void drop_default_line_styles(RunFormat& format) {
  if (format.underline != true || format.underline_style == "sng") format.underline_style.reset();
  if (format.strike != true || format.strike_style == "sngStrike") format.strike_style.reset();
}

std::vector<TextRun> normalize_runs(std::string_view text, std::vector<TextRun> runs) {
  if (text.empty() && !runs.empty()) {
    runs.resize(1);
    runs.front().text.clear();
  }
  std::vector<TextRun> normal;
  for (TextRun& run : runs) {
    if (run.text.empty() && !text.empty()) continue;
    // Comes before the comparison, so that runs differing only in a line style without effect can
    // join.
    drop_default_line_styles(run);
    if (!normal.empty() && same_run_format(normal.back(), run)) {
      normal.back().text += run.text;
    } else {
      normal.push_back(std::move(run));
    }
  }
  if (normal.size() == 1 && normal.front().format() == RunFormat{}) normal.clear();
  return normal;
}

std::vector<TextRun> remap_runs(const RichText& rich, std::string_view text, TextDifference change) {
  if (rich.runs.empty()) return {};
  // Inserting at 2 between "ab" and "cd" looks up position 1, so the new text takes the format of
  // "ab". At the very start it takes that of the first run.
  const TextRun& neighbour = run_at_or_last(rich.runs, change.start > 0 ? change.start - 1 : 0);
  std::vector<TextRun> runs = runs_for_unit_range(rich.runs, {0, change.start});
  // Empty after a pure deletion, and then dropped by normalising. When the whole text is deleted
  // it is the only run, and keeps the format for later typing.
  runs.push_back({neighbour.format(), std::string(units_between(text, change.start, change.new_end))});
  runs.back().field.reset();
  std::ranges::move(runs_for_unit_range(rich.runs, {change.old_end, std::numeric_limits<std::uint64_t>::max()}),
                    std::back_inserter(runs));
  return normalize_runs(text, std::move(runs));
}

}  // namespace korvelin
