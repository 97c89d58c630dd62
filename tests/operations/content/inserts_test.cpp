/*
 * Checks what pictures, media, charts, equations and diagrams look like once inserted, above all
 * the frame each gets on a page of 12192000 by 6858000 EMU. Requests go through the fixture's host
 * to the slide it currently names, and placeholder moves that name on to a new slide, so the calls
 * after it land there. The last test works on a Document directly, because it needs a deck whose
 * themes it has built by hand.
 */
#include "operations/call.h"
#include "operations/slide_fixture.h"

namespace korvelin::test {
namespace {

class Inserts : public SlideFixture {
 protected:
  // The members of more are merged over the defaults, so a test can replace one, as the audio
  // request below does with kind, or add a placeholderId or box.
  static Value picture(const std::string& data, const Value& more = Object()) {
    return merged(Object{{"name", "p.gif"}, {"data", data}}, more);
  }
  static Value video(const std::string& poster, const Value& more = Object()) {
    return merged(Object{{"kind", "video"}, {"name", "v"}, {"data", mp4_data()}, {"poster", poster}}, more);
  }

  // Moves on to a new slide with an empty placeholder of that kind, and gives the parameter that names it.
  Value placeholder(std::string_view kind, const Value& box) {
    // Layouts are tried in turn, and a slide is added for each try, so the ones that did not match
    // stay in the deck. The placeholder found is given the box, so that the frames expected later
    // follow from known numbers.
    const auto deck = host.deck();
    for (const auto& layout : deck["layouts"].items()) {
      const auto added_slide = host.ok("slide_add", Object{{"layoutId", layout["id"]}})["slide"];
      slide_id = *added_slide["id"].as_string();
      for (const auto& candidate : added_slide["elements"].items()) {
        if (candidate["placeholder"] != kind) continue;
        host.ok("element_update", on(candidate["id"], Object{{"transform", box}}));
        return Object{{"placeholderId", candidate["id"]}};
      }
    }
    // No layout offers a placeholder of this kind.
    return nullptr;
  }
};

TEST_F(Inserts, AFreePictureIsCentredAndNoLargerThanThePageAllows) {
  const auto large = run("picture_insert", picture(gif_data(4000, 3000)))["element"];
  // The 4:3 picture is scaled to 7772400 by 5829300 and centred: (12192000 - 7772400) / 2 is
  // 2209800, and (6858000 - 5829300) / 2 is 514350.
  EXPECT_EQ(large["transform"], frame(2209800, 514350, 7772400, 5829300));
  EXPECT_EQ(pick(large, {"mediaId", "lockAspect"}), R"({"mediaId":"/ppt/media/image1.gif","lockAspect":true})"_json);
  // The same bytes inserted again must share the stored media, not add a second copy.
  EXPECT_EQ(run("picture_insert", picture(gif_data(4000, 3000)))["element"]["mediaId"], large["mediaId"]);
  // A small picture is not enlarged to fill the page: each pixel takes 6350 EMU, so 2 by 1 gives
  // 12700 by 6350.
  EXPECT_EQ(run("picture_insert", picture(gif_data(2, 1)))["element"]["transform"],
            frame(6089650, 3425825, 12700, 6350));
  // An extreme ratio must still leave some width: 6858000 / 65535 is about 104.6, rounded to 105.
  // The half left over in centring it is dropped, which gives 6095947.
  EXPECT_EQ(run("picture_insert", picture(gif_data(1, 65535)))["element"]["transform"],
            frame(6095947, 0, 105, 6858000));
}

TEST_F(Inserts, APicturePlaceholderIsFilledAndAContentPlaceholderIsFitted) {
  auto place = placeholder("picture", frame(10, 20, 4000, 3000));
  // A picture placeholder takes no video, so the request is refused and the placeholder stays
  // empty for the picture below.
  EXPECT_EQ(
      host.refusal("media_insert", on(nullptr, video(gif_data(1, 1), place))),
      "invalid-params: " + std::string(*place["placeholderId"].as_string()) + " is not an empty content placeholder");
  run("animation_add", place["placeholderId"], R"({"effect":"fade"})");
  const auto filled = run("picture_insert", picture(gif_data(9, 9), place))["element"];
  EXPECT_EQ(filled["transform"], frame(10, 20, 4000, 3000));
  // The square picture covers the whole 4000 by 3000 box. Three quarters of its height fit, so an
  // eighth is cropped at the top and at the bottom.
  EXPECT_EQ(filled["crop"], R"({"left":0.0,"top":0.125,"right":0.0,"bottom":0.125})"_json);
  // The picture is an element of its own: the placeholder is gone from the slide, and the
  // animation added to it has gone too.
  EXPECT_EQ(element(place["placeholderId"]), nullptr);
  EXPECT_TRUE(slide()["animations"].items().empty());

  place = placeholder("body", frame(10, 20, 4000, 3000));
  // In a content placeholder the picture is fitted, not cropped: it becomes 3000 square and is
  // centred, its x being 10 + (4000 - 3000) / 2 = 510.
  EXPECT_EQ(run("picture_insert", picture(gif_data(9, 9), place))["element"]["transform"], frame(510, 20, 3000, 3000));
  place = placeholder("body", frame(0, 0, 6096000, 6096000));
  // The video fits the same way: a 4:3 poster in a square of 6096000 is 4572000 high, with 762000
  // left above and below.
  EXPECT_EQ(run("media_insert", video(gif_data(320, 240), place))["element"]["transform"],
            frame(0, 762000, 6096000, 4572000));
}

TEST_F(Inserts, MediaShowTheirPoster) {
  const auto sound = element(add_sound(1));
  EXPECT_EQ(sound["transform"], frame(5689600, 3022600, 812800, 812800));
  // The element's own mediaId is the poster, and the sound sits under media. The numbers run on
  // across both sorts of part: media1, then image2.
  EXPECT_EQ(pick(sound, {"media", "mediaId"}), R"({"mediaId":"/ppt/media/image2.gif",
      "media":{"kind":"audio","mediaId":"/ppt/media/media1.wav","volume":80000}})"_json);
  // The size comes from the poster at 12700 EMU a pixel. 1280 by 720 would be 16256000 wide and
  // shrinks to the page, while 320 by 240 fits as it is, at 4064000 by 3048000.
  EXPECT_EQ(run("media_insert", video(gif_data(1280, 720)))["element"]["transform"], frame(0, 0, 12192000, 6858000));
  EXPECT_EQ(run("media_insert", video(gif_data(320, 240)))["element"]["transform"],
            frame(4064000, 1905000, 4064000, 3048000));
}

TEST_F(Inserts, BytesMustBeWhatTheRequestTakesThemFor) {
  const auto refusal = [&](std::string_view op, const Value& params) { return host.refusal(op, on(nullptr, params)); };
  // This many base64 characters stand for 16777218 bytes, two over the limit. A question mark is
  // no base64 character, so the size has to be judged by length before anything is decoded.
  const std::string too_much((16 << 20) / 3 * 4 + 4, '?');
  EXPECT_EQ(refusal("picture_insert", picture(too_much)),
            "media-too-large: p.gif: the picture is larger than 16777216 bytes");
  EXPECT_EQ(refusal("picture_insert", picture(gif_data(0, 1))),
            "picture-format-unknown: p.gif: not a png, jpeg or gif picture");
  // The data of this request and the next is unreadable as well, but how the place is named gets
  // checked first.
  EXPECT_EQ(refusal("picture_insert", picture("?", R"({"placeholderId":"x","box":1})"_json)),
            "invalid-params: box and placeholderId exclude each other");
  EXPECT_EQ(refusal("picture_insert", picture("?", Object{{"placeholderId", title}})),
            "invalid-params: slide2-2 is not an empty picture or content placeholder");
  // The audio kind replaces video, and the mp4 bytes that remain are no sound. The empty poster
  // would be refused too, but the media is looked at before it, as the next case shows.
  EXPECT_EQ(refusal("media_insert", video("", Object{{"kind", "audio"}})),
            "media-format-unknown: v: not an mp3, m4a or wav sound");
  EXPECT_EQ(refusal("media_insert", video("")),
            "picture-format-unknown: v: the poster is not a png, jpeg or gif picture");
}

TEST_F(Inserts, AChartTakesItsColoursFromTheSlide) {
  const auto inserted = run("chart_insert")["element"];
  // The chart is two thirds of the page wide, and its height is two thirds of that width, rounded
  // to 5418667.
  EXPECT_EQ(inserted["transform"], frame(2032000, 719666, 8128000, 5418667));
  EXPECT_EQ(pick(inserted["chart"]["axis"], {"min", "max", "unit"}), R"({"min":0.0,"max":6.0,"unit":1.0})"_json);
  // The grey follows from the theme reference: black with its luminance cut to 65% and raised by
  // 35% is 0.35 of 255, about 89, or 59 in hexadecimal.
  EXPECT_EQ(inserted["chart"]["text"]["title"],
            R"({"size":18.62,"bold":false,"italic":false,"family":"+mn-lt","color":"#595959",
      "colorTheme":{"slot":"dk1","scheme":"tx1","ops":[{"op":"lumMod","value":65000},{"op":"lumOff","value":35000}]}})"_json);
  // With this background style the gridlines of a new chart follow the light slot, so its colours
  // depend on the slide it goes to.
  host.ok("background_apply", Object{{"style", 4}});
  EXPECT_EQ(run("chart_insert")["element"]["chart"]["gridTheme"]["slot"], "lt1");
}

TEST_F(Inserts, AnEquationIsKeptAsText) {
  const auto inserted = edit("equation_insert", nullptr, R"({"text":" x^2"})");
  // The frame is three fifths of the page in both directions and centred. The text keeps its
  // leading space, and the reason says that there is no preview to show.
  EXPECT_EQ(inserted["transform"], frame(2438400, 1371600, 7315200, 4114800));
  EXPECT_EQ(pick(inserted, {"part", "equation", "reason"}),
            R"({"part":"other","equation":" x^2","reason":{"kind":"noPreview"}})"_json);
  expect_refusals("equation_insert",
                  {{nullptr, R"({"text":["a"]})", R"(invalid-params: equation text must be a string, got ["a"])"}});
}

TEST_F(Inserts, ADiagramIsARowOfBoxes) {
  // The diagram has five boxes placed relative to its own frame, so the y is 0. The step of
  // 1658775 less the width of 1492898 leaves a gap of a tenth of the step. The id is that of the
  // diagram followed by the box's place, counted from 1.
  const auto last = run("smartart_insert")["element"]["shapes"][4];
  EXPECT_EQ(last["id"], "slide2-4-5");
  EXPECT_EQ(last["transform"], frame(4 * 1658775, 0, 1492898, 5418667));

  expect_refusals("smartart_convert",
                  {{title, "{}", "invalid-params: no paragraph of the text becomes a node: the text is empty"}});
  // Of the four paragraphs the empty one gives no node, hence the 3 boxes in the refusal. The
  // frame is too narrow for them at 40000, and widening it to 50000 is enough.
  run("element_update", title, R"({"text":"A\n\n B \nC","transform":{"width":40000,"height":20000,"rotation":5}})");
  expect_refusals("smartart_convert",
                  {{title, "{}", "invalid-params: a row of 3 boxes does not fit a frame 40000 by 20000"}});
  const auto box = edit("element_update", title, R"({"transform":{"width":50000}})")["transform"];
  const auto diagram = edit("smartart_convert", title, "{}");
  // The diagram takes over the title's place in the stacking order and its frame, rotation
  // included. B is the second box and has lost its surrounding spaces.
  EXPECT_EQ(slide()["elements"][0], diagram);
  EXPECT_EQ(diagram["transform"], box);
  EXPECT_EQ(diagram["shapes"][1]["text"], "B");
}

TEST_F(Inserts, ADiagramReopensAsItWasShown) {
  run("element_update", title, R"({"text":"A\nB"})");
  const auto converted = edit("smartart_convert", title, "{}");
  const auto inserted = run("smartart_insert")["element"];
  EXPECT_EQ(pick(converted["shapes"][0], {"align", "anchor"}), R"({"align":"center","anchor":"middle"})"_json);
  // Opening the saved bytes replaces the host's deck, so the comparison uses the values taken
  // before. They have to match for a converted diagram and for an inserted one.
  const auto reopened = host.open(host.save())["deck"]["slides"][0]["elements"];
  EXPECT_EQ(with_id(reopened, converted["id"])["shapes"], converted["shapes"]);
  EXPECT_EQ(with_id(reopened, inserted["id"])["shapes"], inserted["shapes"]);
}

TEST(Diagrams, TakeTheAccentOfTheSlidesTheme) {
  Document blank;
  ASSERT_TRUE(call(blank, "deck_new", Value(Object())));
  Deck deck = blank.deck();
  // The new theme differs from the deck's in id and accent1 and is given to the master, while
  // deck.theme keeps its accent. The fill below therefore tells which of the two themes the
  // diagram was coloured from.
  Theme own = *deck.theme;
  own.id = "own";
  own.colors.accent1 = "#123456";
  deck.master_themes.emplace_back(std::move(own));
  deck.masters[0].edit().theme_id = "own";
  Document document(std::move(deck));
  ASSERT_TRUE(call(document, "smartart_insert", Value(Object{{"slideId", "slide2"}})));
  const auto& diagram = *document.deck().slides[0]->elements.back()->as<OpaqueElement>();
  EXPECT_EQ(diagram.shapes[0]->as<ShapeElement>()->fill, "#123456");
}

}  // namespace
}  // namespace korvelin::test
