// Lines a new text up with the source markup of the old one, over the beginning and the end that the two share.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "model/text/rich_text.h"
#include "model/text/style.h"
#include "pptx/write/markup/hyperlink.h"
#include "pptx/write/markup/run_properties.h"
#include "xml/node.h"

namespace korvelin::pptx {

struct StyledText {
  const RichText& rich;
  // The typeface that a run naming none of its own names in the file: the theme font that the text's style follows,
  // by its code, or else the style's family. None for text without a style.
  std::optional<std::string_view> typeface = {};
};

struct LineUp {
  struct Line {
    std::optional<std::size_t> paragraph;  // The source paragraph that it lines up with.
    xml::Node line_break;                  // The source's `a:br` that the line feed before it lines up with.
    bool break_is_reformatted = false;
    bool follows_unmarked_end = false;  // The source paragraph before it ended without an end mark.
  };

  // For each Unicode scalar value of the new text; none for one that lines up with nothing.
  std::vector<std::optional<CharacterFonts>> fonts;
  // For each Unicode scalar value of the new text, whether the source states a size there: where it lines up, or else
  // where the text before it does, into whose run it was typed (or the text after it, for text typed at the start).
  // Empty when nothing lines up.
  std::vector<bool> sized;
  std::vector<Line> lines;
  // The sound of a source link's click finds no text of a link to go with.
  bool drops_click_sound = false;
};

// Nothing lines up when the body does not hold as many characters as the source text.
LineUp line_up(xml::Node text_body, StyledText source, StyledText model, const HyperlinkIds& links);

// For each line of the body's own text, the index of its paragraph.
std::vector<std::size_t> paragraphs_of_source_lines(xml::Node text_body);

}  // namespace korvelin::pptx
