// Reads list styles: the nine levels of defaults that text inherits from a presentation, a master or its own body.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "drawingml/run_properties.h"
#include "model/text/style.h"
#include "pptx/read/part_context.h"
#include "xml/node.h"

namespace korvelin::pptx {

// One link of a chain of inheritance. It points into the parsed part. Each level takes what it leaves unstated from
// the list style's `a:defPPr`.
class ListStyle {
 public:
  ListStyle() = default;
  explicit ListStyle(xml::Node element);

  // The default run properties of a level, counted from 0.
  const drawingml::DmlRunProperties& level(std::size_t index) const;
  // Of the first level.
  std::optional<ParagraphAlign> align() const { return align_; }

 private:
  std::vector<drawingml::DmlRunProperties> levels_;  // up to the last that has any
  std::optional<ParagraphAlign> align_;
};

// That of the first level, else of the `a:defPPr` that every level inherits from.
std::optional<ParagraphAlign> first_level_align(xml::Node list_style);

// The model's form, with what each level inherits from `a:defPPr`: only the levels that say something, with theme font
// codes as written. `runs` is the same list's, whose levels have their run properties read already.
std::vector<LevelStyle> read_level_styles(const PartContext& context, xml::Node list_style, const ListStyle& runs);

}  // namespace korvelin::pptx
