// Reads a text body into the model's plain text, runs and paragraph formats.
#pragma once

#include <string_view>

#include "model/text/rich_text.h"
#include "pptx/read/part_context.h"
#include "pptx/read/text/run_format.h"
#include "pptx/read/text/run_summary.h"

namespace korvelin::pptx {

// What the runs of a text are measured against. The text of a table cell or of a diagram has neither.
struct TextInheritance {
  const TextStyle* style = nullptr;
  LevelSources levels;
  OwnRunValues own;  // As the style's reading gives it.
};

// The paragraphs keep the alignments that they state.
RichText read_rich_text(const PartContext& context, const RunSummary& runs, const TextInheritance& inheritance = {});

// Tells the slide writer what the paragraphs of an element take from their levels, if they take anything.
void record_paragraph_runs(const PartContext& context, xml::Node text_body, const LevelSources& levels,
                           std::string_view element_id);

}  // namespace korvelin::pptx
