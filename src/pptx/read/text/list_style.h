// Reads list styles: the nine levels of defaults that text inherits from a presentation, a master or its own body.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "drawingml/run_properties.h"
#include "model/text/style.h"
#include "xml/node.h"

namespace korvelin::pptx {

// One link of a chain of inheritance. It points into the parsed part.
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

// The model's form: only the levels that say something, with theme font codes as written.
std::vector<LevelStyle> read_level_styles(xml::Node list_style);

}  // namespace korvelin::pptx
