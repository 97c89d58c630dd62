// The slide list with its sections and shows, and pasting into it.
#include <gmock/gmock.h>

#include "harness/deck_builder.h"
#include "harness/round_trip/reopening.h"
#include "harness/samples.h"
#include "operations/refusals.h"
#include "operations/typing.h"
#include "support/text.h"

namespace korvelin::test {
namespace {

using json::Array;
using json::Object;

// slide2 to slide5.
class Slides : public testing::Test {
 protected:
  // A new deck already holds slide2, a title slide, so three additions make four slides. Slides,
  // sections, animations and comments draw their numbers from one counter, which is why the tests
  // below expect 6 for the next thing made, whatever its kind.
  Slides() {
    for (int added = 0; added < 3; ++added) host.ok("slide_add");
  }

  // "A 2 3|B 4": each section's name and the numbers of its slides.
  std::string sections() {
    // Ids such as "slide3" turn into " 3" and are appended to the name, so a section without
    // slides shows as its bare name, as in "A 2 3|B".
    const auto deck = host.deck();
    std::vector<std::string> lines;
    for (const json::Value& section : deck["sections"].items()) {
      lines.emplace_back(*section["name"].as_string());
      for (const json::Value& id : section["slideIds"].items())
        lines.back() += replace_all(*id.as_string(), "slide", " ");
    }
    return join(lines, "|");
  }

  // Members of the second argument are laid over the request, which is how a test adds "layouts"
  // beside the slide. The paste must succeed, and the answer's first slide is returned with its
  // new ids.
  json::Value paste(const json::Value& slide, const json::Value& more = Object()) {
    return host.ok("slide_paste", merged(Object{{"slides", Array{slide}}}, more))["slides"][0];
  }

  // Members are initialised before the constructor's body runs, so the deck is ready for the
  // additions made there.
  Host host = Host::with_new_deck();
};

TEST_F(Slides, ANewSlideTakesTheLayoutBeforeItUnlessThatIsATitleSlide) {
  // slide3 was added after slide2, whose layout is the title slide, so it has the content layout
  // instead of a second title.
  EXPECT_EQ(host.slide("slide3")["layoutId"], "title-and-content");
  host.ok("slide_add", R"({"after":"slide2","layoutId":"comparison"})"_json);
  // A null layoutId counts as none given, so slide7 takes the comparison layout of slide6 before
  // it.
  const auto answer = host.ok("slide_add", R"({"after":"slide6","layoutId":null})"_json);
  EXPECT_EQ(answer["slideIds"], R"(["slide2","slide6","slide7","slide3","slide4","slide5"])"_json);
  // Element numbers start at 2 within a slide, so the fifth element, at index 4, ends in 6. That
  // there is a fifth shows the comparison layout was taken.
  EXPECT_EQ(answer["slide"]["elements"][4]["id"], "slide7-6");

  // Its layout has a date, a footer and a slide number besides its title and body.
  EXPECT_EQ(host.ok("slide_add", R"({"after":"slide2"})"_json)["slide"]["layoutId"], "title-and-content");
}

// A section header and a custom layout also hold one title and one body, and come first; the layout for content
// follows them.
TEST(SlideAdd, AfterATitleSlideTakesTheLayoutForContentBeforeOthersOfOneTitleAndOneBody) {
  DeckBuilder deck;
  const std::string plain(deck.package().get(DeckBuilder::layout).value().view());
  // The match includes the space after the tag name and the replacement ends in one, so the
  // attributes that follow stay separated from the added type.
  const auto typed = [&](std::string_view type) {
    return replace_all(plain, "<p:sldLayout ", concat({R"(<p:sldLayout type=")", type, R"(" )"}));
  };
  // This first layout becomes the title slide: its body placeholder turns into a subtitle. The
  // layouts added next are made from the untouched text in plain.
  deck.package().put(DeckBuilder::layout, replace_all(typed("title"), R"(type="body")", R"(type="subTitle")"));
  // The content layout is added last, as slideLayout4. Choosing the first layout with one title
  // and one body would give slideLayout2, so the order is what makes the test tell the two rules
  // apart.
  for (const std::string_view type : {"secHead", "cust", "obj"}) deck.add_layout(typed(type));
  deck.add_slide("");
  Host host = Host::with_package(deck.bytes());
  EXPECT_EQ(host.ok("slide_add", R"({"after":"slide1"})"_json)["slide"]["layoutId"], "slideLayout4");
}

// Each title slide of the later masters is followed by a slide for content of its own master.
TEST(SlideAdd, AfterATitleSlideKeepsToItsMaster) {
  SKIP_WITHOUT_SAMPLES();
  Host host = Host::with_package(read_deck("field-samples/themes.pptx"));
  // The loop walks the deck as it was read before the first addition, while slides are being added
  // to the host.
  const json::Value deck = host.deck();
  std::size_t title_slides = 0;
  for (const json::Value& slide : deck["slides"].items()) {
    const json::Value& layout = with_id(deck["layouts"], slide["layoutId"]);
    if (layout["layoutType"] != "title") continue;
    ++title_slides;
    const json::Value added =
        with_id(deck["layouts"], host.ok("slide_add", json::Object{{"after", slide["id"]}})["slide"]["layoutId"]);
    EXPECT_EQ(added["masterId"], layout["masterId"]) << slide["id"];
    EXPECT_EQ(added["layoutType"], "obj") << slide["id"];
  }
  // Without the count, a deck in which no title slide was recognised would pass with nothing
  // checked.
  EXPECT_EQ(title_slides, 5u);
}

// A title whose layout states the colour of its text, over the master's, shows that colour on a new slide as the file
// does, inherits it as the file does, and follows a later theme as the file opened again follows it.
TEST(SlideAdd, ATitleTakesTheColourThatItsLayoutStates) {
  DeckBuilder deck;
  // The colour goes into the list style of the layout's placeholder, not onto a slide, so a new
  // title can only get it by inheritance.
  deck.replace(DeckBuilder::layout, "<a:lstStyle/>",
               R"(<a:lstStyle><a:lvl1pPr><a:defRPr><a:solidFill><a:srgbClr val="C00000"/></a:solidFill></a:defRPr>)"
               R"(</a:lvl1pPr></a:lstStyle>)");
  deck.add_slide("");
  Host host = Host::with_package(deck.bytes());
  const json::Value slide = host.ok("slide_add", R"({"layoutId":"slideLayout1"})"_json)["slide"];
  const json::Value title = slide["elements"][0];
  EXPECT_EQ(title["style"]["color"], "#C00000");
  host.ok("element_update", json::Object{{"slideId", slide["id"]}, {"elementId", title["id"]}, {"text", "Agenda"}});
  const Bytes saved = host.save();
  // The first comparison covers the file as saved. The one after the theme change is needed as
  // well, because a colour can look right now and still be tied to the wrong source once the theme
  // differs.
  EXPECT_THAT(differences_on_reopening(host, saved), testing::IsEmpty());
  Host reopened = reopened_after(host, saved, "theme_apply", R"({"themeId":"facet"})"_json);
  EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), *slide["id"].as_string()), testing::IsEmpty());
}

TEST_F(Slides, SectionsFollowTheirSlidesAndSlidesTheirSections) {
  // slide4 is not the first slide, so the slides before it need a section of their own, which
  // takes firstName. The two sections use up the numbers 6 and 7.
  host.ok("section_add", R"({"slideId":"slide4","name":"B","firstName":"A"})"_json);
  EXPECT_EQ(sections(), "A 2 3|B 4 5");
  // The index counts places after the slide is taken out: 2 3 4 5 becomes 3 4 5, and place 2 puts
  // slide2 behind slide4, hence into B. The index may be written as 2.0.
  host.ok("slide_reorder", R"({"slideId":"slide2","index":2.0})"_json);
  // The copy, slide8, lands right behind its source and in the same section.
  host.ok("slide_duplicate", R"({"slideId":"slide3"})"_json);
  EXPECT_EQ(sections(), "A 3 8|B 4 2 5");
  // slide4 is the first slide of B, so the new section takes all of B's slides and B stays behind
  // empty.
  host.ok("section_add", R"({"slideId":"slide4","name":"C"})"_json);
  // With neither a slide nor a name, an empty section with the default name is put at the end.
  host.ok("section_add");
  EXPECT_EQ(sections(), "A 3 8|B|C 4 2 5|Untitled Section");
  // sec9 is C. Moving a section carries its slides along, so the order of the whole deck changes.
  EXPECT_EQ(host.ok("section_move", R"({"sectionId":"sec9","index":0})"_json)["slideIds"],
            R"(["slide4","slide2","slide5","slide3","slide8"])"_json);
  // C is now the first section and has none before it, so its slides pass to the following one, A,
  // and keep their place at the front.
  host.ok("section_remove", R"({"sectionId":"sec9"})"_json);
  host.ok("section_remove", R"({"sectionId":"sec10"})"_json);
  EXPECT_EQ(sections(), "A 4 2 5 3 8|B");
  EXPECT_EQ(host.ok("section_remove", R"({"all":true})"_json)["changed"]["unset"], R"(["sections"])"_json);
  // slide4 leads the deck after the move, so no section is needed for slides before it, and one is
  // made instead of two.
  EXPECT_EQ(host.ok("section_add", R"({"slideId":"slide4"})"_json)["sections"].items().size(), 1u);
}

TEST_F(Slides, ShowsNeverNameWhatIsGone) {
  // An id that is absent or null is filled in around those stated anywhere in the list: b claims
  // 0, so a gets 1 and c gets 2.
  host.ok("custom_shows_set", R"({"shows":[{"name":"a","slideIds":["slide3","slide2","slide3"]},
    {"id":0,"name":"b","slideIds":[]},{"id":null,"name":"c","slideIds":[]}]})"_json);
  // Show a names slide3 twice and both entries must go, while the show itself stays.
  host.ok("slide_remove", R"({"slideId":"slide3"})"_json);
  EXPECT_EQ(host.deck()["customShows"], R"([{"id":1,"name":"a","slideIds":["slide2"]},{"id":0,"name":"b","slideIds":[]},
    {"id":2,"name":"c","slideIds":[]}])"_json);
  // A range and a custom show exclude each other. When both are given the range wins, and naming a
  // show afterwards removes the range.
  EXPECT_FALSE(
      host.ok("show_settings", R"({"customShow":2,"range":{"from":2.0,"to":3}})"_json)["show"].find("customShow"));
  EXPECT_FALSE(host.ok("show_settings", R"({"customShow":2})"_json)["show"].find("range"));
  // Removing the shows also removes the setting that pointed at show 2. Both belong to one step,
  // so a single undo brings the setting back.
  EXPECT_EQ(host.ok("custom_shows_set", R"({"shows":[]})"_json)["changed"]["unset"], R"(["customShows","show"])"_json);
  EXPECT_EQ(host.ok("history_undo")["deck"]["show"]["customShow"], 2);
}

TEST_F(Slides, OnlySomeOperationsCommitWhenNothingChanges) {
  const std::uint64_t rev = *host.deck()["rev"].as_u64();
  host.ok("slide_hide", R"({"slideId":"slide2","hidden":false})"_json);
  host.ok("slide_number_start", R"({"from":1})"_json);
  host.ok("section_remove", R"({"all":true})"_json);
  host.ok("show_settings");
  host.ok("document_protect", R"({"readOnlyRecommended":false})"_json);
  host.ok("page_size_set", R"({"width":12192000,"height":6858000})"_json);
  host.ok("slide_apply_layout", R"({"slideId":"slide2","layoutId":"title"})"_json);
  host.ok("slide_reset", R"({"slideIds":["slide3"]})"_json);
  host.ok("layout_rename", R"({"layoutId":"blank","name":"Blank"})"_json);
  host.ok("header_footer_notes", R"({"pageNumber":true})"_json);
  host.ok("notes_master_edit", R"({"placeholders":{"header":true}})"_json);
  // The revision grows with each commit, so this one check covers every call above it: had any of
  // them committed, the number would differ.
  EXPECT_EQ(host.ok("comments_clear")["rev"], rev);
  // These two commit even though the notes are already empty and slide2 is already first, so the
  // revision rises by two.
  host.ok("notes_set", R"({"slideId":"slide2","notes":""})"_json);
  EXPECT_EQ(host.ok("slide_reorder", R"({"slideId":"slide2","index":0})"_json)["rev"], rev + 2);
}

TEST_F(Slides, ACopyRefersToItsOwnElementsAndGroups) {
  const auto source = host.slide("slide2");
  const Object in_group{{"groupId", "g"}};
  // The inner merge adds an animation and a comment, the outer one puts both elements into group
  // g.
  const auto copy = paste(merged(
      merged(source, R"({
    "animations":[{"id":"a","elementId":"g","effect":"fade","trigger":"on-click","duration":500,"triggeredBy":"slide2-3"}],
    "comments":[{"id":"c","author":"A","created":"2024-05-01T09:30","text":"t","elementId":"slide2-2","replies":[]}]})"_json),
      Object{{"elements", Array{merged(source["elements"][0], in_group), merged(source["elements"][1], in_group)}}}));
  // Within the slide the group is numbered first, then the elements: g becomes slide6-g2, slide2-2
  // becomes slide6-3 and slide2-3 becomes slide6-4. Each reference must follow, whether it names a
  // group or an element.
  EXPECT_EQ(copy["elements"][1]["groupId"], "slide6-g2");
  EXPECT_EQ(copy["animations"][0], R"({"id":"anim7","elementId":"slide6-g2","effect":"fade","trigger":"on-click",
    "duration":500,"triggeredBy":"slide6-4"})"_json);
  EXPECT_EQ(copy["comments"][0]["id"], "cm8");
  EXPECT_EQ(copy["comments"][0]["elementId"], "slide6-3");
}

TEST_F(Slides, AForeignLayoutIsMatchedByTypeThenNameThenPlaceholders) {
  // The deck has no layout x, so the choice rests on the description sent along and on the slide's
  // own placeholders.
  const auto slide =
      merged(host.ok("slide_add", R"({"layoutId":"picture-with-caption"})"_json)["slide"], Object{{"layoutId", "x"}});
  const auto chosen = [&](const char* name, json::Value type) {
    return paste(slide,
                 Object{{"layouts", Array{Object{{"id", "x"}, {"name", name}, {"layoutType", type}}}}})["layoutId"];
  };
  // The type decides although the name matches another layout.
  EXPECT_EQ(chosen("Blank", "twoObj"), "two-content");
  // The type cust settles nothing here, so the name is compared, without regard to case or
  // surrounding spaces.
  EXPECT_EQ(chosen(" title ONLY ", "cust"), "title-only");
  EXPECT_EQ(chosen("Other", nullptr), "picture-with-caption");
}

// As a copy taken before the page was turned has them.
TEST_F(Slides, APastedPlaceholderThatInheritsItsFrameHasTheOneOfItsLayout) {
  const auto slide = host.slide("slide3");
  const json::Value moved = R"({"transform":{"x":1,"y":2,"width":3,"height":4,"rotation":0}})"_json;
  // Only the frame is overwritten. The element still says it is inherited, and that outweighs the
  // numbers sent.
  const auto copy = paste(merged(slide, Object{{"elements", Array{merged(slide["elements"][0], moved)}}}));
  EXPECT_EQ(copy["elements"][0]["transform"], slide["elements"][0]["transform"]);
  EXPECT_EQ(copy["elements"][0]["inherited"], true);
}

TEST_F(Slides, APasteIsRefusedWhole) {
  const auto good = host.slide("slide2");
  const auto refusal = [&](const json::Value& members) {
    // The good slide comes first, so a paste that worked slide by slide would already have added
    // it when the second is refused.
    return host.refusal("slide_paste", Object{{"slides", Array{good, merged(good, members)}}});
  };
  EXPECT_EQ(refusal(R"({"hidden":"no"})"_json),
            "invalid-params: a slide needs layoutId, elements, notes, hidden and transition");
  // 8.0 is refused although 8 is allowed, unlike the index of slide_reorder. The spokes are also
  // checked before the missing kind is noticed.
  EXPECT_EQ(refusal(R"({"transition":{"spokes":8.0}})"_json),
            "invalid-params: transition.spokes must be one of 1, 2, 3, 4, 8");
  EXPECT_EQ(refusal(R"({"elements":[7]})"_json), "invalid-element: element must be an object");
  EXPECT_EQ(refusal(R"({"layoutId":"x"})"_json), "layout-not-found: no layout x");
  EXPECT_EQ(refusal(R"({"backgroundPicture":{"mediaId":"m"}})"_json),
            "media-not-found: the document holds no media of a package: m");
  EXPECT_EQ(refusal(R"({"transition":{}})"_json), "invalid-params: not a slide snapshot: missing field `kind`");
  EXPECT_TRUE(refusal(R"({"background":"a b"})"_json).starts_with("invalid-params: "));
  // The next id is still slide6, so the refused pastes used up no numbers.
  EXPECT_EQ(paste(good)["id"], "slide6");
}

TEST_F(Slides, APastedTransitionIsOneThatTransitionSetKnows) {
  const auto good = host.slide("slide2");
  const auto refusal = [&](const json::Value& members) {
    return host.refusal("slide_paste", Object{{"slides", Array{good, merged(good, members)}}});
  };
  // With two faults in one slide, the order of the checks shows: the basic members come first,
  // then the transition's kind, then the elements.
  EXPECT_EQ(refusal(R"({"transition":{"kind":"bogus","spokes":8},"elements":[7]})"_json),
            "unknown-transition: no transition bogus");
  EXPECT_EQ(refusal(R"({"transition":{"kind":"bogus"},"hidden":"no"})"_json),
            "invalid-params: a slide needs layoutId, elements, notes, hidden and transition");
  EXPECT_EQ(host.refusal("transition_set", R"({"slideId":"slide2","kind":"bogus"})"_json),
            "unknown-transition: no transition bogus");
}

TEST_F(Slides, APastedTextOutlineWhoseDashHasNoNameIsRefusedWithItsStyle) {
  const auto good = host.slide("slide2");
  const auto refusal = [&](const json::Value& dash) {
    // The style is copied before the outline is set, so the source slide stays as it was for the
    // next call.
    Object style = *good["elements"][0]["style"].as_object();
    style["outline"] = Object{{"color", "dk1"}, {"width", 12700}, {"dash", dash}};
    const auto text = merged(good["elements"][0], Object{{"style", style}});
    return host.refusal("slide_paste", Object{{"slides", Array{merged(good, Object{{"elements", Array{text}}})}}});
  };
  EXPECT_EQ(refusal("bogus"),
            "invalid-element: style must carry a size, colour, outline, gradient and effects that a file can hold");
  // A dash of the wrong type already fails when the snapshot is read, before the style is judged,
  // hence the other code.
  EXPECT_EQ(refusal(5), "invalid-params: not a slide snapshot: invalid type: integer `5`, expected a string");
}

TEST(SlidePaste, AcceptsTheSlidesOfRealFiles) {
  SKIP_WITHOUT_SAMPLES();
  for (const std::string& name : sample_decks()) {
    Host host;
    const auto slides = host.open(read_deck(name))["deck"]["slides"];
    // An empty list of slides is refused by design, so such a deck has nothing to test.
    if (slides.items().empty()) continue;
    // send is used in place of ok because one refusal is acceptable here and has to be looked at
    // first.
    const auto answer = host.send("slide_paste", Object{{"slides", slides}});
    // Files may hold boxes without an area, which no request can make.
    if (answer["reason"] == "width and height must be positive") continue;
    EXPECT_EQ(answer["ok"], true) << name << ": " << answer["reason"];
  }
}

TEST_F(Slides, Refusals) {
  host.ok("section_add");
  // Bounds are inclusive: four slides give 0..3, and 0..1 means that the single section_add left
  // two sections. The index "1" lies inside that range and is refused for being a string. An
  // absent id is reported as undefined. A repeated show id is reported before the second entry's
  // missing name and slides, and -0 equals 0.
  expect_refusals(
      host,
      {
          {"slide_add", R"({"after":null})", "slide-not-found: no slide null"},
          {"slide_add", R"({"layoutId":7})", "layout-not-found: no layout 7"},
          {"slide_reorder", R"({"slideId":"slide2","index":4})", "index-out-of-range: index 4 outside 0..3"},
          {"slide_hide", R"({"slideId":"slide2"})", "hidden-not-a-boolean: hidden must be true or false"},
          {"slide_number_start", R"({"from":65536})",
           "invalid-params: from must be a whole slide number of zero or more"},
          {"slide_paste", R"({"slides":[]})", "invalid-params: slides must be a non-empty list"},
          {"slide_paste", R"({"slides":[1],"layouts":[{"id":"x"}]})",
           "invalid-params: layouts must be a list of { id, name, layoutType? }"},
          {"section_add", R"({"firstName":null,"slideId":1})", "invalid-params: name and firstName must be strings"},
          {"section_rename", R"({"name":""})", "section-not-found: no section undefined"},
          {"section_remove", R"({"all":false})", "invalid-params: name a section or all"},
          {"section_move", R"({"sectionId":"sec6","index":"1"})", "index-out-of-range: index 1 outside 0..1"},
          {"show_settings", R"({"loop":"yes"})", "invalid-params: loop must be true or false"},
          {"show_settings", R"({"customShow":2.0})", "invalid-params: customShow must be a custom show id or null"},
          {"show_settings", R"({"customShow":7})", "invalid-params: no custom show 7"},
          {"show_settings", R"({"range":{"from":3,"to":2}})",
           "invalid-params: range must name slides 1…4 with from ≤ to"},
          {"custom_shows_set", R"({"shows":[{"id":1,"name":"a","slideIds":[]},{"id":1}]})",
           "invalid-params: show id 1 named twice"},
          {"custom_shows_set", R"({"shows":[{"id":-0,"name":"a","slideIds":[]},{"id":0}]})",
           "invalid-params: show id 0 named twice"},
          {"custom_shows_set", R"({"shows":[{"name":"a","slideIds":["x",1]}]})", "slide-not-found: no slide x"},
          {"custom_shows_set", R"({"shows":[{"id":4294967296,"name":"a","slideIds":[]}]})",
           "invalid-params: id must be a whole non-negative number"},
      });
  // The largest id that fits in 32 bits is accepted; the table above refuses the next one,
  // 4294967296.
  host.ok("custom_shows_set", R"({"shows":[{"id":4294967295,"name":"a","slideIds":[]}]})"_json);
  // This needs a fresh deck with its single slide, since the fixture's deck has four.
  EXPECT_EQ(Host::with_new_deck().refusal("slide_remove", on_title()), "last-slide: a deck keeps at least one slide");
}

}  // namespace
}  // namespace korvelin::test
