#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "harness/sample_media.h"
#include "pptx/write/slide/slide_fixture.h"

namespace korvelin::test {
namespace {

class TextBodyRewrite : public SlideTest {
 protected:
  static std::string body_placeholder(std::string_view body) { return shape({2, R"(<p:ph idx="1"/>)", "", body}); }

  // The saved file reopens with the element as the session shows it, and the two stay alike after `then` is sent to
  // each and saved again.
  void expect_reopens_as_shown(int id, std::string_view then_op, std::string_view then_members) {
    const std::string element_id = "slide1-" + std::to_string(id);
    save();
    Host reopened = Host::with_package(saved_.save().value());
    EXPECT_EQ(reopened.element(element_id), host_.element(element_id));
    for (int round = 0; round < 2; ++round) {
      std::swap(host_, reopened);
      edit(then_op, id, then_members);
    }
    const json::Value shown = host_.element(element_id);
    EXPECT_EQ(reopened.element(element_id), shown);
    for (int round = 0; round < 2; ++round) {
      std::swap(host_, reopened);
      save();
      EXPECT_EQ(Host::with_package(saved_.save().value()).element(element_id), shown);
    }
  }
};

std::string run(std::string_view text, std::string_view properties = "") {
  return concat({"<a:r>", properties, "<a:t>", text, "</a:t></a:r>"});
}

TEST_F(TextBodyRewrite, TypingKeepsLineBreaksAndEachParagraphsProperties) {
  const auto paragraphs = [](std::string_view first) {
    return concat({R"(<a:p><a:pPr algn="ctr"/>)", run(first), "<a:br/>", run("two"),
                   R"(</a:p><a:p><a:pPr lvl='1'><a:buChar char="-"/></a:pPr>)", run("three"), "</a:p>"});
  };
  open(rectangle(2, text_body(paragraphs("😀ne"))));
  edit("text_splice", 2, R"("at":2,"remove":1,"insert":"O")");
  EXPECT_THAT(save(), HasSubstr(text_body(paragraphs("😀Oe"))));

  edit("text_splice", 2, R"("at":0,"remove":9,"insert":"")");
  EXPECT_THAT(save(), HasSubstr(R"(<a:lstStyle/><a:p><a:pPr lvl='1'>)"));
}

TEST_F(TextBodyRewrite, ALineThatIsFormattedApartBecomesAParagraph) {
  open(body_placeholder(text_body(concat({"<a:p>", run("one"), "<a:br/>", run("two"), "</a:p>"}))));
  edit("paragraph_format", 2, R"("align":"right","range":{"start":5,"end":5})");
  EXPECT_THAT(save(), HasSubstr(concat({"<a:p>", run("one"), R"(</a:p><a:p><a:pPr algn="r"/>)", run("two")})));
}

std::string text_box(std::string_view id, std::string_view paragraphs) {
  return concat({R"(<p:sp><p:nvSpPr><p:cNvPr id=")", id, R"(" name="Box"/><p:cNvSpPr txBox="1"/><p:nvPr/></p:nvSpPr>)",
                 "<p:spPr>", frame(100, 200, 300, 400), "</p:spPr>", text_body(paragraphs), "</p:sp>"});
}

// The model has no distributed alignment and reads it as the inherited one; aligning other lines must not drop it.
TEST_F(TextBodyRewrite, AnAlignmentTheModelHasNoNameForOutlivesChangesToOtherLines) {
  const auto paragraph = [](std::string_view align, std::string_view text) {
    return concat({"<a:p>", align.empty() ? "" : concat({R"(<a:pPr algn=")", align, R"("/>)"}), run(text), "</a:p>"});
  };
  const std::string spread = paragraph("dist", "spread");
  open(text_box("2", spread + paragraph("", "two")) + text_box("3", paragraph("ctr", "one") + spread) +
       text_box("4", spread + paragraph("", "two")));
  edit("paragraph_format", 2, R"("align":"right","range":{"start":7,"end":9})");
  edit("paragraph_format", 3, R"("align":"right","range":{"start":0,"end":3})");
  edit("paragraph_format", 4, R"("align":"center")");
  const std::string slide = save();
  EXPECT_THAT(slide, HasSubstr(text_body(spread + paragraph("r", "two"))));
  EXPECT_THAT(slide, HasSubstr(text_body(paragraph("r", "one") + spread)));
  EXPECT_THAT(slide, HasSubstr(text_body(paragraph("ctr", "spread") + paragraph("ctr", "two"))));
}

TEST_F(TextBodyRewrite, InheritedBoldIsNeitherPinnedNorSwitchedOff) {
  const std::string_view bold_list = R"(<a:lstStyle><a:lvl1pPr><a:defRPr b="1"/></a:lvl1pPr></a:lstStyle>)";
  open(body_placeholder(concat({"<p:txBody><a:bodyPr/>", bold_list, "<a:p>", run("off", R"(<a:rPr b="0"/>)"),
                                "</a:p><a:p>", run("on"), "</a:p></p:txBody>"})));
  edit("text_splice", 2, R"("at":6,"remove":0,"insert":"!")");
  EXPECT_THAT(save(), HasSubstr(concat({bold_list, "<a:p>", run("off", R"(<a:rPr b="0"/>)"), "</a:p><a:p>", run("on"),
                                        run("!"), "</a:p>"})));
  EXPECT_EQ(Host::with_package(saved_.save().value()).element("slide1-2"), host_.element("slide1-2"));
}

// The second level of this list is not bold, and a paragraph demoted to it keeps the bold that its element shows.
TEST_F(TextBodyRewrite, ARunMovedToAnotherLevelKeepsTheEmphasisThatItShows) {
  const std::string_view body = R"(idx="1"/></p:nvPr></p:nvSpPr><p:spPr></p:spPr><p:txBody><a:bodyPr/>)";
  builder_.replace(DeckBuilder::layout, concat({body, "<a:lstStyle/>"}),
                   concat({body, R"(<a:lstStyle><a:lvl1pPr><a:defRPr b="1"/></a:lvl1pPr></a:lstStyle>)"}));
  open(body_placeholder(text_body(concat({"<a:p>", run("on"), "</a:p>"}))));
  // The run states no bold of its own, and shows the bold of its element's style.
  edit("text_format", 2, R"("format":{"bold":null})");
  edit("paragraph_format", 2, R"("level":"demote")");
  const json::Value shown = host_.element("slide1-2");
  ASSERT_EQ(shown["style"]["bold"], true);
  ASSERT_FALSE(shown.find("runs"));
  EXPECT_THAT(save(), HasSubstr(run("on", R"(<a:rPr b="1"/>)")));
  const json::Value reopened = Host::with_package(host_.save()).element("slide1-2");
  EXPECT_EQ(reopened["style"], shown["style"]);
  EXPECT_NE(reopened["runs"][0]["bold"], false);
}

// The master's indents of the new level apply; the standard ones that the file stated for the old level go with it.
TEST_F(TextBodyRewrite, AParagraphMovedToAnotherLevelTakesThatLevelsIndents) {
  const std::string bulleted = R"(<a:pPr lvl="1" marL="742950" indent="-285750"><a:buChar char="-"/></a:pPr>)";
  open(body_placeholder(text_body(concat({"<a:p>", bulleted, run("one"), "</a:p><a:p>", run("two"), "</a:p>"}))));
  edit("paragraph_format", 2, R"("level":"demote")");
  const std::string slide = save();
  EXPECT_THAT(slide, HasSubstr(concat({R"(<a:p><a:pPr lvl="2"><a:buChar char="-"/></a:pPr>)", run("one"),
                                       R"(</a:p><a:p><a:pPr lvl="1"/>)", run("two")})));
  const json::Value reopened = Host::with_package(host_.save()).element("slide1-2");
  EXPECT_EQ(reopened["paragraphs"], host_.element("slide1-2")["paragraphs"]);
}

TEST_F(TextBodyRewrite, EachCharacterKeepsItsFontsAndTheFirstRunsUnmodelledAttributes) {
  const std::string_view symbol = R"(<a:rPr dirty="0"><a:sym typeface="Wingdings"/></a:rPr>)";
  open(rectangle(2, text_body(concat({"<a:p>", run("ab", R"(<a:rPr dirty="0"/>)"), run("c", symbol), "</a:p>"}))));
  edit("text_splice", 2, R"("at":1,"remove":0,"insert":"&")");
  EXPECT_THAT(save(), HasSubstr(run("a&amp;b", R"(<a:rPr dirty="0"/>)") + run("c", symbol)));
}

TEST_F(TextBodyRewrite, TheFormatOfADeletedFirstRunDoesNotSpread) {
  open(rectangle(2, text_body(concat({"<a:p>", run("A", R"(<a:rPr b="1" sz="900"/>)"), run("b"), "</a:p>"}))));
  edit("text_splice", 2, R"("at":0,"remove":1,"insert":"")");
  EXPECT_THAT(save(), HasSubstr(concat({"<a:p>", run("b"), "</a:p>"})));
}

// The empty run shows nothing, so the text has the size and colour that the placeholder gives it.
TEST_F(TextBodyRewrite, TheColourOfAnEmptyFirstRunDoesNotSpread) {
  const std::string_view red = R"(<a:rPr sz="900"><a:solidFill><a:srgbClr val="FF0000"/></a:solidFill></a:rPr>)";
  open(body_placeholder(text_body(concat({"<a:p>", run("", red), run("ab"), "</a:p>"}))));
  const json::Value style = host_.element("slide1-2")["style"];
  edit("text_splice", 2, R"("at":1,"remove":1,"insert":"")");
  EXPECT_THAT(save(), Not(HasSubstr("FF0000")));
  EXPECT_EQ(Host::with_package(saved_.save().value()).element("slide1-2")["style"], style);
}

TEST_F(TextBodyRewrite, RunPropertiesComeOutInTheSchemasOrder) {
  open(rectangle(
      2, text_body(concat({"<a:p>", run("x", R"(<a:rPr kern="0"><a:ln/><a:uFillTx/><a:rtl/></a:rPr>)"), "</a:p>"}))));
  edit("text_format", 2,
       R"("format":{"cap":"small","size":10.5,"strike":true,"bold":true,"baseline":-25,"lang":"de-DE","font":"A",)"
       R"("color":"#0a0b0c","highlight":"#ffff00","link":{"kind":"jump","jump":"next"}})");
  EXPECT_THAT(
      save(),
      HasSubstr(R"(<a:rPr kern="0" lang="de-DE" baseline="-25000" b="1" strike="sngStrike" sz="1050" cap="small">)"
                R"(<a:ln/><a:solidFill><a:srgbClr val="0A0B0C"/></a:solidFill><a:highlight>)"
                R"(<a:srgbClr val="FFFF00"/></a:highlight><a:uFillTx/><a:latin typeface="A"/>)"
                R"(<a:hlinkClick r:id="" action="ppaction://hlinkshowjump?jump=nextslide"/><a:rtl/></a:rPr>)"));
}

// A slide with "go on" in shape 2, whose "go" jumps to the next slide with a sound. Gives the sound's relationship.
std::string add_sounding_link(DeckBuilder& builder) {
  const std::string slide = builder.add_slide(
      rectangle(2, text_body(concat({"<a:p>", run("go", R"(<a:rPr><a:hlinkClick r:id="" action="X"/></a:rPr>)"),
                                     run(" on"), "</a:p>"}))));
  const std::string sound =
      builder.add_part(slide, {"/ppt/media/audio1.wav", "audio", base64_decode(wav_data(100)).value(), "audio/wav"});
  builder.replace(slide, R"(action="X"/>)",
                  concat({R"(action="ppaction://hlinkshowjump?jump=nextslide"><a:snd r:embed=")", sound,
                          R"(" name="chime.wav"/></a:hlinkClick>)"}));
  return sound;
}

// The sound of a link's click is the file's: it stays with the text of the link, typed into or over or given another
// link, and goes, stated, with the text or the link.
TEST_F(TextBodyRewrite, AClickSoundStaysWithTheTextOfItsLinkAlone) {
  const struct {
    std::string_view op;
    std::string_view members;
    std::string_view sounding;  // The text of the link that plays the sound; empty when none does.
    std::string_view losses;
    std::string_view jump = "nextslide";
  } cases[] = {
      {"text_splice", R"("at":5,"remove":0,"insert":"!")", "go", ""},
      {"text_splice", R"("at":1,"remove":0,"insert":"&")", "g&amp;o", ""},
      {"text_splice", R"("at":0,"remove":0,"insert":"X")", "Xgo", ""},
      {"text_splice", R"("at":2,"remove":0,"insert":"X")", "goX", ""},
      {"text_splice", R"("at":0,"remove":2,"insert":"XY")", "XY", ""},
      {"text_splice", R"("at":0,"remove":2,"insert":"")", "", "link slide1-2;"},
      {"text_format", R"("format":{"link":{"kind":"jump","jump":"last"}},"range":{"start":0,"end":2})", "go", "",
       "lastslide"},
      {"text_format", R"("format":{"link":null},"range":{"start":0,"end":2})", "", "link slide1-2;"},
  };
  for (const auto& item : cases) {
    SCOPED_TRACE(item.members);
    builder_ = DeckBuilder();
    const std::string sound = add_sounding_link(builder_);
    open();
    edit(item.op, 2, item.members);
    const std::string saved = save();
    const bool keeps_sound = !item.sounding.empty();
    const std::string played = concat({R"(<a:snd r:embed=")", sound, R"(" name="chime.wav"/></a:hlinkClick>)"});
    EXPECT_EQ(saved.contains(concat({"jump=", item.jump, R"(">)", played, "</a:rPr><a:t>", item.sounding, "</a:t>"})),
              keeps_sound);
    EXPECT_EQ(saved.find("<a:snd ") != std::string::npos, keeps_sound);
    EXPECT_EQ(saved.find("<a:snd "), saved.rfind("<a:snd "));  // It does not spread to the other run.
    EXPECT_EQ(saved_.contains("/ppt/media/audio1.wav"), keeps_sound);
    EXPECT_EQ(losses_, item.losses);
  }
}

// A link to a slide that is gone is not written, and takes its sound along.
TEST_F(TextBodyRewrite, AClickSoundGoesStatedWithALinkToASlideThatIsGone) {
  add_sounding_link(builder_);
  open();
  const std::string added(*host_.ok("slide_add")["slide"]["id"].as_string());
  edit("text_format", 2,
       concat({R"("format":{"link":{"kind":"slide","slideId":")", added, R"("}},"range":{"start":0,"end":2})"}));
  host_.ok("slide_remove", json::Object{{"slideId", added}});
  EXPECT_THAT(save(), Not(HasSubstr("<a:snd ")));
  EXPECT_EQ(losses_, concat({"link-slide ", added, ";link slide1-2;"}));
}

// A text long enough that lining up each character against all that it replaces would take minutes.
TEST_F(TextBodyRewrite, ALongTextTypedOverALinkBecomesThatLink) {
  const std::string old(50000, 'a'), typed(50000, 'b');
  const std::string_view link =
      R"(<a:rPr><a:hlinkClick r:id="" action="ppaction://hlinkshowjump?jump=nextslide"/></a:rPr>)";
  open(rectangle(2, text_body(concat({"<a:p>", run("x", link), run(old), "</a:p>"}))));
  edit("text_splice", 2, concat({R"("at":0,"remove":50001,"insert":")", typed, R"(")"}));
  EXPECT_THAT(save(), HasSubstr(concat({"<a:p>", run(typed, link), "</a:p>"})));
}

// Links long enough that looking for each character's sound among all that were placed would take minutes.
TEST_F(TextBodyRewrite, LongLinksKeepTheirSoundsWhenTheTextChanges) {
  const auto linked = [](std::string_view jump) {
    return run(std::string(50000, 'a'),
               concat({R"(<a:rPr><a:hlinkClick r:id="" action="ppaction://hlinkshowjump?jump=)", jump,
                       R"("><a:snd r:embed="rId2" name="chime.wav"/></a:hlinkClick></a:rPr>)"}));
  };
  const std::string slide = builder_.add_slide(
      rectangle(2, text_body(concat({"<a:p>", linked("nextslide"), linked("lastslide"), "</a:p>"}))));
  ASSERT_EQ(
      builder_.add_part(slide, {"/ppt/media/audio1.wav", "audio", base64_decode(wav_data(100)).value(), "audio/wav"}),
      "rId2");
  open();
  edit("text_splice", 2, R"("at":0,"remove":0,"insert":"!")");
  EXPECT_THAT(save(), HasSubstr(linked("lastslide") + "</a:p>"));
  EXPECT_EQ(losses_, "");
}

TEST_F(TextBodyRewrite, WhatOnlyTheFirstRunStatesStaysWithIt) {
  const std::string first = run("eins", R"(<a:rPr lang="de-DE"><a:noFill/></a:rPr>)");
  open(body_placeholder(text_body(concat({"<a:p>", first, run("two"), "</a:p>"}))));
  edit("text_format", 2, R"("format":{"colorAlpha":40},"range":{"start":6,"end":7})");
  EXPECT_THAT(
      save(),
      HasSubstr(concat({first, run("tw", R"(<a:rPr lang="en-US"/>)"),
                        R"(<a:r><a:rPr lang="en-US"><a:solidFill><a:schemeClr val="tx1"><a:alpha val="40000"/>)"})));
}

TEST_F(TextBodyRewrite, AResetPlaceholderInheritsItsSizeAndColourAgain) {
  const std::string_view own = R"(<a:rPr sz="700"><a:solidFill><a:srgbClr val="FF0000"/></a:solidFill></a:rPr>)";
  open(body_placeholder(text_body(concat({"<a:p>", run("x", own), "</a:p>"}))));
  edit("slide_reset", 0, R"("slideIds":["slide1"])");
  EXPECT_THAT(save(), HasSubstr(concat({"<a:p>", run("x"), "</a:p>"})));
}

TEST_F(TextBodyRewrite, ADefaultIsLeftOutExceptWhereAPlaceholderWouldInheritOverIt) {
  const auto with_body = [](std::string_view properties) {
    return concat({"<p:txBody>", properties, "<a:p/></p:txBody>"});
  };
  const std::string body = with_body(R"(<a:bodyPr wrap="none" lIns="91440" tIns="45720"><a:spAutoFit/></a:bodyPr>)");
  const auto placeholder = [](std::string_view text) {
    return shape({2, R"(<p:ph idx="5"/>)", frame(1, 2, 3, 4), text});
  };
  builder_.add_slide(placeholder(body) + rectangle(3, body));
  builder_.replace(DeckBuilder::layout, "</p:spTree>",
                   placeholder(with_body(R"(<a:bodyPr lIns="0"><a:normAutofit/></a:bodyPr>)")) + "</p:spTree>");
  open();
  for (const int id : {2, 3}) edit("text_body_set", id, R"("body":{"wrap":true,"autofit":"none"})");
  const std::string slide = save();
  EXPECT_THAT(slide, HasSubstr(R"(<a:bodyPr lIns="91440"><a:noAutofit/></a:bodyPr>)"));
  EXPECT_THAT(slide, HasSubstr("<a:bodyPr></a:bodyPr>"));

  edit("slide_reset", 0, R"("slideIds":["slide1"])");
  EXPECT_THAT(save(), Not(HasSubstr("<a:noAutofit/>")));
}

TEST_F(TextBodyRewrite, NotesAreCreatedOnceAndThenPatched) {
  open(rectangle(2));
  edit("notes_set", 0, R"("notes":"one\n\nthree")");
  const std::string_view notes_part = "/ppt/notesSlides/notesSlide1.xml";
  const std::string created = save(notes_part);
  EXPECT_THAT(created,
              HasSubstr(text_body(concat({"<a:p>", run("one"), "</a:p><a:p></a:p><a:p>", run("three"), "</a:p>"}))));

  host_ = Host::with_package(saved_.save().value());
  edit("notes_set", 0, R"("notes":"one\n\nfour")");
  EXPECT_EQ(save(notes_part), replace_all(created, "three", "four"));
}

// The model holds the notes as plain text, so every character keeps the format that the file gives it, and typed text
// that of the run it was typed into.
TEST_F(TextBodyRewrite, EditedNotesKeepTheFormatsOfTheirRuns) {
  open(rectangle(2));
  edit("notes_set", 0, R"("notes":"Bold plain\nBig")");
  const std::string_view notes_part = "/ppt/notesSlides/notesSlide1.xml";
  const std::string bold = run("Bold", R"(<a:rPr b="1"/>)");
  std::string notes = replace_all(save(notes_part), run("Bold plain"), bold + run(" plain"));
  saved_.put(notes_part, replace_all(notes, run("Big"), run("Big", R"(<a:rPr sz="2400"/>)")));
  host_ = Host::with_package(saved_.save().value());
  edit("notes_set", 0, R"("notes":"Bold plain\nBigger")");
  EXPECT_THAT(save(notes_part),
              HasSubstr(concat({bold, run(" plain"), "</a:p><a:p>", run("Bigger", R"(<a:rPr sz="2400"/>)")})));
}

// An empty text shows the effects of its end, and the text typed into it keeps them.
TEST_F(TextBodyRewrite, TextTypedIntoAnEmptyParagraphTakesTheEffectsOfItsEnd) {
  const std::string effects = concat({R"(<a:solidFill><a:srgbClr val="FFFFFF"/></a:solidFill>)",
                                      R"(<a:effectLst><a:softEdge rad="8"/></a:effectLst>)"});
  const std::string end = concat({"<a:endParaRPr>", effects, "</a:endParaRPr>"});
  open(body_placeholder(concat({"<p:txBody><a:bodyPr/><a:p>", end, "</a:p></p:txBody>"})));
  edit("text_splice", 2, R"("at":0,"remove":0,"insert":"typed")");
  EXPECT_THAT(save(),
              HasSubstr(concat({"<a:p>", run("typed", concat({"<a:rPr>", effects, "</a:rPr>"})), end, "</a:p>"})));
  EXPECT_EQ(Host::with_package(host_.save()).element("slide1-2")["style"]["effects"],
            host_.element("slide1-2")["style"]["effects"]);
}

// The gradient of a text is read from its first run, so it goes ahead of a run that has a colour of its own.
TEST_F(TextBodyRewrite, AGradientLeadsARunThatHasAColourOfItsOwn) {
  open(body_placeholder(""));
  edit("element_update", 2, R"("text":"ab")");
  edit(
      "text_gradient_fill", 2,
      R"("gradient":{"angle":0,"scaled":true,"stops":[{"position":0,"color":"#102030"},{"position":100,"color":"lt1"}]})");
  edit("text_format", 2, R"("format":{"color":"#0A0B0C"},"range":{"start":0,"end":1})");
  const std::string gradient = concat({R"(<a:rPr><a:gradFill rotWithShape="1"><a:gsLst><a:gs pos="0">)",
                                       R"(<a:srgbClr val="102030"/></a:gs><a:gs pos="100000"><a:schemeClr val="lt1"/>)",
                                       R"(</a:gs></a:gsLst><a:lin ang="0" scaled="1"/></a:gradFill></a:rPr>)"});
  EXPECT_THAT(save(),
              HasSubstr(concat({"<a:p>", run("", gradient),
                                run("a", R"(<a:rPr><a:solidFill><a:srgbClr val="0A0B0C"/></a:solidFill></a:rPr>)"),
                                run("b", gradient), "</a:p>"})));

  edit("text_format", 2, R"("format":{"color":null},"range":{"start":0,"end":1})");
  EXPECT_THAT(save(), HasSubstr(concat({"<a:p>", run("ab", gradient), "</a:p>"})));
}

// How each line feed of an element's text looks: as its run says, and else as the element's style does.
std::vector<json::Value> line_feed_looks(const json::Value& element) {
  const json::Value& style = element["style"];
  const json::Value inherited =
      json::Object{{"font", style["fontFamily"]}, {"size", style["fontSize"]}, {"color", style["color"]}};
  const json::Array& runs = element["runs"].items();
  std::vector<json::Value> looks;
  for (const json::Value& run : runs.empty() ? json::Array{json::Object{{"text", element["text"]}}} : runs) {
    json::Value look = merged(inherited, run);
    look.as_object()->erase("text");
    look.as_object()->erase("colorTheme");
    looks.insert(looks.end(), std::ranges::count(*run["text"].as_string(), '\n'), look);
  }
  return looks;
}

// A line break states the look of the runs around it. When they are written with another one, a gradient, another
// font, the size of another layout or the colour of another theme, so is the break.
TEST_F(TextBodyRewrite, ALineBreakTakesTheNewLookOfTheRunsAroundIt) {
  const auto lines = [](std::string_view font) {
    const std::string look = concat(
        {R"(<a:rPr lang="en-US" sz="2800"><a:solidFill><a:srgbClr val="101010"/></a:solidFill>)", font, "</a:rPr>"});
    return concat({"<a:p>", run("one", look), "<a:br>", look, "</a:br>", run("two", look), "</a:p>"});
  };
  const std::string layout(builder_.package().get(DeckBuilder::layout).value().view());
  builder_.add_layout(
      replace_all(layout, "<a:lstStyle/>", R"(<a:lstStyle><a:lvl1pPr><a:defRPr sz="2000"/></a:lvl1pPr></a:lstStyle>)"));
  open(text_box("2", lines(R"(<a:latin typeface="Arial"/>)")) +
       shape({3, R"(<p:ph type="body" idx="1"/>)", "", text_body(lines(""))}));
  const std::pair<std::string_view, json::Value> edits[] = {
      {"text_gradient_fill",
       R"({"slideId":"slide1","elementId":"slide1-2","gradient":{"angle":90,"scaled":true,"stops":[)"
       R"({"position":0,"color":"#FF0000"},{"position":100,"color":"#0000FF"}]}})"_json},
      {"fonts_replace", R"({"from":"Arial","to":"Georgia"})"_json},
      {"theme_apply", R"({"themeId":"office-theme"})"_json},
      {"slide_apply_layout", R"({"slideId":"slide1","layoutId":"slideLayout2"})"_json}};
  for (const auto& [op, params] : edits) {
    host_ = Host::with_package(source_);
    host_.ok(op, params);
    save();
    Host reopened = Host::with_package(saved_.save().value());
    for (const std::string_view id : {"slide1-2", "slide1-3"}) {
      EXPECT_EQ(line_feed_looks(reopened.element(id)), line_feed_looks(host_.element(id))) << op << " " << id;
    }
  }
}

// A line break whose properties state no colour shows the text colour that it inherits, not that of the runs around
// it, whether or not an empty run keeps them from agreeing, and so does it once a rewrite has dropped that run.
TEST_F(TextBodyRewrite, ALineBreakThatStatesNoColourShowsTheInheritedOne) {
  constexpr std::string_view shade =
      R"(<a:rPr lang="en-US"><a:solidFill><a:schemeClr val="tx1"><a:lumMod val="75000"/>)"
      R"(<a:lumOff val="25000"/></a:schemeClr></a:solidFill></a:rPr>)";
  const std::string line_break = R"(<a:br><a:rPr lang="en-US"/></a:br>)";
  const std::string empty_run = run("", R"(<a:rPr lang="en-US"/>)");
  open(text_box("2", concat({"<a:p>", empty_run, run("one", shade), line_break, run("two", shade), "</a:p>"})) +
       text_box("3", concat({"<a:p>", run("one", shade), line_break, run("two", shade), "</a:p>"})));
  for (const int id : {2, 3}) {
    const std::string element_id = "slide1-" + std::to_string(id);
    EXPECT_EQ(line_feed_looks(host_.element(element_id))[0]["color"], "#101010") << id;
    edit("field_insert", id, R"("field":"slidenum","at":0)");
    save();
    EXPECT_EQ(line_feed_looks(Host::with_package(saved_.save().value()).element(element_id)),
              line_feed_looks(host_.element(element_id)))
        << id;
  }
}

TEST_F(TextBodyRewrite, AShapeWithoutAnOutlineKeepsItsMarkupWhenItsTextChanges) {
  const std::string_view look = R"(<a:solidFill><a:srgbClr val="FF0000"/></a:solidFill><a:ln w="12700"/>)";
  open(shape({2, "", concat({frame(100, 200, 300, 400), look}), text_body(concat({"<a:p>", run("one"), "</a:p>"}))}));
  const std::string source(opc::Package::open(source_).value().get(slide_part).value().view());
  EXPECT_EQ(save(), source);

  edit("text_splice", 2, R"("at":3,"remove":0,"insert":"!")");
  EXPECT_THAT(save(), HasSubstr(concat({look, "</p:spPr>", text_body(concat({"<a:p>", run("one!"), "</a:p>"}))})));
  EXPECT_EQ(Host::with_package(saved_.save().value()).element("slide1-2"), host_.element("slide1-2"));

  // Without its text it is still there to be typed into.
  edit("text_splice", 2, R"("at":0,"remove":4,"insert":"")");
  save();
  EXPECT_EQ(Host::with_package(saved_.save().value()).element("slide1-2"), host_.element("slide1-2"));
}

// A title and a body that share an index are told apart by their types, by the file as by the model.
TEST(PlaceholdersSharingAnIndex, KeepTheirOwnFramesOnANewSlide) {
  DeckBuilder builder;
  builder.replace(builder.layout, R"(<p:ph type="title"/>)", R"(<p:ph type="title" idx="4294967295"/>)");
  builder.replace(builder.layout, R"(<p:ph type="body" idx="1"/>)", R"(<p:ph type="body" idx="4294967295"/>)");
  builder.replace(builder.layout, "<p:spPr></p:spPr>", concat({"<p:spPr>", frame(1, 2, 3, 4), "</p:spPr>"}));
  builder.add_slide("");
  Host host = Host::with_package(builder.bytes());
  const std::string added(*host.ok("slide_add", json::Object{{"layoutId", "slideLayout1"}})["slide"]["id"].as_string());
  const json::Value elements = host.slide(added)["elements"];
  ASSERT_EQ(elements.items().size(), 2U);
  EXPECT_EQ(elements[1]["placeholder"], "body");
  EXPECT_EQ(elements[1]["transform"]["y"], 1825625);
  EXPECT_EQ(Host::with_package(host.save()).slide(added)["elements"], elements);
}

TEST(PlaceholderOnAnotherLayout, NamesItsNewSlot) {
  Host first = Host::with_new_deck();
  first.ok("slide_apply_layout", json::Object{{"slideId", "slide2"}, {"layoutId", "title-and-content"}});
  const json::Value body = first.slide("slide2")["elements"][1]["id"];
  first.ok("element_update", json::Object{{"slideId", "slide2"}, {"elementId", body}, {"text", "Kept"}});
  Host host = Host::with_package(first.save());
  // Its picture placeholder takes the body's index.
  host.ok("slide_apply_layout", json::Object{{"slideId", "slide2"}, {"layoutId", "picture-with-caption"}});
  const json::Value element = host.element(*body.as_string());
  ASSERT_NE(element["placeholderIdx"], 1);
  const json::Value reread = Host::with_package(host.save()).element(*body.as_string());
  EXPECT_EQ(reread["placeholder"], element["placeholder"]);
  EXPECT_EQ(reread["placeholderIdx"], element["placeholderIdx"]);
}

// A master has no subtitle, and a file's subtitle takes after the master's body where its layout has no subtitle.
TEST(SubtitleOnALayoutWithoutOne, TakesAfterTheMastersBodyAsTheFileWill) {
  Host host = Host::with_new_deck();
  host.ok("placeholder_update", R"({"target":{"kind":"master","id":"master1"},"kind":"body","align":"right",
    "anchor":"bottom"})"_json);
  host.ok("element_update", R"({"slideId":"slide2","elementId":"slide2-3","text":"a\nb"})"_json);
  host.ok("slide_apply_layout", R"({"slideId":"slide2","layoutId":"title-only"})"_json);
  host.ok("paragraph_format",
          R"({"slideId":"slide2","elementId":"slide2-3","align":"left","range":{"start":2,"end":3}})"_json);
  const json::Value subtitle = host.element("slide2-3");
  EXPECT_EQ(subtitle["placeholder"], "subtitle");
  EXPECT_EQ(subtitle["anchor"], "bottom");
  EXPECT_EQ(subtitle["paragraphs"][1]["align"], "left");
  EXPECT_EQ(Host::with_package(host.save()).element("slide2-3"), subtitle);
}

TEST(TextBodyOnAnotherLayout, KeepsWhatTheFormerLayoutGaveIt) {
  SKIP_WITHOUT_SAMPLES();
  Host host = Host::with_package(read_deck("field-samples/themes.pptx"));
  host.ok("slide_apply_layout", json::Object{{"slideId", "slide11"}, {"layoutId", "slideLayout60"}});
  const json::Value body = host.element("slide11-5")["body"];
  ASSERT_FALSE(body.is_null());
  EXPECT_EQ(Host::with_package(host.save()).element("slide11-5")["body"], body);
}

TEST_F(TextBodyRewrite, TypingKeepsARunsOutlineDashThatTheModelShowsAsSolid) {
  const std::string outlined = run("one", R"(<a:rPr><a:ln w="12700"><a:prstDash val="bogus"/></a:ln></a:rPr>)");
  open(rectangle(2, text_body("<a:p>" + outlined + "</a:p>")));
  edit("text_splice", 2, R"("at":3,"remove":0,"insert":"!")");
  EXPECT_THAT(save(), HasSubstr(R"(<a:ln w="12700"><a:prstDash val="bogus"/></a:ln></a:rPr><a:t>one!</a:t>)"));
}

// An emptied text is written with the end of paragraph that the model holds, not with the one its source had.
TEST_F(TextBodyRewrite, AnEmptiedTextEndsAsTheModelHoldsIt) {
  const std::string_view red = R"(<a:solidFill><a:srgbClr val="FF0000"/></a:solidFill>)";
  const std::string bold_red_end = concat({R"(<a:endParaRPr lang="en-US" b="1">)", red, "</a:endParaRPr>"});
  const std::string typed_before = run("ab") + bold_red_end;
  const struct {
    std::string_view paragraph;
    std::string_view op;
    std::string_view members;
  } cases[] = {
      {bold_red_end, "text_format", R"("format":{"color":null,"bold":null})"},
      {typed_before, "element_update", R"("text":"")"},
      {bold_red_end, "slide_reset", R"("slideIds":["slide1"])"},
  };
  for (const auto& item : cases) {
    SCOPED_TRACE(item.op);
    builder_ = DeckBuilder();
    open(body_placeholder(text_body(concat({"<a:p>", item.paragraph, "</a:p>"}))));
    edit(item.op, 2, item.members);
    expect_reopens_as_shown(2, "text_splice", R"("at":0,"remove":0,"insert":"x")");
  }
}

// A table of two rows and two columns, each cell of one paragraph `cells[i]`, in row order.
std::string table(int id, const std::array<std::string, 4>& cells) {
  std::string rows;
  for (std::size_t row = 0; row < 2; ++row) {
    rows += R"(<a:tr h="100">)";
    for (std::size_t column = 0; column < 2; ++column) {
      rows += concat({"<a:tc><a:txBody><a:bodyPr/><a:lstStyle/><a:p>", cells[(row * 2) + column],
                      "</a:p></a:txBody><a:tcPr/></a:tc>"});
    }
    rows += "</a:tr>";
  }
  return concat({R"(<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id=")", std::to_string(id),
                 R"(" name="Table"/><p:cNvGraphicFramePr/><p:nvPr/></p:nvGraphicFramePr>)",
                 R"(<p:xfrm><a:off x="1" y="2"/><a:ext cx="2000000" cy="200"/></p:xfrm><a:graphic>)",
                 R"(<a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/table"><a:tbl><a:tblPr/>)",
                 R"(<a:tblGrid><a:gridCol w="1000000"/><a:gridCol w="1000000"/></a:tblGrid>)", rows,
                 "</a:tbl></a:graphicData></a:graphic></p:graphicFrame>"});
}

// Cells that change their text in a merge, a split or a new column end as the model holds them, whatever the markup
// that they are written into ended with.
TEST_F(TextBodyRewrite, AChangedCellEndsAsTheModelHoldsIt) {
  const std::string small = R"(<a:endParaRPr sz="900"/>)";
  const std::string courier = R"(<a:endParaRPr sz="2400"><a:latin typeface="Courier New"/></a:endParaRPr>)";
  const std::array<std::string, 4> some_text{run("a", R"(<a:rPr sz="900"/>)") + small, small, courier, ""};
  // Empty columns are told apart only by their ends.
  const std::array<std::string, 4> no_text{small, "", courier, ""};
  const struct {
    std::string_view op;
    std::string_view members;
    const std::array<std::string, 4>& cells;
  } cases[] = {
      {"table_cells_merge", R"("from":{"row":0,"column":0},"to":{"row":0,"column":1})", some_text},
      {"table_cell_split", R"("cell":{"row":1,"column":0},"rows":1,"columns":2)", some_text},
      {"table_column_insert", R"("index":0)", no_text},
  };
  for (const auto& item : cases) {
    SCOPED_TRACE(item.op);
    builder_ = DeckBuilder();
    open(table(3, item.cells));
    edit(item.op, 3, item.members);
    expect_reopens_as_shown(3, "table_cell_format", R"("cell":{"row":0,"column":0},"anchor":"middle")");
  }
}

// A paragraph that ends without an end mark ends as its last run looks, and a rewrite keeps it so.
TEST_F(TextBodyRewrite, AParagraphEndsInTheFontsOfItsRun) {
  const std::string hebrew = R"(<a:rPr lang="he-IL"><a:cs typeface="Arial"/></a:rPr>)";
  const std::string first = concat({"<a:p>", run("one", hebrew), "</a:p>"});
  const struct {
    std::string_view op;
    std::string_view members;
    bool keeps_first = true;  // The first paragraph is written as it was.
  } cases[] = {
      {"text_splice", R"("at":7,"remove":0,"insert":"!")"},
      {"paragraph_format", R"("align":"right","range":{"start":5,"end":5})"},
      {"text_format", R"("format":{"bold":true},"range":{"start":0,"end":3})", false},
  };
  for (const auto& item : cases) {
    SCOPED_TRACE(item.op);
    builder_ = DeckBuilder();
    open(text_box("2", concat({first, "<a:p>", run("two", hebrew), "</a:p>"})));
    edit(item.op, 2, item.members);
    EXPECT_EQ(save().contains(first), item.keeps_first);
    expect_reopens_as_shown(2, "text_splice", R"("at":3,"remove":0,"insert":"x")");
  }
}

// The shape's style refers to the theme's body font, which the font stated on its run is named like; the run keeps it
// through a change of the theme's fonts.
TEST_F(TextBodyRewrite, AStatedFontNamedLikeTheThemesStaysStated) {
  const std::string_view style =
      R"(<p:style><a:lnRef idx="1"><a:schemeClr val="accent1"/></a:lnRef><a:fillRef idx="0"/>)"
      R"(<a:effectRef idx="0"/><a:fontRef idx="minor"><a:schemeClr val="lt1"/></a:fontRef></p:style>)";
  open(rectangle(2, concat({style, text_body(concat({"<a:p>", run("one"), "</a:p>"}))})));
  edit("text_format", 2, R"("format":{"font":"Body"})");
  EXPECT_THAT(save(), HasSubstr(R"(<a:latin typeface="Body"/>)"));
  expect_reopens_as_shown(2, "theme_fonts", R"("fontsId":"garamond")");
  EXPECT_EQ(host_.element("slide1-2")["runs"][0]["font"], "Body");
}

// An empty text keeps its link in its end mark, for the text typed into it.
TEST_F(TextBodyRewrite, AnEmptyTextKeepsItsLink) {
  open(shape({2, R"(<p:ph type="title"/>)", "", text_body(R"(<a:p><a:endParaRPr lang="en-US"/></a:p>)")}));
  edit("text_format", 2, R"("format":{"link":{"kind":"jump","jump":"next"}})");
  EXPECT_THAT(save(), HasSubstr(R"(<a:hlinkClick r:id="" action="ppaction://hlinkshowjump?jump=nextslide"/>)"));
  expect_reopens_as_shown(2, "text_splice", R"("at":0,"remove":0,"insert":"x")");
  EXPECT_TRUE(host_.element("slide1-2")["runs"][0].find("link"));
}

// A run's own colour or font stays stated where it equals by value what the shape's text inherits, since each follows
// something else on a change of theme or of font.
TEST_F(TextBodyRewrite, ARunKeepsWhatItStatesOverWhatItsOwnListStyleGives) {
  const auto with_list_style = [](std::string shape_markup, std::string_view level) {
    const std::string_view empty = "<a:lstStyle/>";
    return shape_markup.replace(shape_markup.find(empty), empty.size(),
                                concat({"<a:lstStyle><a:lvl1pPr>", level, "</a:lvl1pPr></a:lstStyle>"}));
  };
  const std::string text_color = R"(<a:defRPr><a:solidFill><a:schemeClr val="tx1"/></a:solidFill></a:defRPr>)";
  const std::string page_colored =
      run("one", R"(<a:rPr lang="en-US"><a:solidFill><a:schemeClr val="bg1"/></a:solidFill></a:rPr>)");
  const std::string body_by_name = R"(<a:defRPr><a:latin typeface="Body"/></a:defRPr>)";
  const struct {
    std::string shape;
    std::string_view op;
    std::string_view params;
  } cases[] = {
      // The dark theme's page colour is the old text colour.
      {with_list_style(rectangle(2, text_body("<a:p>" + page_colored + "</a:p>")), text_color), "theme_apply",
       R"({"themeId":"circuit"})"},
      {with_list_style(text_box("2", "<a:p>" + run("one") + "</a:p>"), body_by_name), "fonts_replace",
       R"({"from":"Body","to":"Carlito"})"},
  };
  for (const auto& item : cases) {
    SCOPED_TRACE(item.op);
    builder_ = DeckBuilder();
    builder_.replace(DeckBuilder::theme, R"(<a:dk1><a:srgbClr val="101010"/>)", R"(<a:dk1><a:srgbClr val="000000"/>)");
    open(item.shape);
    host_.ok(item.op, json::parse(item.params).value());
    expect_reopens_as_shown(2, "text_splice", R"("at":0,"remove":0,"insert":"x")");
  }
}

}  // namespace
}  // namespace korvelin::test
