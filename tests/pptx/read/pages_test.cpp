/*
 * Checks what a read makes of masters, layouts, backgrounds and comments, and what a save leaves
 * alone. Each test starts from a DeckBuilder, patches its parts as text or adds new ones, and
 * reads the result through Reading or opens it in a Host. Warnings are compared as whole lists, so
 * their order matters and an unexpected one fails the test. A warning that ends in a blank has an
 * empty detail after its kind.
 */
#include "harness/samples.h"
#include "reading.h"
#include "support/base64.h"
#include "support/text.h"

namespace korvelin::test {
namespace {

// Master and layout get a shape with the same id 9, which stays unambiguous because the part's
// name leads the element id: slideMaster1-9 and slideLayout1-9. The layout's title has null for
// size and transform, so values inherited from the master are not copied into it.
TEST(Pages, AMasterKeepsItsOwnShapesApartFromItsPlaceholders) {
  DeckBuilder builder;
  const std::string logo = shape({9, "", frame(1, 2, 3, 4) + R"(<a:prstGeom prst="rect"/>)", ""}) + "</p:spTree>";
  builder.replace(builder.master, "</p:spTree>", logo);
  builder.replace(builder.layout, "</p:spTree>", logo);
  // Has to follow the insertion of the logo, whose name it looks for. The self-closing tag is
  // opened up to take the link as a child.
  builder.replace(builder.master, R"(name="Shape 9"/>)",
                  R"(name="Logo"><a:hlinkClick r:id="rId3" action="ppaction://hlinksldjump"/></p:cNvPr>)");
  // The link above names rId3, so the slide's relationship has to be the one that gets this id on
  // the master.
  builder.package()
      .add_relationship(builder.master, opc::standard_relationship_type("slide"), builder.add_slide(""))
      .value();
  const Reading read(builder);
  EXPECT_THAT(read.deck, Fits(R"({
      "masters":[{"id":"slideMaster1", "themeId":"theme1", "background":"#FFFFFF",
                  "elements":[{"id":"slideMaster1-9","link":{"slideId":"slide1"}}],
                  "placeholders":[{"kind":"title","fontSize":44,"align":"center"},{"kind":"body","idx":1,"fontSize":28}],
                  "textStyles":{"title":[{"font":"Heading"}],"body":[{"marginLeft":228600,"bullet":{"char":"•"}}]}}],
      "layouts":[{"masterId":"slideMaster1", "elements":[{"id":"slideLayout1-9"}],
                  "placeholders":[{"kind":"title","fontSize":null,"transform":null},{"kind":"body"}]}]})"_json));
  EXPECT_EQ(read.warnings, Lines{});
}

// A relationship that repeats the id of the master's theme cannot be told from it, so it leads to no layout, which the
// removal of would take the theme's relationship with it.
TEST(Pages, ARelationshipThatRepeatsAnIdLeadsNowhere) {
  DeckBuilder builder;
  builder.add_slide("");
  // The target is the presentation part, so a layout wrongly taken from this relationship would
  // have the id presentation. That is the id the removal below tries.
  builder.replace(opc::rels_part_name(builder.master), "</Relationships>",
                  concat({R"(<Relationship Id="rId2" Type=")", opc::standard_relationship_type("slideLayout"),
                          R"(" Target="../presentation.xml"/></Relationships>)"}));
  Host host = Host::with_package(builder.bytes());
  EXPECT_THAT(host.deck()["layouts"], Fits(R"([{"id":"slideLayout1"}])"_json));
  EXPECT_THAT(host.refusal("layout_remove", json::Object{{"layoutId", "presentation"}}),
              testing::StartsWith("layout-not-found"));
  // Saving and reading again shows that the master still finds its theme after the refused
  // removal.
  EXPECT_THAT(Host::with_package(host.save()).deck()["masters"], Fits(R"([{"themeId":"theme1"}])"_json));
}

// The gradient lists its stops from 100 down to 0, yet they are expected in rising order, and the
// plain background is the colour of the stop at 0. Alpha is in thousandths of a percent, so 50000
// becomes 50. A fault in a layout is reported against the slide that shows it, one in the master
// against the master itself.
TEST(Pages, BackgroundsAreKeptOrReportedWhereTheyShow) {
  const auto gradient = [](std::string_view path) {
    return fmt::format(
        R"(<p:bgPr><a:gradFill><a:gsLst><a:gs pos="100000"><a:srgbClr val="FF0000"/></a:gs>)"
        R"(<a:gs pos="0"><a:srgbClr val="0000FF"/></a:gs></a:gsLst><a:path path="{}"/></a:gradFill></p:bgPr>)",
        path);
  };
  const std::string_view slide = "/ppt/slides/slide1.xml";
  const struct {
    std::string_view part;
    std::string background;
    json::Value on_slide;
    Lines warnings;
  } cases[] = {
      {slide,
       "<p:bgPr>" + solid("accent1", R"(<a:alpha val="50000"/>)") + "</p:bgPr>",
       R"({"background":"#4472C4","backgroundAlpha":50})"_json,
       {}},
      {slide, R"(<p:bgRef idx="1001"><a:schemeClr val="bg2"/></p:bgRef>)", R"({"background":"#E0E0E0"})"_json, {}},
      {slide,
       gradient("circle"),
       R"({"background":"#0000FF","backgroundGradient":{"stops":[{"position":0},{"position":100}]}})"_json,
       {}},
      {slide, gradient("spiral"), R"({"background":null})"_json, {"approximated slide1: background-slide "}},
      {DeckBuilder::layout, "", "{}"_json, {"approximated slide1: background-layout slideLayout1"}},
      {DeckBuilder::master, "", "{}"_json, {"approximated slideMaster1: background-missing "}},
      {DeckBuilder::master, "<p:bgPr><a:noFill/></p:bgPr>", "{}"_json, {"approximated slideMaster1: background-none "}},
  };
  for (const auto& [part, background, on_slide, warnings] : cases) {
    DeckBuilder builder;
    builder.add_slide("");
    // The background goes in front of the shape tree, the place the format gives it.
    builder.replace(part, "<p:spTree>", "<p:bg>" + background + "</p:bg><p:spTree>");
    const Reading read(builder);
    EXPECT_THAT(read.slide(), Fits(on_slide));
    EXPECT_EQ(read.warnings, warnings) << background;
  }
}

// Replies take numbers from the same count as comments, and modern comments come before legacy
// ones: c1 and its reply c2, then c3, then legacy c4 and its reply c5. The anchor is the shape
// marker 4, not the text marker 7 after it. Shape 5 does not exist, so that comment loses its
// anchor and is reported.
TEST(Pages, CommentsOfBothGenerationsShareOneCount) {
  DeckBuilder builder;
  const std::string slide = builder.add_slide(text_box("<a:p/>", 4));
  builder.add_part(builder.presentation,
                   {"/ppt/authors.xml", opc::rel_type::authors, R"(<l><a id="A" name="Ann"/></l>)"});
  builder.add_part(builder.presentation, {"/ppt/old.xml", "commentAuthors", R"(<l><a id="0" name="Bob"/></l>)"});
  builder.add_part(
      slide,
      {"/ppt/comments/modern.xml", opc::rel_type::comments,
       "<p188:cmLst" + bind(xml::Ns::p188) + bind(xml::Ns::a) +
           R"(><p188:cm authorId="A" status="closed"><deMkLst><sldMk id="1"/><spMk id="4"/><txMk id="7"/></deMkLst>)"
           R"(<p188:replyLst><p188:reply authorId="Z"/></p188:replyLst><p188:txBody><a:p>)" +
           run("Hi") +
           R"(</a:p></p188:txBody></p188:cm>)"
           R"(<p188:cm authorId="A"><deMkLst><spMk id="5"/></deMkLst><p188:pos x="1e300" y="-0.5"/></p188:cm></p188:cmLst>)"});
  builder.add_part(
      slide,
      {"/ppt/comments/legacy.xml", "comments",
       "<p:cmLst" + bind(xml::Ns::p) + bind(xml::Ns::p15) +
           R"(><p:cm authorId="0" idx="1"><p:pos x="10" y="20"/><p:text>Old</p:text></p:cm>)"
           R"(<p:cm authorId="0" idx="2"><p:extLst><p15:parentCm authorId="0" idx="1"/></p:extLst></p:cm></p:cmLst>)"});
  const Reading read(builder);
  // Modern positions are rounded and clamped: -0.5 becomes -1 and 1e300 the largest signed 64-bit
  // value. Legacy positions count 576ths of an inch, 1587.5 EMU each, so 10 gives 15875 and 20
  // gives 31750.
  EXPECT_THAT(read.slide()["comments"], Fits(R"([
      {"id":"slide1-c1","author":"Ann","text":"Hi","elementId":"slide1-4","position":null,"resolved":true,"replies":[{"id":"slide1-c2","author":""}]},
      {"id":"slide1-c3","position":{"x":9223372036854775807,"y":-1}},
      {"id":"slide1-c4","author":"Bob","text":"Old","position":{"x":15875,"y":31750},"replies":[{"id":"slide1-c5"}]}])"_json));
  EXPECT_EQ(read.warnings, (Lines{"approximated slide1: comment-status closed", "approximated slide1: comment-author Z",
                                  "approximated slide1: comment-anchor 5"}));
}

// An unreadable comment part uses up no number, so the legacy comment is c1. The list of authors
// is unreadable as well, which costs the names but not the comments.
TEST(Pages, CommentsAndAuthorsThatAreNoXmlAreLeftOutAndKeptOnSaving) {
  DeckBuilder builder;
  const std::string slide = builder.add_slide("");
  builder.add_part(builder.presentation, {"/ppt/authors.xml", opc::rel_type::authors, "<l>"});
  builder.add_part(slide, {"/ppt/comments/broken.xml", opc::rel_type::comments, "\xFF<"});
  builder.add_part(slide, {"/ppt/comments/legacy.xml", "comments",
                           "<p:cmLst" + bind(xml::Ns::p) + R"(><p:cm><p:text>Old</p:text></p:cm></p:cmLst>)"});
  const Reading read(builder);
  EXPECT_THAT(read.slide()["comments"], Fits(R"([{"id":"slide1-c1","text":"Old"}])"_json));
  EXPECT_EQ(read.warnings, (Lines{"skipped slide1: comments-unreadable /ppt/comments/broken.xml",
                                  "approximated /ppt/authors.xml: comment-authors-unreadable ",
                                  "approximated slide1: comment-author "}));

  Host host = Host::with_package(builder.bytes());
  host.ok("comment_add", R"({"slideId":"slide1","text":"New","author":"Ann","created":"2024-05-01T09:30"})"_json);
  // Calls the operation itself because the answer carries the list of what could not be saved
  // beside the data. The new author cannot be entered in a part that does not parse, so that part
  // is reported and left as it was.
  const json::Value answer = host.ok("deck_save");
  EXPECT_THAT(answer["unsaved"], Fits(R"([{"location":"/ppt/authors.xml","kind":"comment-author","name":""}])"_json));
  const Bytes saved = base64_decode(*answer["data"].as_string()).value();
  const opc::Package source = opc::Package::open(builder.bytes()).value();
  const opc::Package package = opc::Package::open(saved).value();
  // Equal fingerprints show that neither broken part was rewritten or dropped, even though the
  // slide gained a comment in the same save.
  for (const std::string_view part : {"/ppt/authors.xml", "/ppt/comments/broken.xml"})
    EXPECT_EQ(package.fingerprint(part), source.fingerprint(part)) << part;
  EXPECT_THAT(Host::with_package(saved).slide("slide1")["comments"], Fits(R"([{"text":"Old"},{"text":"New"}])"_json));
  // The slide still points at the broken part too; its content alone would be of no use without
  // the relationship.
  EXPECT_EQ(package.find_relationship_target(slide, "/comments").value(), "/ppt/comments/broken.xml");
  EXPECT_EQ(package_faults(saved, builder.bytes()), "");
}

}  // namespace
}  // namespace korvelin::test
