// Charts, diagrams and equations: built from the model, and copied from their origin.
#include <gmock/gmock.h>

#include "pptx/write/save/opened_deck.h"

namespace korvelin::pptx {
namespace {

using namespace testing;

// Starts from a rectangle and swaps its content for an opaque one of the given kind.
Element opaque(std::string id, OpaqueKind kind) {
  Element element = rectangle(std::move(id));
  element.content = OpaqueElement{.part = kind};
  return element;
}

// The second slide is there to paste into. One series has a gap and the other five values for four
// categories. Saving turns the model into a file, whose parts the copies can then be taken from.
OpenedDeck with_frames() {
  ChartView view;
  view.title = "Sales";
  view.categories = {"a", "b", "c", "d"};
  view.series = {{.name = "One", .values = {1, std::nullopt, 2.5}}, {.values = {1, 2, 3, 4, 5}}};
  view.legend = ChartLegend::bottom;
  view.labels = view.gridlines = true;
  view.axis_color = "#112233";
  view.text["title"] = {.size = 10.5, .bold = false};
  Element chart = opaque("slide1-2", OpaqueKind::chart);
  chart.as<OpaqueElement>()->chart = view;
  Element diagram = opaque("slide1-3", OpaqueKind::smartart);
  diagram.as<OpaqueElement>()->shapes = {rectangle("a"), rectangle("b")};
  Element equation = opaque("slide1-4", OpaqueKind::other);
  equation.as<OpaqueElement>()->equation = "a<b";
  Deck deck = OpenedDeck::new_deck(2);
  deck.slides[0].edit().elements = {chart, diagram, equation, opaque("slide1-5", OpaqueKind::ole)};
  return OpenedDeck::saved_from(deck);
}

const OpaqueElement& content_of(const OpenedDeck& opened, std::size_t slide, std::size_t element) {
  return *opened.deck.slides.at(slide)->elements.at(element)->as<OpaqueElement>();
}

// Copies an element of the first slide to the second.
Element& paste(OpenedDeck& opened, std::size_t index) {
  Element& copy = opened.slide(1).elements.emplace_back(opened.deck.slides[0]->elements[index]).edit();
  // The copy needs an id of its own, so index 0 becomes slide2-10. The old id goes into
  // copy_origins, which ties the copy to the element it came from.
  const std::string origin = std::exchange(copy.id, "slide2-" + std::to_string(10 + index));
  opened.copy_origins[copy.id] = origin;
  return copy;
}

TEST(Frames, AreBuiltFromTheModel) {
  const OpenedDeck saved = with_frames();
  EXPECT_EQ(saved.faults(), "");
  // The OLE element holds only its kind, and with no origin to copy from it is reported as lost.
  EXPECT_THAT(saved.losses, ElementsAre("slide1 opaque-origin slide1-5"));
  EXPECT_EQ(content_of(saved, 0, 0).chart->title, "Sales");
  // The range covers five rows, B2 to B6, as many as the longest series has values, while ptCount
  // is this series' own 3. The gap has no point, so idx goes from 0 to 2.
  EXPECT_THAT(
      saved.text("/ppt/charts/chart1.xml"),
      HasSubstr(R"(<c:f>Sheet1!$B$2:$B$6</c:f><c:numCache><c:formatCode>General</c:formatCode><c:ptCount val="3"/>)"
                R"(<c:pt idx="0"><c:v>1</c:v></c:pt><c:pt idx="2"><c:v>2.5</c:v></c:pt>)"));
  EXPECT_THAT(content_of(saved, 0, 1).shapes, SizeIs(2));
  EXPECT_EQ(content_of(saved, 0, 2).equation, "a<b");
}

TEST(Frames, CopiesGetTheirOwnPartsAndTheModelsPlace) {
  // The XML comment is not part of the model, so finding it in chart2.xml shows that the copy was
  // taken from the file and not built anew.
  OpenedDeck opened = with_frames().patched("/ppt/charts/chart1.xml", "<c:chart>", "<!-- original --><c:chart>");
  Element& chart = paste(opened, 0);
  chart.transform.x = 999;
  chart.alt_text = "Moved";
  chart.hidden = chart.decorative = chart.no_select = true;
  paste(opened, 1);
  paste(opened, 2);
  const OpenedDeck saved = opened.save();
  EXPECT_EQ(saved.faults(), "");
  EXPECT_THAT(saved.losses, IsEmpty());
  // Pasted frames start at index 1 of the second slide. The place, alt text and flags set on the
  // copy must come back, although its chart part is the original's.
  EXPECT_EQ(*saved.deck.slides[1]->elements[1], chart);
  EXPECT_THAT(saved.text("/ppt/charts/chart2.xml"), HasSubstr("original"));
  EXPECT_THAT(saved.changed, Contains("/ppt/diagrams/drawing2.xml"));
  EXPECT_THAT(content_of(saved, 1, 2).shapes, SizeIs(2));
  EXPECT_EQ(content_of(saved, 1, 3).equation, "a<b");
}

TEST(Frames, ACopyStillHasItsOriginAfterAChangeOfTheme) {
  // The file now gives the axis colour by theme code, so the model's colour can change with the
  // theme while the chart stays the same. A copy that differs in this alone must still be matched
  // with its origin.
  OpenedDeck opened =
      with_frames()
          .patched("/ppt/charts/chart1.xml", R"(<a:srgbClr val="112233"/>)", R"(<a:schemeClr val="tx1"/>)")
          .patched("/ppt/charts/chart1.xml", "<c:chart>", "<!-- original --><c:chart>");
  paste(opened, 0).as<OpaqueElement>()->chart.edit().axis_color = "#ABCDEF";
  EXPECT_THAT(opened.save().text("/ppt/charts/chart2.xml"), HasSubstr("original"));
}

TEST(Frames, ADamagedPartIsCopiedAsItIs) {
  // Without its closing tag this part is not well-formed XML, yet the copy still gets it as
  // colors2.xml.
  OpenedDeck opened = with_frames().patched("/ppt/diagrams/colors1.xml", "</dgm:colorsDef>", "");
  paste(opened, 1);
  EXPECT_THAT(opened.save().changed, Contains("/ppt/diagrams/colors2.xml"));
}

TEST(Frames, AShapeThatOnlySharesTheIdIsNoOrigin) {
  OpenedDeck opened = with_frames();
  // A changed title, unlike a changed theme colour, means another chart, so the model's title must
  // win over the one in the origin's part.
  paste(opened, 0).as<OpaqueElement>()->chart.edit().title = "Other";
  EXPECT_EQ(content_of(opened.save(), 1, 1).chart->title, "Other");
}

TEST(Frames, ACopyLinksToTheSameSlideAndIsDroppedForAMissingRelationship) {
  const auto with_link = [](std::string_view id) {
    return with_frames().patched(first_slide_xml, R"(name="Chart 2"/>)",
                                 R"(name="Chart 2"><a:hlinkClick r:id=")" + std::string(id) + R"("/></p:cNvPr>)");
  };
  OpenedDeck linked = with_link("rId8");
  // The markup was patched with rId8 before the relationship existed, so the test stops here if
  // another id is handed out.
  ASSERT_EQ(linked.package.add_relationship(first_slide_xml, opc::standard_relationship_type("slide"), first_slide_xml),
            "rId8");
  paste(linked, 0);
  EXPECT_EQ(linked.save().package.find_relationship_target("/ppt/slides/slide2.xml", "/slide").value(),
            first_slide_xml);
  OpenedDeck dangling = with_link("none");
  // The link names an id for which the slide has no relationship, so the loss is reported under
  // the copy's new id.
  paste(dangling, 0);
  EXPECT_THAT(dangling.save().losses, ElementsAre("slide2 opaque-relationship slide2-10"));
}

}  // namespace
}  // namespace korvelin::pptx
