// Builds packages from markup, independently of the writers: one master, one theme and one layout, then slides.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "opc/package.h"

namespace korvelin::test {

// Names the shape "Shape" and its id. `placeholder` is the content of p:nvPr, `rest` what follows p:spPr.
struct ShapeMarkup {
  int id = 2;
  std::string_view placeholder;
  std::string_view properties;
  std::string_view rest;
};
std::string shape(const ShapeMarkup& markup);
std::string frame(long x, long y, long width, long height);
std::string text_body(std::string_view paragraphs);
// A whole part of a page whose root is `root`, with `shapes` in its shape tree; `after` follows p:cSld.
std::string page_markup(std::string_view root, std::string_view shapes, std::string_view after = "");

// The same package with each relationships part named by an `Override`, and no `Default` for them, as some producers
// write it. A package whose content types do not parse stays as it is.
Bytes with_relationships_by_override(const Bytes& package);

class DeckBuilder {
 public:
  static constexpr std::string_view presentation = "/ppt/presentation.xml";
  static constexpr std::string_view master = "/ppt/slideMasters/slideMaster1.xml";
  static constexpr std::string_view layout = "/ppt/slideLayouts/slideLayout1.xml";  // a title and a body of index 1
  static constexpr std::string_view theme = "/ppt/theme/theme1.xml";

  DeckBuilder();

  // Gives the name of the part, whose first relationship leads to the layout `on`. `after` follows p:cSld.
  std::string add_slide(std::string_view shapes, std::string_view after = "", std::string_view on = layout);

  // Another layout of the master, "/ppt/slideLayouts/slideLayout2.xml" and on; gives the name of its part.
  std::string add_layout(std::string_view markup);

  // A new part that `source` refers to. Relationship ids count up from "rId1".
  struct Part {
    std::string_view name;
    std::string_view relationship;  // a whole type, or the last segment of a standard one
    Bytes content;
    std::string_view content_type = "application/xml";
  };
  std::string add_part(std::string_view source, Part part);

  // Changes the first occurrence, which must exist.
  void replace(std::string_view part, std::string_view from, std::string_view to);

  // The markup of a part.
  std::string text_of(std::string_view part);

  // A second master, listed after the first, with one layout and a theme of its own, from the markup given: most
  // often the first master's, layout's and theme's, changed. The master lists its layout under an id of its own.
  static constexpr std::string_view second_master = "/ppt/slideMasters/slideMaster2.xml";
  static constexpr std::string_view second_layout = "/ppt/slideLayouts/slideLayout9.xml";
  void add_second_master(std::string master_markup, std::string layout_markup, std::string theme_markup);

  // The slide list is filled in when the package is first asked for.
  opc::Package& package();
  Bytes bytes() { return package().save().value(); }

 private:
  opc::Package package_ = opc::Package::create();
  std::string unlisted_slides_;
  std::size_t slide_count_ = 0;
  std::size_t layout_count_ = 1;
};

}  // namespace korvelin::test
