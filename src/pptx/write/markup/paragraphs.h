// The markup of a text's paragraphs, from its runs or from plain text.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "model/text/rich_text.h"
#include "pptx/write/markup/paragraph_properties.h"
#include "pptx/write/markup/run_properties.h"

namespace korvelin::pptx {

// How one line of a text begins: as a paragraph with these properties, or after a line break in the paragraph before.
struct LineStart {
  xml::Element paragraph_properties;
  // A source `a:br` as it is, or an empty one that takes the properties of the run it stands in.
  xml::Element line_break = {};
  // The paragraph before it ended without an end mark, and so ends as the text before its end looks.
  bool follows_unmarked_end = false;
};

// What the paragraphs of one text are written with. Lines beyond `lines` are paragraphs without properties.
struct ParagraphLayout {
  std::vector<LineStart> lines;
  xml::Element last_end = {};  // The `a:endParaRPr` of the last paragraph.
};

// `fonts` has an entry for each Unicode scalar value of the text, or is empty; a run is cut where it changes. So does
// `sized`, which tells where a run that states no size takes the template's; elsewhere it states none.
xml::Markup paragraphs_markup(std::span<const TextRun> runs, const ParagraphLayout& layout,
                              const RunPropertiesTemplate& base, const HyperlinkIds& links,
                              std::span<const std::optional<CharacterFonts>> fonts = {},
                              const std::vector<bool>& sized = {});

// A stretch of a text that has no runs, with ready run properties or none.
struct PlainPiece {
  std::string_view text;
  xml::Element properties;
};

// An empty paragraph that a line feed ends states the properties of its piece in its end mark. The last line, when it
// is empty, holds an empty run when its end has properties; those of the last piece count for it.
xml::Markup plain_paragraphs_markup(std::span<const PlainPiece> pieces, const ParagraphLayout& layout);
// A paragraph without any properties for each line.
xml::Markup text_paragraphs_markup(std::string_view text);

// A whole new text body: `name` is `p::txBody`, or `a::txBody` in a table cell.
xml::Element text_body_markup(xml::Name name, xml::Element body_properties, xml::Markup paragraphs);
// The paragraphs of a text that has no source, from its runs when it has any.
xml::Markup new_paragraphs_markup(const RichText& rich, const LineAlignments& alignments, const HyperlinkIds& links,
                                  const RunPropertiesTemplate& base = {});

}  // namespace korvelin::pptx
