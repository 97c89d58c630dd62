/*
 * Keeps the list of paragraph formats fitted to its text. An edit expands the stored list to one
 * format per paragraph, changes it and normalises it again, so that a list of defaults is stored
 * as empty. After a text change, each new paragraph is traced to a position in the old text and
 * takes the format of the paragraph there, which needs `rich` to hold the old text still.
 */
#include "model/text/paragraph_list.h"

#include <algorithm>

#include "support/text.h"
#include "support/utf.h"

namespace korvelin {
namespace {

// Without the line feeds.
std::vector<TextRange> paragraph_ranges(std::string_view text) {
  std::vector<TextRange> ranges;
  std::uint64_t start = 0;
  for (const std::string_view paragraph : split(text, '\n')) {
    ranges.push_back({start, start + utf16_length(paragraph)});
    // Steps over the line feed, which is one unit: "ab\nc" gives 0 to 2 and 3 to 4.
    start = ranges.back().end + 1;
  }
  return ranges;
}

// The position of the old text whose paragraph gives its format to this paragraph of the new text.
std::uint64_t source_position(TextRange paragraph, TextDifference change) {
  if (paragraph.start < change.start) return paragraph.start;
  // Text after the change only moved. A line feed inserted at 3 starts a paragraph at 4, which
  // maps to 4 - 4 + 3 = 3, inside the paragraph that was split.
  if (paragraph.start >= change.new_end) return paragraph.start - change.new_end + change.old_end;
  // Typing at the head of a paragraph makes no new one, so it keeps its format.
  if (paragraph.start == change.start && paragraph.end >= change.new_end) return paragraph.start;
  // A paragraph begun by the inserted text follows the unit before the change, or the first
  // paragraph where nothing precedes it.
  return change.start > 0 ? change.start - 1 : 0;
}

}  // namespace

std::size_t paragraph_count(std::string_view text) {
  return static_cast<std::size_t>(std::ranges::count(text, '\n')) + 1;
}

std::vector<ParagraphFormat> paragraph_formats_for_text(std::string_view text, std::vector<ParagraphFormat> formats) {
  formats.resize(paragraph_count(text));
  return formats;
}

std::vector<ParagraphFormat> normalize_paragraphs(std::string_view text, std::vector<ParagraphFormat> formats) {
  if (formats.empty()) return formats;
  formats.resize(paragraph_count(text));
  if (std::ranges::all_of(formats, [](const ParagraphFormat& format) { return format == ParagraphFormat{}; }))
    return {};
  return formats;
}

std::optional<ParagraphAlign> split_paragraph_alignment(RichText& rich, std::optional<ParagraphAlign> align) {
  if (rich.paragraphs.empty()) return align;
  const auto first = rich.paragraphs.front().align ? rich.paragraphs.front().align : align;
  edit_paragraphs(rich, std::nullopt, [&](ParagraphFormat& format) {
    // The shared alignment is about to become `first`, so a paragraph that relied on the old one
    // must state it. With left shared and a centred first paragraph, an unset second one becomes
    // left and the first is cleared.
    if (!format.align) format.align = align;
    if (format.align == first) format.align.reset();
  });
  return first;
}

void refit_paragraphs(TextElement& element) { element.align = *split_paragraph_alignment(element, element.align); }

std::vector<ParagraphFormat> carry_paragraph_formats(const RichText& rich, std::string_view text,
                                                     TextDifference change) {
  if (rich.paragraphs.empty()) return {};
  const std::vector<TextRange> old_ranges = paragraph_ranges(rich.text);
  std::vector<ParagraphFormat> formats;
  for (const TextRange paragraph : paragraph_ranges(text)) {
    // A line feed's position belongs to the paragraph it ends: with ends 2 and 5, position 2 finds
    // the first paragraph and 3 the second.
    const auto source = std::ranges::lower_bound(old_ranges, source_position(paragraph, change), {}, &TextRange::end);
    const auto index = static_cast<std::size_t>(source - old_ranges.begin());
    formats.push_back(index < rich.paragraphs.size() ? rich.paragraphs[index] : ParagraphFormat{});
  }
  return normalize_paragraphs(text, std::move(formats));
}

std::vector<std::size_t> paragraphs_in_range(std::string_view text, TextRange range) {
  const std::vector<TextRange> paragraphs = paragraph_ranges(text);
  // A selection that ends where a paragraph starts does not touch it: in "ab\ncd", 0 to 3 gives
  // the first paragraph only, while a caret at 3 gives the second.
  const std::uint64_t last = range.start < range.end ? range.end - 1 : range.end;
  std::vector<std::size_t> touched;
  for (std::size_t index = 0; index < paragraphs.size(); ++index) {
    if (paragraphs[index].start <= last && paragraphs[index].end >= range.start) touched.push_back(index);
  }
  return touched;
}

void edit_paragraphs(RichText& rich, std::optional<TextRange> range, FunctionRef<void(ParagraphFormat&)> edit) {
  // The list is moved out here, so `edit` must not read `rich.paragraphs`, which is filled again
  // only at the end.
  std::vector<ParagraphFormat> formats = paragraph_formats_for_text(rich.text, std::move(rich.paragraphs));
  if (range) {
    for (const std::size_t index : paragraphs_in_range(rich.text, *range)) edit(formats[index]);
  } else {
    for (ParagraphFormat& format : formats) edit(format);
  }
  rich.paragraphs = normalize_paragraphs(rich.text, std::move(formats));
}

}  // namespace korvelin
