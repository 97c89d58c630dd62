// The run properties of a source text body, as the base of the runs that replace its own.
#pragma once

#include <optional>

#include "pptx/write/markup/run_properties.h"
#include "pptx/write/text/text_body.h"

namespace korvelin::pptx {

class SourceRunTemplate {
 public:
  SourceRunTemplate(const ElementSite& site, xml::Node text_body, const TextChange& change);

  const RunPropertiesTemplate& base() const { return base_; }
  // The source's first run is no model for a plain text when it had a format that the text no longer has.
  void disregard_first_run() { regenerate_ = true; }

  // For a character of a text without runs: the first run's properties as they stand where that is possible.
  xml::Element plain_properties(const std::optional<CharacterFonts>& fonts) const;
  // The `a:endParaRPr` of the last paragraph.
  const xml::Element& last_end() const { return last_end_; }

 private:
  void drop_disputed_properties(xml::Node text_body, const TextStyle* style);
  void drop_inherited_toggles(std::span<const RunFormat> paragraphs);
  void change_font(const ElementSite& site, const TextChange& change, xml::Node last_end);

  const xml::Document& document_;
  xml::Node first_run_;  // Its `a:rPr`.
  RunPropertiesTemplate base_;
  xml::Element last_end_;
  bool regenerate_ = false;
};

}  // namespace korvelin::pptx
