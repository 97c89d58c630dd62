/*
 * Checks Document on small decks built in place: the ids it hands out, undo and redo, the change
 * reported for a request, and the storage of media. The usual path is to copy a slide or deck,
 * edit the copy, commit it and read the outcome back from the document. Where a report is wanted,
 * begin_request comes before the commits and end_request after them. Where several authors take
 * part, set_origin names the one whose commit or undo follows. PlaceIndex, which finds objects by
 * identity, is checked on its own.
 */
#include "document/document.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "document/id_index.h"
#include "model/lookup.h"

namespace korvelin {
namespace {

Slide slide_of(std::string id, std::initializer_list<Element> elements = {}) {
  Slide slide;
  slide.id = std::move(id);
  slide.elements.assign(elements.begin(), elements.end());
  return slide;
}

TEST(PlaceIndex, FindsTheFirstPlaceOfTheVeryObjectAndNoEqualOne) {
  const Shared<Slide> a(slide_of("a"));
  const Shared<Slide> b(slide_of("b"));
  const Shared<Slide> equal_to_a(slide_of("a"));
  // The object a stands at places 0 and 2, and the lookup must answer 0.
  const PlaceIndex<Slide> places(std::vector{a, b, a});
  EXPECT_EQ(places.find(a), 0U);
  EXPECT_EQ(places.find(b), 1U);
  // Equal content is not enough: this slide has the id and elements of a but is another object.
  EXPECT_EQ(places.find(equal_to_a), std::nullopt);
  EXPECT_EQ(PlaceIndex<Slide>({}).find(a), std::nullopt);

  std::vector<Shared<Slide>> many;
  for (int number = 0; number < 1000; ++number) many.emplace_back(slide_of(std::to_string(number)));
  const PlaceIndex<Slide> many_places(many);
  for (std::size_t place = 0; place < many.size(); ++place) ASSERT_EQ(many_places.find(many[place]), place);
  EXPECT_EQ(many_places.find(a), std::nullopt);
}

TEST(Document, IdsContinueAboveThoseOfTheDeck) {
  Document document(
      Deck{.id = "deck7",
           .slides = {slide_of("slide5", {{.group_id = "slide5-g9", .id = "slide5-3"}, {.id = "slide50-70"}}),
                      slide_of("slide+12"), slide_of("slide-40"), slide_of("intro")}});
  // The highest number that counts is the 12 of "slide+12", above the 7 of the deck. The 40 behind
  // a minus sign and the 50 inside an element id do not raise it.
  EXPECT_EQ(document.new_id(IdKind::section), "sec13");
  // Elements and groups of a slide share one count: group 9 lies above element 3, so the next
  // element gets 10 and the group after it 11. "slide50-70" does not count for "slide5", although
  // it begins with the same letters.
  EXPECT_EQ(document.new_element_id("slide5"), "slide5-10");
  EXPECT_EQ(document.new_group_id("slide5"), "slide5-g11");
  // On a slide without elements the numbers begin at 2.
  EXPECT_EQ(document.new_element_id("intro"), "intro-2");
}

TEST(Document, EditingOneOfTwoElementsWithOneIdSparesTheOther) {
  Document document(
      Deck{.slides = {slide_of("s", {{.alt_text = "first", .id = "twin"}, {.alt_text = "second", .id = "twin"}})}});
  const Slide before = document.slide(0);
  Slide after = before;
  // The copy still shares its elements with before, so edit() has to detach this one; otherwise
  // both slides would change and the comparisons below would prove nothing.
  after.elements[0].edit().hidden = true;
  document.commit_slide(0, after);
  ASSERT_TRUE(document.history_step(Direction::undo));
  EXPECT_EQ(document.slide(0), before);
  ASSERT_TRUE(document.history_step(Direction::redo));
  EXPECT_EQ(document.slide(0), after);
}

TEST(Document, ElementChangesAreUndoneBeneathOtherAuthorsUnlessTheyMeet) {
  Document document(Deck{.slides = {slide_of("s", {{.id = "a"}, {.id = "b"}, {.id = "c"}})}});
  const auto edit = [&](const char* author, auto change) {
    document.set_origin(author);
    Slide slide = document.slide(0);
    change(slide.elements);
    document.commit_slide(0, slide);
  };
  // Gives false when the step of this author cannot be taken back, which is how a conflict with
  // later work shows here.
  const auto undo = [&](const char* author) {
    document.set_origin(author);
    return document.history_step(Direction::undo).has_value();
  };
  // With "a" gone, elements[0] in the next two edits is "b". So Bob and Cy change one element,
  // while Ann's step concerns another.
  edit("ann", [](Elements& elements) { elements.erase(elements.begin()); });
  edit("bob", [](Elements& elements) { elements[0].edit().hidden = true; });
  edit("cy", [](Elements& elements) { elements[0].edit().alt_text = "mine"; });
  // Cy's later step changed the same element, so Bob's cannot be taken out from beneath it, even
  // though the two set different fields.
  EXPECT_FALSE(undo("bob"));
  EXPECT_TRUE(undo("ann"));
  EXPECT_EQ(ids_of(document.slide(0).elements), (std::vector<std::string>{"a", "b", "c"}));
  // "a" is back in front, which moves "b" to place 1, and Cy's text on it has survived Ann's undo.
  EXPECT_EQ(document.slide(0).elements[1]->alt_text, "mine");
}

TEST(Document, ChangedElementsAreReportedByIdAlsoWhereIdsRepeat) {
  // Makes a new object at each call, so two calls with the same arguments give elements that are
  // equal but not identical.
  const auto element = [](const char* id, const char* alt_text) {
    return Shared<Element>(Element{.alt_text = alt_text, .id = id});
  };
  const auto a = element("a", ""), b = element("b", ""), c = element("c", ""), d = element("d", "");
  const auto first_twin = element("x", "1"), second_twin = element("x", "2"), edited_twin = element("x", "3");
  using Ids = std::vector<std::string>;
  struct Case {
    Elements before, after;
    std::optional<Elements> put;  // None: no change of the elements is reported.
    // Ids that no element bears any more. When one of two twins goes, its id is still in use, so
    // this stays empty and the loss shows in the order alone.
    Ids removed;
    // Set when the sequence of ids differs, be it by a move, an addition or a removal; an edit in
    // place leaves it unset.
    std::optional<Ids> order;
  };
  // In the fourth case {a, b} becomes {b, d}: "d" is put, "a" is removed and the order is b, d.
  // "b" is not put again, as its content is the same.
  const Case cases[] = {
      {{a, b}, {a, element("b", "")}, std::nullopt, {}, std::nullopt},
      {{a, b, c}, {a, element("b", "new"), c}, Elements{element("b", "new")}, {}, std::nullopt},
      {{a, b, c}, {c, a, b}, Elements{}, {}, Ids{"c", "a", "b"}},
      {{a, b}, {b, d}, Elements{d}, {"a"}, Ids{"b", "d"}},
      {{first_twin, second_twin}, {first_twin, edited_twin}, Elements{edited_twin}, {}, std::nullopt},
      {{first_twin, second_twin}, {first_twin, element("x", "2")}, std::nullopt, {}, std::nullopt},
      {{first_twin, second_twin}, {first_twin}, Elements{}, {}, Ids{"x"}},
  };
  for (const Case& expected : cases) {
    Slide slide;
    slide.id = "s";
    slide.elements = expected.before;
    Document document(Deck{.slides = {slide}});
    document.begin_request();
    slide.elements = expected.after;
    document.commit_slide(0, slide);
    const auto change = document.end_request();
    // A request that changed nothing may give no change at all or one without elements; both count
    // as not reported.
    const bool reported = change && !change->elements.empty();
    // This has to stop the test on a mismatch, since the lines below dereference expected.put and
    // take the first reported slide.
    ASSERT_EQ(reported, expected.put.has_value()) << testing::PrintToString(ids_of(expected.after));
    if (!reported) continue;
    const ElementsChange& elements = change->elements.front();
    EXPECT_EQ(elements.put, *expected.put);
    EXPECT_EQ(elements.removed, expected.removed);
    EXPECT_EQ(elements.order, expected.order);
  }
}

// Compared early against a slide that the request itself made, a slide is compared again against the one it began with.
TEST(Document, ASlideComparedEarlyIsReportedAsTheRequestLeavesIt) {
  const Shared<Element> a(Element{.id = "a"}), b(Element{.id = "b"}), c(Element{.id = "c"});
  Slide slide = slide_of("s");
  slide.elements = {a};
  Document document(Deck{.slides = {slide}});
  document.begin_request();
  for (const Shared<Element>& added : {b, c}) {
    slide.elements = {a, added};
    const Shared<Slide> edited(slide);
    // In the second round the deck already holds {a, b} from this same request, so the early
    // comparison starts from a slide that the report must not use as its base.
    document.compare_early(document.deck().slides[0], edited);
    document.commit_slide(0, edited);
  }
  const auto change = document.end_request();
  ASSERT_TRUE(change && change->elements.size() == 1);
  const ElementsChange& elements = change->elements.front();
  // "b" came and went within the request, so it is neither put nor removed: from {a} to {a, c}
  // just "c" is new.
  EXPECT_EQ(elements.put, Elements{c});
  EXPECT_EQ(elements.removed, std::vector<std::string>{});
  EXPECT_EQ(elements.order, (std::vector<std::string>{"a", "c"}));
}

// The ids share long beginnings, or one begins another; every slide changes both in itself and behind it.
TEST(Document, RaisedRevisionsComeInTheOrderOfTheIdsAndRiseOnceInARequest) {
  const std::vector<std::string> ids = {"slide9",
                                        "slide10",
                                        "slide1-",
                                        "slide1",
                                        "a long slide id, number 10",
                                        "a long slide id, number 1",
                                        "a long slide id, number 2",
                                        "s"};
  Deck deck;
  for (const std::string& id : ids) deck.slides.emplace_back(slide_of(id, {{.id = "e"}}));
  Document document(deck);
  std::vector<std::string> sorted = ids;
  // The order is that of the bytes: "slide1", "slide1-", "slide10", "slide9", as "-" sorts before
  // "0" and a text before its own extensions.
  std::ranges::sort(sorted);
  for (const Revision revision : {1, 2}) {
    document.begin_request();
    // The deck keeps its edits from round to round, so the width grows and the alt text differs
    // each time. Both changes touch a slide in one request, yet its revision goes up by one.
    deck.page_size.width += 1000;
    for (Shared<Slide>& slide : deck.slides) slide.edit().elements[0].edit().alt_text = std::to_string(revision);
    document.commit_deck(deck);
    const auto change = document.end_request();
    ASSERT_TRUE(change);
    RaisedRevisions expected;
    for (const std::string& id : sorted) expected.emplace_back(id, revision);
    EXPECT_EQ(change->revisions, expected);
  }
}

TEST(Document, MediaAreStoredOnceUnderNamesThatThePackageLacks) {
  Document document(Deck{}, {"/ppt/media/IMAGE1.jpeg", "/ppt/media/image30.png"});
  // The number 1 is taken by "IMAGE1.jpeg" in spite of its capitals and other extension. The first
  // free number is used, not one above the 30.
  EXPECT_EQ(document.intern_media(MediaRole::image, media::png_type, "one"), "/ppt/media/image2.png");
  {
    // The transaction ends without a commit, so the block's end takes back both the bytes and the
    // name, and image3 is free again below.
    Transaction dropped(document);
    EXPECT_EQ(document.intern_media(MediaRole::image, media::png_type, "two"), "/ppt/media/image3.png");
  }
  EXPECT_FALSE(document.media().find("/ppt/media/image3.png"));
  // The same bytes under another content type are another medium and get a name of their own.
  EXPECT_EQ(document.intern_media(MediaRole::image, media::gif_type, "one"), "/ppt/media/image3.gif");
  EXPECT_EQ(document.intern_media(MediaRole::image, media::png_type, "one"), "/ppt/media/image2.png");
  EXPECT_EQ(document.intern_media(MediaRole::image, media::png_type, "two"), "/ppt/media/image4.png");
  // Bytes stored twice are found under the first name, also after the second was taken back.
  EXPECT_EQ(document.add_media(MediaRole::image, media::png_type, "two"), "/ppt/media/image5.png");
  {
    Transaction dropped(document);
    document.add_media(MediaRole::image, media::png_type, "two");
  }
  EXPECT_EQ(document.intern_media(MediaRole::image, media::png_type, "two"), "/ppt/media/image4.png");

  PictureElement picture;
  picture.media_id = "/ppt/media/image3.gif";
  const auto referenced = document.media().referenced_by({.slides = {slide_of("s", {{.content = picture}})}});
  // Of all the stored media just the one that the picture names is returned.
  ASSERT_EQ(referenced.size(), 1u);
  EXPECT_EQ(referenced[0].content_type, "image/gif");
}

}  // namespace
}  // namespace korvelin
