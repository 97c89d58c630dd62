// Takes out of an element's runs what its text inherits, so that writing them pins no inherited formatting.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "model/text/rich_text.h"
#include "model/text/style.h"

namespace korvelin::pptx {

struct InheritedFormats;

// What the reader found a source element's runs to show where they state nothing.
struct InheritedRuns {
  std::span<const RunFormat> paragraphs = {};  // The on and off properties of each source paragraph; may be empty.
  const RunFormat* base = nullptr;             // The font and colour of a shape's text.
};

InheritedRuns inherited_runs(const InheritedFormats& inherited, std::string_view element_id);

// In `paragraph_of_line`, a line whose paragraph went to another level than its source paragraph's.
constexpr std::size_t moved_paragraph = static_cast<std::size_t>(-1);

// The emphasis of an element's look that what its text inherits does not give, which its runs must then state.
struct PinnedEmphasis {
  bool bold = false;
  bool italic = false;
  bool caps = false;

  bool any() const { return bold || italic || caps; }
};

PinnedEmphasis emphasis_to_pin(const TextStyle& style, const TextStyle& inherited);

// Gives that emphasis to each run that states none, or to one run of the whole text when there are none.
void pin_emphasis(std::vector<TextRun>& runs, std::string_view text, PinnedEmphasis pinned);

// `paragraph_of_line` gives the source paragraph that each line of the text is built on.
std::vector<TextRun> runs_for_writing(const RichText& rich, const InheritedRuns& inherited, const TextStyle* style,
                                      std::span<const std::size_t> paragraph_of_line);

}  // namespace korvelin::pptx
