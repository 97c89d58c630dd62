// The properties of all runs of a text body, parsed once for the element's style and for its runs.
#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "drawingml/run_properties.h"
#include "xml/node.h"

namespace korvelin::pptx {

// In what the runs of a text differ. A run that states nothing differs from one that does.
struct MixedRuns {
  bool size = false;
  bool font = false;
  bool color = false;
};

// Fields and line breaks are no runs here, though a field that differs from the runs keeps them from agreeing, and so
// does the colour of a line break's properties.
class RunSummary {
 public:
  struct Run {
    xml::Node element;     // a:r
    xml::Node properties;  // its a:rPr, if it has one
    drawingml::DmlRunProperties stated;
  };

  explicit RunSummary(xml::Node text_body);

  xml::Node text_body() const { return text_body_; }
  std::span<const Run> runs() const { return runs_; }
  // Without runs, one that states nothing.
  const Run& first() const;

  template <class Projection>
  bool differ_in(Projection value) const {
    return std::ranges::any_of(runs().subspan(runs_.empty() ? 0 : 1),
                               [&](const Run& run) { return value(run) != value(first()); });
  }

  // What gives the text its one outline, gradient and set of effects: the first run, else what `look_properties`
  // finds.
  const drawingml::DmlRunProperties& look() const { return runs_.empty() ? runless_look_ : runs_.front().stated; }

  MixedRuns mixed() const;
  // An element has one text outline, so runs with different ones lose theirs.
  bool has_mixed_outlines() const;

 private:
  xml::Node text_body_;
  std::vector<Run> runs_;
  std::vector<drawingml::DmlRunProperties> fields_;            // What each `a:fld` states.
  std::vector<std::optional<drawingml::Color>> break_colors_;  // What each `a:br` that has properties states.
  drawingml::DmlRunProperties runless_look_;
};

inline MixedRuns runs_mixed_flags(xml::Node text_body) { return RunSummary(text_body).mixed(); }

// The properties that give a text its one outline, gradient and set of effects: the a:rPr of its first run, or of its
// first field in a text of fields alone; an empty text keeps them in the end mark of its last paragraph, where typing
// into it takes them from.
xml::Node look_properties(xml::Node text_body);

}  // namespace korvelin::pptx
