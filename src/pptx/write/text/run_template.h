// The run properties of a source text body, as the base of the runs that replace its own.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "pptx/write/markup/run_properties.h"
#include "pptx/write/text/text_body.h"

namespace korvelin::pptx {

// What text that names the text colour tx1, or takes it where nothing states a colour, shows on the page under the
// saved deck's theme.
std::optional<std::string> page_text_color(const SlideSite& site);

// Whether the style's colour is the plain text colour, and still the theme's dark colour that the page's mapping gives
// its text.
bool shows_page_text_color(const SlideSite& site, const TextStyle& style);

// The typeface that the file names for text of this style where its runs name none: the theme font that the style
// follows under the saved deck's theme, by its code, or else the family.
std::string style_typeface(const SlideSite& site, const TextStyle& style);
// The same for a style of the source, under the theme that the source gave the slide.
std::string source_style_typeface(const SlideSite& site, const TextStyle& style);

class SourceRunTemplate {
 public:
  // `sized` tells for each character of the new text whether the source stated a size there.
  SourceRunTemplate(const ElementSite& site, xml::Node text_body, const TextChange& change,
                    const std::vector<bool>& sized);

  const RunPropertiesTemplate& base() const { return base_; }
  // Where a run that states no size of its own takes the template's: at the characters that stated one in the source.
  // Empty for everywhere.
  const std::vector<bool>& sized() const { return sized_; }
  // The source's first run is no model for a plain text when it had a format that the text no longer has.
  void disregard_first_run() { regenerate_ = true; }

  // For a character of a text without runs: the first run's properties as they stand where that is possible.
  // A position past the text takes the template's size.
  xml::Element plain_properties(const std::optional<CharacterFonts>& fonts, std::size_t position) const;
  // The `a:endParaRPr` of the last paragraph.
  const xml::Element& last_end() const { return last_end_; }

 private:
  void drop_disputed_properties(const SlideSite& site, xml::Node text_body, const TextStyle* style,
                                bool inherits_color);
  void drop_inherited_toggles(std::span<const RunFormat> paragraphs);
  void change_font(const ElementSite& site, const TextChange& change, xml::Node last_end);

  const xml::Document& document_;
  xml::Node first_run_;  // Its `a:rPr`.
  RunPropertiesTemplate base_;
  RunPropertiesTemplate unsized_;  // For the characters that stated no size.
  std::vector<bool> sized_;
  xml::Element last_end_;
  bool regenerate_ = false;
};

}  // namespace korvelin::pptx
