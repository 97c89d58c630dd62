// The formatted text of a shape, a text element or a table cell.
#pragma once

#include <string>
#include <vector>

#include "model/text/paragraph.h"
#include "model/text/run.h"

namespace korvelin {

struct RichText {
  // Paragraphs are separated by a line feed.
  std::string text;
  // The texts of the runs joined give `text`. Empty when no run sets anything.
  std::vector<TextRun> runs;
  // One for each paragraph; empty when all are default. Always empty in a shape, whose JSON form has none.
  std::vector<ParagraphFormat> paragraphs;
  bool operator==(const RichText&) const = default;
};

}  // namespace korvelin
