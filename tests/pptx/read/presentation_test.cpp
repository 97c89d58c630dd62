/*
 * Checks how a presentation is opened: which input is refused and with what message, which damage
 * is only reported, and which properties reach the deck. Most tests build a package with
 * DeckBuilder, damage or extend one detail, and either expect deck_open to refuse it or read it
 * and compare deck and warnings. Some go on to edit, save and open again, to show that a flaw that
 * was tolerated does not spoil the saved file. Refusal texts are compared in the wording users
 * get, part of which is Russian.
 */
#include "harness/samples.h"
#include "pptx/read/slide_list.h"
#include "reading.h"
#include "support/base64.h"
#include "support/utf.h"

namespace korvelin::test {
namespace {

// The file name given here returns in the messages, which is why expected refusals contain a.pptx.
std::string refusal_of(DeckBuilder& builder) {
  return Host::with_new_deck().refusal("deck_open",
                                       json::Object{{"name", "a.pptx"}, {"data", base64_encode(builder.bytes())}});
}

// The first two requests hold two faults each, and the answer tells which check comes first:
// types, then the time, then the data. February 30 has the right shape but is no date. The last
// request is valid base64 for three zero bytes, which are no package.
TEST(Opening, ChecksItsParametersInOrder) {
  auto host = Host::with_new_deck();
  EXPECT_EQ(host.refusal("deck_open", R"({"name":1,"data":"","now":""})"_json),
            "invalid-params: name and data must be strings");
  EXPECT_EQ(host.refusal("deck_open", R"({"name":"a","data":"?","now":"2024-02-30T10:00:00"})"_json),
            "invalid-params: now must be local time YYYY-MM-DDTHH:MM:SS");
  EXPECT_THAT(host.refusal("deck_open", R"({"name":"a","data":"?"})"_json),
              testing::StartsWith("invalid-params: data: "));
  EXPECT_THAT(host.refusal("deck_open", R"({"name":"x/a","data":"AAAA"})"_json),
              testing::StartsWith("open-unreadable: x/a: "));
}

// Folders and the last extension go, so Q3.final keeps its inner dot. A leading dot starts a name
// and not an extension. A last segment of one dot is passed over, so dot./. is named after the
// segment before it, less its trailing dot; two dots name no file and give the fallback.
TEST(Opening, ADeckWithoutATitleIsNamedAfterItsFile) {
  const std::string data = base64_encode(DeckBuilder().bytes());
  const std::pair<std::string_view, std::string_view> cases[] = {{"reports/Q3.final.pptx", "Q3.final"},
                                                                 {"", "presentation"},
                                                                 {"a/..", "presentation"},
                                                                 {".hidden", ".hidden"},
                                                                 {"dot./.", "dot"}};
  for (const auto& [name, title] : cases) {
    EXPECT_EQ(Host().ok("deck_open", json::Object{{"name", name}, {"data", data}})["deck"]["title"], title);
  }
}

// The time is passed in, so the expected date does not depend on the clock. The old text of the
// field is replaced, while the break stays a line break in the text.
TEST(Opening, RefreshesADateFieldButNotTheBreakAfterIt) {
  DeckBuilder builder;
  builder.add_slide(text_box(R"(<a:p><a:fld type="datetime1"><a:t>old</a:t></a:fld><a:br/>)" + run("x") + "</a:p>"));
  const auto answer =
      Host().ok("deck_open",
                json::Object{{"name", "a"}, {"data", base64_encode(builder.bytes())}, {"now", "2024-03-05T10:00:00"}});
  EXPECT_EQ(answer["deck"]["slides"][0]["elements"][0]["text"], "3/5/24\nx");
}

// Each case changes one string in an otherwise readable deck; an empty replacement deletes it.
// Binding the prefix p to another namespace hides the shape tree although its tag reads the same,
// so names are matched by namespace and not by prefix. Only the start of a message is compared,
// since the parser's own words may follow.
TEST(Opening, SaysWhatMakesAPackageUnreadable) {
  const std::string master(DeckBuilder::master);
  const struct {
    std::string part, from, to, refusal;
  } cases[] = {
      {"/_rels/.rels", "relationships/officeDocument", "relationships/other",
       "пакет не презентация: нет связи officeDocument"},
      {"/ppt/presentation.xml", "presentationml/2006", "other/2006",
       "пакет не презентация: /ppt/presentation.xml не p:presentation"},
      {"/ppt/presentation.xml", "rId1", "rId9", "пакет не презентация: в презентации нет мастера"},
      {opc::rels_part_name(master), "relationships/theme", "relationships/other",
       "пакет не презентация: у " + master + " нет темы"},
      {master, "<p:spTree>", R"(<p:spTree xmlns:p="other">)", "пакет не презентация: у " + master + " нет p:spTree"},
      {"/ppt/theme/theme1.xml", R"(<a:latin typeface="Body"/>)", "", "в теме нет узла a:minorFont/a:latin"},
      {"/ppt/theme/theme1.xml", "</a:theme>", "", "тема не XML: "},
      {"/ppt/slides/slide1.xml", "</p:sld>", "", "часть /ppt/slides/slide1.xml не XML: "},
      {"/ppt/_rels/presentation.xml.rels", "slide1.xml", "slide9.xml", "части /ppt/slides/slide9.xml в пакете нет"},
  };
  for (const auto& [part, from, to, refusal] : cases) {
    DeckBuilder builder;
    builder.add_slide("");
    builder.replace(part, from, to);
    EXPECT_THAT(refusal_of(builder), testing::StartsWith("open-not-pptx: a.pptx: " + refusal));
  }
}

// The target of 1 MiB is stored once but used by 500 runs, which would make 500 MiB of content out
// of a small file. The budget therefore has to count what is produced, not what is stored.
TEST(Opening, RefusesAPackageThatMultipliesItsContentBeyondTheBudget) {
  DeckBuilder builder;
  std::string runs;
  for (int i = 0; i < 500; ++i) runs += run("x", "", R"(<a:hlinkClick r:id="rId2"/>)");
  const std::string slide = builder.add_slide(text_box("<a:p>" + runs + "</a:p>"));
  builder.package()
      .add_external_relationship(slide, opc::standard_relationship_type("hyperlink"), std::string(1 << 20, 'x'))
      .value();
  EXPECT_EQ(refusal_of(builder),
            "open-unreadable: a.pptx: часть /ppt/slides/slide1.xml повреждена: содержимое слишком велико");
}

// The blanks make the group's properties 1 MiB long without adding any meaning. Each of the 500
// members takes its fill from the group, and charging that text to each of them passes the budget,
// where charging it once would not.
TEST(Opening, ChargesAGroupsFillToEveryMemberThatTakesIt) {
  std::string group = "<p:grpSp><p:grpSpPr>" + frame(0, 0, 1, 1) + std::string(1 << 20, ' ') + "</p:grpSpPr>";
  for (int i = 0; i < 500; ++i) group += "<p:sp><p:spPr><a:grpFill/></p:spPr></p:sp>";
  DeckBuilder builder;
  builder.add_slide(group + "</p:grpSp>");
  EXPECT_THAT(refusal_of(builder), testing::EndsWith("содержимое слишком велико"));
}

// The faults are added in another order than they are reported, so the list shows the order of the
// reading. The skipped slide leads although others are only approximated. Its key comes from its
// id: 300 - 255 = 45. The notes master is named twice because both its header and footer settings
// and its placeholders are lost.
TEST(Opening, ReportsLossesInTheOrderOfTheWalkWithTheSkippedFirst) {
  DeckBuilder builder;
  const std::string slide = builder.add_slide("");
  builder.add_part(slide, {"/ppt/notesSlides/n.xml", "notesSlide", "<"});
  builder.add_part("/", {"/docProps/core.xml", "core", "<"});
  builder.add_part(builder.presentation, {"/ppt/presProps.xml", "presProps", "<"});
  builder.add_part(builder.presentation, {"/ppt/nm.xml", "notesMaster", "<"});
  builder.replace(opc::rels_part_name(slide), "relationships/slideLayout", "relationships/other");
  // A comma makes the width no number, so the page falls back to the default of 12192000, the same
  // value as before.
  builder.replace(builder.presentation, R"(cx="12192000")", R"(cx="1,5")");
  builder.replace(builder.presentation, "</p:sldIdLst>", R"(<p:sldId id="300" r:id="gone"/></p:sldIdLst>)");
  const Reading read(builder);
  EXPECT_EQ(read.warnings,
            (Lines{"skipped slide45: slide-unresolved gone", "approximated presentation: page-size-default ",
                   "approximated slide1: slide-without-layout ",
                   "approximated slide1: notes-unreadable /ppt/notesSlides/n.xml",
                   "approximated /docProps/core.xml: title-unreadable ",
                   "approximated /ppt/presProps.xml: show-settings-unreadable ",
                   "approximated /ppt/nm.xml: notes-header-footer-unreadable ",
                   "approximated /ppt/nm.xml: notes-master-unreadable "}));
  EXPECT_THAT(read.deck, Fits(R"({"slides":[{"id":"slide1","layoutId":""}],"pageSize":{"width":12192000}})"_json));
}

// The missing layout shows as an empty id, and an edit must neither need a layout nor leave faults
// in the saved package.
TEST(Opening, KeepsASlideWithoutALayoutAndSavesItAfterAnEdit) {
  DeckBuilder builder;
  const std::string slide = builder.add_slide(text_box("<a:p>" + run("hello") + "</a:p>", 4));
  builder.replace(opc::rels_part_name(slide), "relationships/slideLayout", "relationships/other");
  Host host = Host::with_package(builder.bytes());
  host.ok("text_splice", R"({"slideId":"slide1","elementId":"slide1-4","at":0,"insert":"A"})"_json);
  const Bytes saved = host.save();
  EXPECT_THAT(Host::with_package(saved).slide("slide1"),
              Fits(R"({"layoutId":"","elements":[{"text":"Ahello"}]})"_json));
  EXPECT_EQ(package_faults(saved, builder.bytes()), "");
}

// A template may keep its master, layouts and view in UTF-16, of either byte order.
TEST(Opening, ReadsUtf16PartsAndSavesAnEditedOneAsUtf8) {
  DeckBuilder builder;
  const std::string slide = builder.add_slide(text_box("<a:p>" + run("hé") + "</a:p>", 4));
  const std::pair<std::string_view, bool> encoded[] = {
      {DeckBuilder::master, true}, {DeckBuilder::layout, false}, {slide, true}};
  // The declaration is changed while the part is still plain text; after the conversion the search
  // string would no longer match. The byte order mark then tells the reader which half of a unit
  // comes first: é, U+00E9, is E9 00 in little endian and 00 E9 in big endian.
  for (const auto& [part, is_little_endian] : encoded) {
    builder.replace(part, R"(encoding="UTF-8")", R"(encoding="UTF-16")");
    std::string bytes = is_little_endian ? "\xFF\xFE" : "\xFE\xFF";
    for (const char16_t unit : to_utf16(builder.package().get(part)->view())) {
      const char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
      bytes += is_little_endian ? std::string{low, high} : std::string{high, low};
    }
    builder.package().put(part, std::move(bytes));
  }
  const opc::Package source = opc::Package::open(builder.bytes()).value();
  Host host = Host::with_package(builder.bytes());
  host.ok("text_splice", R"({"slideId":"slide1","elementId":"slide1-4","at":0,"insert":"A"})"_json);
  const Bytes saved = host.save();
  const opc::Package package = opc::Package::open(saved).value();
  EXPECT_THAT(std::string(package.get(slide)->view()),
              testing::StartsWith(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"));
  // Only the edited slide is written anew, as UTF-8. Master and layout keep their UTF-16 bytes, so
  // one package may mix encodings.
  EXPECT_NE(package.fingerprint(slide), source.fingerprint(slide));
  EXPECT_EQ(package.fingerprint(DeckBuilder::master), source.fingerprint(DeckBuilder::master));
  EXPECT_EQ(package.fingerprint(DeckBuilder::layout), source.fingerprint(DeckBuilder::layout));
  EXPECT_THAT(Host::with_package(saved).slide("slide1"), Fits(R"({"elements":[{"text":"Ahé"}]})"_json));
  EXPECT_EQ(package_faults(saved, builder.bytes()), "");
}

// A key is the id less 255, so 256 gives slide1 and 300 gives slide45. A repeated, missing or too
// small id gets the number after the highest one in use: with 5000 as slide4745, the id 100
// becomes slide4746. When the highest id is already 2147483647 there is no number above it, and
// the lowest free ones are used, here 2 and 3.
TEST(Opening, GivesEverySlideAKeyOfItsOwn) {
  const std::pair<std::vector<std::optional<std::uint64_t>>, Lines> cases[] = {
      {{256, 300, 257}, {"slide1", "slide45", "slide2"}},
      {{256, 256, std::nullopt, 257}, {"slide1", "slide3", "slide4", "slide2"}},
      {{100, 5000}, {"slide4746", "slide4745"}},
      {{2147483647, std::nullopt, 256, std::nullopt}, {"slide2147483392", "slide2", "slide1", "slide3"}},
  };
  for (const auto& [ids, keys] : cases) EXPECT_EQ(pptx::slide_keys(ids), keys);
}

// The unknown id 999 is passed over and does not spoil the order. With the two slides swapped the
// sections no longer match the deck, which is reported. The braces of the uri are doubled because
// the text goes through fmt::format.
TEST(Opening, KeepsSectionsOnlyWhenTheyListTheDeckInOrder) {
  const auto read = [](int first, int second) {
    DeckBuilder builder;
    builder.add_slide("");
    builder.add_slide("");
    builder.replace(
        builder.presentation, "</p:presentation>",
        fmt::format(
            R"(<p:extLst><p:ext uri="{{521415D9-36F7-43E2-AB2F-B90AF26B5E84}}"><p14:sectionLst><p14:section id="s" name="All">)"
            R"(<p14:sldIdLst><p14:sldId id="{}"/><p14:sldId id="999"/><p14:sldId id="{}"/></p14:sldIdLst></p14:section>)"
            R"(</p14:sectionLst></p:ext></p:extLst></p:presentation>)",
            first, second));
    return Reading(builder);
  };
  EXPECT_EQ(read(256, 257).deck["sections"], R"([{"id":"s","name":"All","slideIds":["slide1","slide2"]}])"_json);
  EXPECT_EQ(read(257, 256).warnings, Lines{"approximated presentation: sections "});
}

// Values that equal a default or cannot be read fall back: a first number of 1 becomes null and a
// useTimings of no counts as true. The file gives both a slide range and a custom show, and the
// custom show is the one kept. The header has text but is switched off, so it is null.
TEST(Opening, ReadsHowTheDeckIsShownAndPrinted) {
  DeckBuilder builder;
  // The slide has to come before the other parts, since the custom show refers to it as rId2.
  builder.add_slide("");
  const std::string bindings = bind(xml::Ns::p) + bind(xml::Ns::a) + bind(xml::Ns::p1710);
  builder.add_part(
      builder.presentation,
      {"/ppt/presProps.xml", "presProps",
       "<p:presentationPr" + bindings +
           R"(><p:showPr loop="1" useTimings="no"><p:sldRg st="2" end="5"/><p:custShow id="0"/></p:showPr>)"
           R"(<p:ext uri="{1BD7E111-0CB8-44D6-8891-C1BB2F81B7CC}"><p1710:readonlyRecommended val="1"/></p:ext></p:presentationPr>)"});
  builder.add_part(
      builder.presentation,
      {"/ppt/nm.xml", "notesMaster",
       "<p:notesMaster" + bindings + "><p:cSld><p:spTree>" +
           shape({2, R"(<p:ph type="ftr"/>)", frame(1, 2, 3, 4), text_body("<a:p>" + run("Foot") + "</a:p>")}) +
           shape({3, R"(<p:ph type="hdr"/>)", "", text_body("<a:p>" + run("Head") + "</a:p>")}) +
           R"(</p:spTree></p:cSld><p:hf hdr="0"/></p:notesMaster>)"});
  builder.replace(builder.presentation, "<p:presentation ", R"(<p:presentation firstSlideNum="1" )");
  builder.replace(
      builder.presentation, "</p:presentation>",
      R"(<p:custShowLst><p:custShow name="Short"><p:sldLst><p:sld r:id="rId2"/><p:sld r:id="x"/></p:sldLst></p:custShow></p:custShowLst></p:presentation>)");
  const Reading read(builder);
  // The header has no frame of its own and gets a default width of 2971800, while the footer keeps
  // its 3. The header is listed first although the file has it second.
  EXPECT_THAT(read.deck, Fits(R"({"firstSlideNumber":null, "notesSize":null, "readOnlyRecommended":true,
      "show":{"loop":true,"useTimings":true,"customShow":0,"range":null},
      "customShows":[{"id":0,"name":"Short","slideIds":["slide1"]}],
      "notesHeaderFooter":{"header":null,"footer":"Foot","pageNumber":true},
      "notesMaster":{"placeholders":[{"kind":"header","transform":{"width":2971800}},{"kind":"footer","transform":{"width":3}}]}})"_json));
  EXPECT_EQ(read.warnings, Lines{"approximated presentation: custom-show-slide Short"});
}

}  // namespace
}  // namespace korvelin::test
