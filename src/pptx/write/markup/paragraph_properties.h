// The markup of a paragraph's properties, as a change to those that it had.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "model/text/paragraph.h"
#include "xml/markup.h"

namespace korvelin::pptx {

// The alignment that a paragraph states; none when it inherits one.
using StatedAlign = std::optional<ParagraphAlign>;

// One for each line of a text; the last also stands for any further lines.
using LineAlignments = std::vector<StatedAlign>;

StatedAlign alignment_of_line(const LineAlignments& alignments, std::size_t line);
xml::Value algn_value(StatedAlign align);

// `properties`, an `a:pPr` that was read as `old_format`, with what differs in `format` rewritten. The alignment is
// not taken from the format: it changes only when `align` is given. Nothing when nothing is left to say.
// `properties`, a level of a list style, with all that `level` states as a paragraph.
xml::Element level_properties_markup(xml::Element properties, const ParagraphProperties& level);

xml::Element paragraph_properties_markup(xml::Element properties, const ParagraphFormat& old_format,
                                         const ParagraphFormat& format, std::optional<StatedAlign> align);

}  // namespace korvelin::pptx
