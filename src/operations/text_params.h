// The parameters that the text operations share: ranges, paragraph properties and lists of paragraph formats.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/element/element.h"
#include "model/text/splice.h"
#include "operations/params.h"

namespace korvelin {

// {start, end} within the text and on character boundaries.
Result<TextRange> parse_text_range(Param range, std::string_view text);

// The paragraph properties that a request names. For the inner optionals, none clears the property.
struct ParagraphPatch {
  std::optional<std::uint8_t> level;
  int level_step = 0;  // -1 promotes and 1 demotes.
  std::optional<std::optional<ParagraphBullet>> bullet;
  std::optional<std::optional<TextSpacing>> line_spacing;
  std::optional<std::optional<TextSpacing>> space_before;
  std::optional<std::optional<TextSpacing>> space_after;

  bool empty() const { return !level && level_step == 0 && !bullet && !line_spacing && !space_before && !space_after; }
};

// Reads "level", "bullet", "lineSpacing", "spaceBefore" and "spaceAfter", and ignores all other keys.
Result<ParagraphPatch> parse_paragraph_patch(const Params& params);
void apply_paragraph_patch(ParagraphFormat& format, const ParagraphPatch& patch);

// Checks the "paragraphs" member of an element that a request describes.
Result<void, std::string> parse_paragraph_formats(Param paragraphs);

}  // namespace korvelin
