// Parsed snippets and a small theme for the DrawingML tests.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <vector>

#include "drawingml/context.h"
#include "support/text.h"
#include "xml/document.h"

namespace korvelin::drawingml {

// Beside plain colours these slots hold harder input: dk2 and lt2 refer to scheme colours from
// within the scheme itself, lt2 with transforms, and the slots from accent3 on are empty.
inline constexpr std::string_view default_slots =
    R"(<dk1><sysClr val="windowText" lastClr="000000"/></dk1><lt1><srgbClr val="ffffff"/></lt1>
       <dk2><schemeClr val="tx2"/></dk2><lt2><schemeClr val="bg1"><lumMod val="50000"/><alpha val="1"/></schemeClr></lt2>
       <accent1><srgbClr val="4472C4"/></accent1><accent2><srgbClr val="FF0000"/></accent2><accent3/><accent4/>
       <accent5/><accent6/><hlink/><folHlink/>)";

// phClr stands for the colour that a shape passes in with its style reference. Some entries are
// bare or incomplete, such as the empty pattFill, the blank typefaces and the "Hang" font without
// one.
inline constexpr std::string_view fonts_and_formats = R"(
  <fontScheme>
    <majorFont><latin typeface="Head"/><ea typeface=""/><font script="Jpan" typeface=""/><font script="Hang"/></majorFont>
    <minorFont><latin typeface="Body"/><cs typeface="Arial"/></minorFont>
  </fontScheme>
  <fmtScheme>
    <fillStyleLst>
      <solidFill><schemeClr val="phClr"><lumOff val="40000"/></schemeClr></solidFill>
      <gradFill><gsLst><gs pos="35000"><schemeClr val="phClr"/></gs></gsLst><lin ang="5400000" scaled="1"/></gradFill>
      <pattFill/>
    </fillStyleLst>
    <lnStyleLst><ln w="25400"><solidFill><schemeClr val="phClr"/></solidFill><prstDash val="dash"/></ln></lnStyleLst>
    <effectStyleLst>
      <effectStyle><effectLst><glow rad="5"><schemeClr val="phClr"><alpha val="40000"/></schemeClr></glow></effectLst>
      <sp3d/></effectStyle>
    </effectStyleLst>
    <bgFillStyleLst><solidFill><srgbClr val="010203"/></solidFill></bgFillStyleLst>
  </fmtScheme>)";

// Gives the tests a parser for snippets and a context wired to a theme, a colour map,
// relationships and a loss report. A test may change these members in place, and the context sees
// it through its pointers.
class DrawingTest : public testing::Test {
 protected:
  // The first element of the markup, in which DrawingML is the default namespace.
  xml::Node parse(std::string_view markup) {
    const std::string text =
        concat({"<root xmlns='", uri_of(a::ns), "' xmlns:a='", uri_of(a::ns), "' xmlns:p='", uri_of(p::ns),
                "' xmlns:r='", uri_of(r::ns), "' xmlns:mc='", uri_of(mc::ns), "'>", markup, "</root>"});
    // The text ends with this call, so the document has to own its source. It is kept in
    // documents_ because the returned node walks the document's arrays.
    return documents_.emplace_back(xml::Document::parse_owned(text).value()).root().first_child();
  }

  xml::Node parse_theme(std::string_view slots = default_slots, std::string_view rest = fonts_and_formats) {
    return parse(concat(
        {"<theme name='T'><themeElements><clrScheme>", slots, "</clrScheme>", rest, "</themeElements></theme>"}));
  }

  // The kinds recorded since the last call, joined by blanks.
  std::string take_losses() {
    std::vector<std::string> kinds;
    // The exchange empties the report while reading it, so the next call tells newer losses alone.
    // Kinds keep their order and repeats, and no losses give an empty text.
    for (const LossRecord& loss : std::exchange(report_, {}).approximated) kinds.push_back(loss.kind);
    return join(kinds, " ");
  }

  // Has to stand before theme_, whose initialiser parses into this vector.
  std::vector<xml::Document> documents_;
  ThemePart theme_ = read_theme_part(parse_theme()).value();
  ColorMap map_;
  LossReport report_;
  opc::RelationshipIndex relationships_;
  Context context_{&theme_, &map_, resolve_scheme_color, &relationships_, "slide1", &report_};
};

}  // namespace korvelin::drawingml
