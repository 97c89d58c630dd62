// Cutting, carrying and normalising the runs of a text.
#pragma once

#include <string_view>
#include <vector>

#include "model/text/rich_text.h"
#include "model/text/splice.h"

namespace korvelin {

// The runs, or one that sets nothing and holds the whole text.
std::vector<TextRun> runs_or_plain_run(const RichText& rich);

// Those runs cut after each line feed, so that no piece holds the text of two paragraphs. A piece of a field is
// ordinary text.
std::vector<TextRun> runs_cut_at_line_feeds(const RichText& rich);

// The runs that cover the range, cut to it. A piece of a field is ordinary text.
std::vector<TextRun> runs_for_unit_range(const std::vector<TextRun>& runs, TextRange range);

// Gives each run the piece of `text` at its own positions, after a rewrite that kept every character's length.
void retext_runs(std::vector<TextRun>& runs, std::string_view text);

// A field equals no other run, not even a copy of itself.
bool same_run_format(const RunFormat& a, const RunFormat& b);

// A line style is kept only beside its switched-on line, and only when it is not the single line.
void drop_default_line_styles(RunFormat& format);

// No empty runs, no two neighbours of one format, and no runs at all when none sets anything. An empty text keeps the
// format of its first run, for whatever is typed into it.
std::vector<TextRun> normalize_runs(std::string_view text, std::vector<TextRun> runs);

// The runs of `rich` once `change` has made its text `text`. Inserted text takes the format of the character before it.
std::vector<TextRun> remap_runs(const RichText& rich, std::string_view text, TextDifference change);

}  // namespace korvelin
