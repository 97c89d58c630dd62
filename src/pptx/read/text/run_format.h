// Reads the format of one run, keeping only what sets it apart from its element's style.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "model/text/run.h"
#include "model/text/style.h"
#include "pptx/read/part_context.h"
#include "pptx/read/text/list_style.h"
#include "pptx/read/text/text_style.h"

namespace korvelin::pptx {

// The most specific first.
using ListStyles = std::span<const ListStyle* const>;
using LevelStyleChain = std::span<const std::vector<LevelStyle>* const>;

// Where the levels of a text's paragraphs take their defaults: the list styles of the file, then the level styles that
// the model holds, as a placeholder has those of its layout and its master behind its own.
struct LevelSources {
  ListStyles lists;
  LevelStyleChain levels;
  // The colours of the master's text styles for the text, whose deeper levels give theirs where no list above states
  // one. Null for text that takes none from a master.
  const ListColor* colors = nullptr;
};

// The colour that the paragraph's text takes from its level where it states none, as the file would state it, where
// that is not the first level's.
std::optional<drawingml::Color> level_color(const LevelSources& sources, xml::Node paragraph);

// What the runs of a paragraph take from its level. Sizes, fonts and colours come through the element's style.
struct ParagraphBase {
  ParagraphBase() = default;
  ParagraphBase(const LevelSources& sources, xml::Node paragraph);

  RunFormat to_format() const;
  bool operator==(const ParagraphBase&) const = default;

  std::optional<bool> bold;
  std::optional<bool> italic;
  std::optional<bool> underline;
  std::optional<std::string_view> underline_style;
  std::optional<TextCap> cap;
};

struct RunContext {
  const PartContext& part;
  const TextStyle* style;  // only text elements have one
  ParagraphBase base;
  std::optional<drawingml::Color> level_color;  // As `level_color` gives it for the paragraph.
  // Where the style holds what the text inherits, a size or a fixed colour that a run states is its own even where it
  // is that one, and stays when a new theme gives the text another.
  OwnRunValues own;
};

// `element` is an a:rPr or an a:endParaRPr, or nothing; `stated` is what it states.
RunFormat read_run_format(const RunContext& context, xml::Node element, const drawingml::DmlRunProperties& stated);

}  // namespace korvelin::pptx
