/*
 * Checks the reading of a theme's colours, fonts and format scheme, the writing of that scheme
 * back to markup, and the reading of table styles. The fixture supplies a complete theme as text,
 * and a test swaps in its own colour slots or its own fonts and formats to reach one case. Losses
 * of table styles take a path of their own: they stay with the styles read and are asked for per
 * table, while styles that can't be used go to the shared report_ as skipped.
 */
#include "drawingml/theme/format_scheme.h"
#include "drawingml/theme/table_styles.h"
#include "fixture.h"

namespace korvelin::drawingml {
namespace {

using testing::ElementsAre;
using ThemeTest = DrawingTest;

TEST_F(ThemeTest, UnusableSlotsAreDerivedOrDefaulted) {
  EXPECT_EQ(theme_.colors.lt1, "#FFFFFF");
  EXPECT_EQ(theme_.colors.dk2, "#44546A");
  EXPECT_EQ(theme_.colors.lt2, "#7F7F7F");
  // dk1, lt1, accent1 and accent2 are absent from this list, so these four count as read rather
  // than approximated.
  EXPECT_EQ(join(theme_.approximated_slots, " "), "dk2 lt2 accent3 accent4 accent5 accent6 hlink folHlink");
  EXPECT_EQ(theme_.fonts, (ThemeFonts{"Head", "Body", {{}, {}, {{"Jpan", ""}}}, {{}, "Arial", {}}}));
}

TEST_F(ThemeTest, TheFirstMissingNodeIsNamed) {
  // An empty dk1 counts as found, which makes lt1 the first node to be missed.
  EXPECT_EQ(read_theme_part(parse_theme("<dk1/>")).error().message(), "в теме нет узла a:lt1");
  EXPECT_EQ(read_theme_part(parse_theme(default_slots, "<fontScheme/>")).error().detail, "a:majorFont/a:latin");
}

TEST_F(ThemeTest, AFormatSchemeSurvivesBeingWrittenAndRead) {
  ThemeFormats formats = read_format_scheme(parse_theme()).value();
  EXPECT_EQ(formats.fills.back().kind, ThemeFillKind::other);
  // A fill of kind other stands for one that the model doesn't hold, so it is left out of the
  // round trip.
  formats.fills.pop_back();
  // Brings a shadow with a fractional angle, soft edges and a reflection into the comparison,
  // along with members left empty, which must come back empty.
  formats.effects.push_back({ThemeShadow{"inner", 1, 2, 22.5, {"#010203", {{"shade", 5}}, 63}},
                             {},
                             ShapeSoftEdges{3},
                             ShapeReflection{50, 90, 6, 7, {}}});
  // The writer gives only the contents of the three lists; the caller wraps them in their elements
  // before they can be read again.
  const StyleListMarkup lists = format_scheme_xml(formats);
  const xml::Element scheme = element(a::fmtScheme, element(a::fillStyleLst, lists.fills),
                                      element(a::lnStyleLst, lists.lines), element(a::effectStyleLst, lists.effects));
  EXPECT_EQ(read_format_scheme(parse(to_string(scheme))), formats);
  EXPECT_EQ(to_string(lists.lines), R"(<a:ln w="25400"><a:solidFill><a:schemeClr val="phClr"></a:schemeClr>)"
                                    R"(</a:solidFill><a:prstDash val="dash"/></a:ln>)");
}

TEST_F(ThemeTest, AGradientStyleIsScaledByEitherSpellingOfTrue) {
  for (const std::string_view scaled : {"1", "true"}) {
    // The fixture's text has to spell scaled="1" exactly, or nothing is replaced and both passes
    // read the same markup.
    const std::string rest = replace_all(fonts_and_formats, R"(scaled="1")", concat({R"(scaled=")", scaled, "\""}));
    EXPECT_TRUE(read_format_scheme(parse_theme(default_slots, rest))->fills[1].scaled) << scaled;
  }
}

TEST_F(ThemeTest, ATableStyleReportsOnlyTheRegionsThatATableShows) {
  // The first Choice requires nothing and is empty, so the style is found only if the reader goes
  // on to the second.
  const TableStyles read =
      read_table_styles(parse(R"(<tblStyleLst><mc:AlternateContent><mc:Choice/><mc:Choice Requires="a">
      <tblStyle styleId="{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}" styleName="">
        <tblBg><fillRef idx="2"><schemeClr val="accent2"/></fillRef><effectRef idx="4"/></tblBg>
        <wholeTbl><tcTxStyle b="on"><fontRef><schemeClr val="tx1"/></fontRef></tcTxStyle>
          <tcStyle><tcBdr><left><lnRef idx="0"/></left></tcBdr>
            <fill><solidFill><srgbClr val="112233"><alpha val="20000"/></srgbClr></solidFill></fill></tcStyle></wholeTbl>
        <lastRow><tcStyle><tcBdr><tl2br/><top><lnRef idx="7"/></top></tcBdr><cell3D/></tcStyle></lastRow>
      </tblStyle></mc:Choice></mc:AlternateContent></tblStyleLst>)"),
                        context_);
  const TableStyle& style = read.styles.at(0);
  EXPECT_EQ(*style.background_gradient, (ShapeGradient{90, true, {{35, "#FF0000", {}, ThemeColorRef{"accent2"}}}}));
  // A border with line style 0 is kept as a line without colour, which differs from a border that
  // the style doesn't mention. The ink keeps both names: tx1 as written and dk1 as the slot it
  // maps to.
  EXPECT_EQ(style.parts.whole_tbl, (TableStylePart{.fill = StyleFill{"#112233", 20},
                                                   .ink = "#000000",
                                                   .bold = true,
                                                   .borders = {ShapeLine{{}, 9525, LineDash::solid}},
                                                   .ink_theme = ThemeColorRef{"dk1", {}, "tx1"}}));

  // A new table doesn't show its last row, so the losses of that region are held back until
  // last_row is set; the background applies either way.
  TableElement table;
  EXPECT_THAT(read.applicable_losses(style.id, table), ElementsAre("table-background-effect"));
  table.last_row = true;
  EXPECT_THAT(read.applicable_losses(style.id, table),
              ElementsAre("line-style-7", "table-background-effect", "table-style"));
  // Reading the styles reported nothing by itself.
  EXPECT_EQ(take_losses(), "");
}

TEST_F(ThemeTest, AStyleWithoutAGuidOrANameIsLeftOutAndTheOthersRead) {
  // Of the five styles only the last is kept: its name may be empty but not absent, and its id
  // needs braces around a full GUID, in either case of letters.
  const TableStyles read = read_table_styles(parse(R"(<tblStyleLst>
      <tblStyle styleId="{1}" styleName=""/><tblStyle styleName="no id"/>
      <tblStyle styleId="{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}"/>
      <mc:AlternateContent><mc:Choice Requires="a"><tblStyle styleId="5C22544A-7EE6-4342-B048-85BDC9FD1C3A" styleName=""/>
      </mc:Choice></mc:AlternateContent>
      <tblStyle styleId="{5c22544a-7ee6-4342-b048-85bdc9fd1c3a}" styleName=""/></tblStyleLst>)"),
                                             context_);
  ASSERT_EQ(read.styles.size(), 1u);
  EXPECT_EQ(read.styles[0].id, "{5c22544a-7ee6-4342-b048-85bdc9fd1c3a}");
  // Takes the records whole, since take_losses wouldn't show their location and name, and leaves
  // report_ empty.
  const auto skipped = std::exchange(report_, {}).skipped;
  ASSERT_EQ(skipped.size(), 4u);
  EXPECT_EQ(skipped[0], (LossRecord{std::string(context_.location), "table-style-without-id", "{1}"}));
  EXPECT_EQ(skipped[3].name, "5C22544A-7EE6-4342-B048-85BDC9FD1C3A");
}

}  // namespace
}  // namespace korvelin::drawingml
