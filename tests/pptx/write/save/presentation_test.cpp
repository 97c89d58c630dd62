// The presentation part, its properties and the comments.
#include <gmock/gmock.h>

#include "model/lookup.h"
#include "pptx/write/save/opened_deck.h"

namespace korvelin::pptx {
namespace {

using namespace testing;

constexpr std::string_view properties_xml = "/ppt/presProps.xml";

// Adds a slide that the opened file has no entry for, so a save must choose its id and
// relationship. The deck needs a layout, since front() on an empty list is undefined.
void add_slide(Deck& deck, std::string id) {
  Slide& slide = deck.slides.emplace_back().edit();
  slide.id = std::move(id);
  slide.layout_id = deck.layouts.front()->id;
}

TEST(SlideList, KeepsEntriesAsTheyWereAndNeverReusesAnId) {
  // The odd spacing and single quotes given to entry 256 would be lost if a save rewrote it. Entry
  // 300 names a relationship that does not exist: it yields no slide, yet its id counts as taken.
  OpenedDeck opened = OpenedDeck::with_slides(3).patched(presentation_xml, R"(<p:sldId id="256")",
                                                         R"(<p:sldId id="300" r:id="none"/><p:sldId  id='256')");
  opened.deck.slides = {opened.deck.slides[2], opened.deck.slides[0]};
  add_slide(opened.deck, "slide7");
  add_slide(opened.deck, "pasted");
  // The number in slide7 gives 255 + 7 = 262, just as slide1 has 256. No number can be read from
  // pasted, so it gets one above the highest id, 300 + 1 = 301. The dropped slide's 257 is not
  // given out again, and the entry without a slide moves to the end.
  EXPECT_THAT(opened.save().text(presentation_xml),
              HasSubstr(R"(<p:sldIdLst><p:sldId id="258" r:id="rId6"/><p:sldId  id='256' r:id="rId4"/>)"
                        R"(<p:sldId id="262" r:id="rId7"/><p:sldId id="301" r:id="rId8"/>)"
                        R"(<p:sldId id="300" r:id="none"/></p:sldIdLst>)"));
}

TEST(SlideList, StaysInsideTheRangeOfIds) {
  // The entry now has the highest id the format allows, so one above it would be out of range. The
  // new slide has to take a free id lower down.
  OpenedDeck opened = OpenedDeck::with_slides().patched(presentation_xml, R"(id="256")", R"(id="2147483647")");
  add_slide(opened.deck, "pasted");
  EXPECT_THAT(opened.save().text(presentation_xml), HasSubstr(R"(<p:sldId id="256")"));
}

TEST(SlideList, KeepsARelationshipThatAKeptEntryShares) {
  OpenedDeck opened =
      OpenedDeck::with_slides(2).patched(presentation_xml, R"(<p:sldId id="256" r:id="rId4"/>)",
                                         R"(<p:sldId id="256" r:id="rId4"/><p:sldId id="300" r:id="rId4"/>)");
  ASSERT_EQ(opened.deck.slides.size(), 3);
  // Entries 256 and 300 both lead to the first slide's part through rId4. Removing the slide of
  // 256 must leave the relationship and the part in place, because 300 still needs them.
  opened.deck.slides.erase(opened.deck.slides.begin());
  const OpenedDeck saved = opened.save();
  EXPECT_THAT(saved.text(presentation_xml),
              HasSubstr(R"(<p:sldIdLst><p:sldId id="300" r:id="rId4"/><p:sldId id="257" r:id="rId5"/></p:sldIdLst>)"));
  EXPECT_EQ(saved.deck.slides.size(), 2);
  EXPECT_THAT(saved.removed, IsEmpty());
  EXPECT_EQ(saved.faults(), "");
}

TEST(SlideList, GivesASlideThatSharesAnotherSlidesPartAPartOfItsOwn) {
  OpenedDeck opened =
      OpenedDeck::with_slides().patched(presentation_xml, R"(<p:sldId id="256" r:id="rId4"/>)",
                                        R"(<p:sldId id="256" r:id="rId4"/><p:sldId id="300" r:id="rId4"/>)");
  ASSERT_EQ(opened.deck.slides.size(), 2);
  // The two slides are separate values in the deck but one part in the file. Written back to that
  // part, this change would move the element on both slides.
  opened.slide(1).elements[0].edit().transform.x = 12345;
  const OpenedDeck saved = opened.save();
  ASSERT_EQ(saved.deck.slides.size(), 2);
  EXPECT_EQ(saved.deck.slides[0]->elements[0]->transform.x, 100);
  EXPECT_EQ(saved.deck.slides[1]->elements[0]->transform.x, 12345);
  EXPECT_EQ(saved.text(first_slide_xml), opened.text(first_slide_xml));
  EXPECT_EQ(saved.faults(), "");
}

TEST(PresentationPart, WritesAndRemovesSizesSectionsAndShows) {
  OpenedDeck opened = OpenedDeck::with_slides(2).patched(presentation_xml, "<p:sldSz ", R"(<p:sldSz type="custom" )");
  add_slide(opened.deck, "slide9");
  opened.deck.page_size = {9144000, 5143500};
  opened.deck.notes_size = PageSize{9144000, 6858000};
  opened.deck.first_slide_number = 0;
  opened.deck.sections = std::vector<Section>{{"a", "A & B", {"slide1"}}, {"b", "Rest", {"slide2", "slide9"}}};
  // No slide has the id "gone", so a save leaves it out and keeps the order of the others.
  opened.deck.custom_shows = std::vector<CustomShow>{{4, "Short", {"slide9", "gone", "slide1"}}};
  OpenedDeck saved = opened.save();
  EXPECT_EQ(saved.faults(), "");
  EXPECT_THAT(saved.text(presentation_xml), HasSubstr(R"(<p:sldSz cx="9144000" cy="5143500"/>)"));
  EXPECT_EQ(saved.deck.notes_size, opened.deck.notes_size);
  EXPECT_EQ(saved.deck.first_slide_number, 0u);
  EXPECT_THAT(*saved.deck.sections,
              ElementsAre(Field(&Section::name, "A & B"), Field(&Section::slide_ids, ElementsAre("slide2", "slide9"))));
  EXPECT_THAT(*saved.deck.custom_shows, ElementsAre(CustomShow{4, "Short", {"slide9", "slide1"}}));

  // Sections are kept in the extension list at the end of the part. Clearing them leaves that list
  // in place, but empty.
  saved.deck.sections.edit().clear();
  saved.deck.custom_shows.edit().clear();
  EXPECT_THAT(saved.save().text(presentation_xml),
              EndsWith(R"(</p:defaultTextStyle><p:extLst></p:extLst></p:presentation>)"));
}

TEST(PresentationPart, HoldsTheNearestSlideSizeThatTheFormatAllows) {
  OpenedDeck opened = OpenedDeck::with_slides();
  // The width is above its upper limit and the height below its lower one, so each is held to the
  // nearest limit. One loss is reported for the pair.
  opened.deck.page_size = {9'144'000'000'000, 74};
  for (const OpenedDeck& saved : {opened.save(), OpenedDeck::saved_from(opened.deck)}) {
    EXPECT_EQ(saved.deck.page_size, (PageSize{51'206'400, 914'400}));
    EXPECT_THAT(saved.losses, ElementsAre(HasSubstr("page-size")));
  }
}

TEST(Properties, ShowSettingsOfANewDeckCreateTheirPart) {
  Deck deck = OpenedDeck::new_deck(2);
  deck.show = ShowSettings{.loop = true, .show_media_controls = false, .range = ShowRange{1, 2}};
  deck.read_only_recommended = true;
  OpenedDeck saved = OpenedDeck::saved_from(deck);
  EXPECT_EQ(saved.faults(), "");
  EXPECT_EQ(saved.deck.show, deck.show);
  EXPECT_EQ(saved.deck.read_only_recommended, true);

  // Resetting writes defaults into the element that is already there: loop becomes 0, the range 1
  // to 2 becomes sldAll, and the media controls get val 1. Nothing about the read-only
  // recommendation remains after showPr.
  saved.deck.show.reset();
  saved.deck.read_only_recommended.reset();
  EXPECT_THAT(saved.save().text(properties_xml),
              AllOf(HasSubstr(R"(<p:showPr loop="0"><p:sldAll/><p:extLst>)"),
                    EndsWith(R"(val="1"/></p:ext></p:extLst></p:showPr></p:presentationPr>)")));
}

TEST(Properties, APropertiesPartThatIsMissingOrNotXmlIsWrittenAfresh) {
  Deck deck = OpenedDeck::new_deck();
  deck.show = ShowSettings{.loop = true};
  const OpenedDeck plain = OpenedDeck::saved_from(deck);
  for (const char* bytes : {"", "not XML"}) {
    SCOPED_TRACE(bytes);
    opc::Package package = plain.package;
    if (*bytes) {
      package.put(properties_xml, bytes);
    } else {
      package.remove(properties_xml);
    }
    OpenedDeck opened(package.save().value());
    opened.deck.show = ShowSettings{.loop = true, .range = ShowRange{1, 1}};
    opened.deck.read_only_recommended = true;
    const OpenedDeck saved = opened.save();
    EXPECT_EQ(saved.deck.show, opened.deck.show);
    EXPECT_EQ(saved.deck.read_only_recommended, true);
    EXPECT_EQ(saved.faults(), "");
  }
}

TEST(Properties, AnEmptyUnprefixedShowGetsBothItsChildren) {
  Deck deck = OpenedDeck::new_deck();
  deck.show = ShowSettings{.loop = true};
  // The order of the patches matters: the first looks for tags with their prefix, so it has to run
  // before the prefixes are stripped.
  OpenedDeck opened = OpenedDeck::saved_from(deck)
                          .patched(properties_xml, "><p:sldAll/></p:showPr>", "/>")
                          .patched(properties_xml, "xmlns:p=", "xmlns=")
                          .patched(properties_xml, "<p:", "<")
                          .patched(properties_xml, "</p:", "</");
  opened.deck.show = ShowSettings{.show_media_controls = false, .custom_show = 3};
  EXPECT_THAT(opened.save().text(properties_xml), HasSubstr(R"(<showPr loop="0"><custShow id="3"/><extLst><ext uri=)"));
}

TEST(Properties, ATitleWithoutAPlaceIsALoss) {
  OpenedDeck opened = OpenedDeck::with_slides();
  opened.deck.title = "a < b";
  EXPECT_EQ(opened.save().deck.title, "a < b");
  // The title is stored in this part, so without it a changed title has nowhere to go and is
  // reported.
  opened.package.remove("/docProps/core.xml");
  EXPECT_THAT(opened.save().losses, ElementsAre("presentation title a < b"));
}

Comment comment(std::string id, std::string author) {
  return {{std::move(id), std::move(author), "2024-01-02T03:04:05", "a\n\nb"}};
}

TEST(Comments, ReadBackWithTheirAnchorsRepliesAndAuthors) {
  Deck deck = OpenedDeck::new_deck();
  Slide& slide = deck.slides[0].edit();
  // Shape id 1 is the tree's own, so this element is written under another one.
  slide.elements.push_back(rectangle("slide1-1"));
  slide.comments = {comment("c1", "ßeta van der"), comment("c2", "Ann"), comment("c3", "Ann")};
  slide.comments[0].element_id = slide.comments[1].element_id = "slide1-1";
  slide.comments[0].replies = {comment("r1", "Ann")};
  slide.comments[2].position = SlidePoint{5, 6};
  slide.comments[2].resolved = true;
  OpenedDeck saved = OpenedDeck::saved_from(deck);
  EXPECT_EQ(saved.faults(), "");
  const Slide& back = *saved.deck.slides[0];
  ASSERT_THAT(back.comments, SizeIs(3));
  EXPECT_EQ(back.comments[0].text, "a\n\nb");
  EXPECT_THAT(back.comments[0].replies, ElementsAre(Field(&CommentReply::author, "Ann")));
  // The element was written under another id, so the anchor is compared with the id read back and
  // not with slide1-1.
  EXPECT_EQ(back.comments[1].element_id, back.elements[1]->id);
  EXPECT_EQ(back.comments[2].position, slide.comments[2].position);
  EXPECT_TRUE(back.comments[2].resolved);
  const std::string authors = saved.text("/ppt/authors.xml");
  // The ß becomes SS in upper case and "van" adds V, after which "der" adds nothing. Ann is listed
  // first although the other author wrote the first comment.
  EXPECT_THAT(authors, ContainsRegex(R"(name="Ann" initials="A".*initials="SSV")"));

  // The old comments go with their part, but their authors stay listed. Cutting the old text at
  // its last < drops the closing tag, and the new part must begin with all the rest before it
  // names Bo.
  saved.slide().comments = {comment("c4", "Bo")};
  const OpenedDeck again = saved.save();
  EXPECT_THAT(again.removed, ElementsAre("/ppt/comments/modernComment_1.xml"));
  EXPECT_THAT(again.text("/ppt/authors.xml"),
              AllOf(StartsWith(authors.substr(0, authors.rfind('<'))), HasSubstr("Bo")));
}

}  // namespace
}  // namespace korvelin::pptx
