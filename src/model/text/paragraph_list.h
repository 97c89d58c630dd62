// Keeping the paragraph formats of a text in step with it. A stored list is empty, or has one format for each paragraph
// and at least one that is not the default.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "model/element/element.h"
#include "model/text/splice.h"
#include "support/function_ref.h"

namespace korvelin {

inline constexpr std::uint8_t deepest_paragraph_level = 8;

std::size_t paragraph_count(std::string_view text);

// Exactly one format for each paragraph, defaults included.
std::vector<ParagraphFormat> paragraph_formats_for_text(std::string_view text, std::vector<ParagraphFormat> formats);

// The list in its stored form.
std::vector<ParagraphFormat> normalize_paragraphs(std::string_view text, std::vector<ParagraphFormat> formats);

// Gives the alignment of the first paragraph as that of the whole, and leaves a paragraph its own only where it
// differs. `align` is what a paragraph without one showed until now.
std::optional<ParagraphAlign> split_paragraph_alignment(RichText& rich, std::optional<ParagraphAlign> align);

// The same for an element's own alignment; due after every change of its text, paragraphs or alignment.
void refit_paragraphs(TextElement& element);

// The formats of `rich` once `change` has made its text `text`. Both halves of a split paragraph keep its format, and
// joined paragraphs that of the first.
std::vector<ParagraphFormat> carry_paragraph_formats(const RichText& rich, std::string_view text,
                                                     TextDifference change);

// The indexes of the paragraphs that a range touches, or that a caret stands in.
std::vector<std::size_t> paragraphs_in_range(std::string_view text, TextRange range);

// Edits the format of each paragraph that the range touches, or of all without a range.
void edit_paragraphs(RichText& rich, std::optional<TextRange> range, FunctionRef<void(ParagraphFormat&)> edit);

}  // namespace korvelin
