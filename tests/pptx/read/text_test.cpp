/*
 * Feeds small pieces of slide markup to the reader and compares the text model that comes out with
 * partial JSON, in which null marks a member that the model leaves out. Simple cases wrap one text
 * box in a Reading; cases about inheritance first edit the master, layout or presentation of a
 * DeckBuilder, then add slides and read the whole deck. Tests that change or save a deck open its
 * bytes in a Host instead, run operations on it and reopen what it saves. Warnings are checked
 * where markup has no exact counterpart in the model.
 */
#include "support/text.h"

#include "harness/samples.h"
#include "json/reader.h"
#include "reading.h"

namespace korvelin::test {
namespace {

// A lone run hands its size, colour and font to the element's style and has nothing left to state,
// while bold, underline, strike, baseline, spacing, capitals and language stay on the run even
// when it is the only one. The language en-US is not kept, de is. With two sizes, 24 and 18, the
// style shows 18 and both runs still state their own.
TEST(ReadText, RunsKeepOnlyWhatSetsThemApartFromTheElement) {
  // Units change on the way in: sz and spc are hundredths of a point, so 2400 gives 24 and -150
  // gives -1.5, and an alpha of 50000 gives 50 percent. Neighbours that look alike merge, so two
  // italic runs with a bare line break and an empty run between them become the single run "a\nb".
  // A paragraph's end mark styles the newline after it, or the empty run of an empty text. A run
  // inside an unknown element adds no text.
  const std::pair<std::string, json::Value> cases[] = {
      {run("a", R"(sz="2400" lang="en-US")", solid("accent1")),
       R"({"style":{"fontSize":24,"color":"#4472C4","colorTheme":{"slot":"accent1"}},"runs":null})"_json},
      {run("a", R"(sz="2400")") + run("b", R"(sz="1800")"),
       R"({"style":{"fontSize":18},"runs":[{"size":24},{"size":18}]})"_json},
      {run("a", R"(b="1" u="dbl" strike="sngStrike" baseline="30%" spc="-150" cap="small" lang="de")"),
       R"({"style":{"bold":null},"runs":[{"bold":true,"underlineStyle":"dbl","strike":true,"strikeStyle":null,"baseline":30,"spacing":-1.5,"cap":"small","lang":"de"}]})"_json},
      {run("a") + run("b", "", solid("accent2", R"(<a:alpha val="50000"/>)") + R"(<a:latin typeface="+mj-lt"/>)"),
       R"({"style":{"fontFamily":"Body","color":"#101010"},"runs":[{},{"color":"#ED7D31","colorAlpha":50,"colorTheme":{"slot":"accent2"},"font":"Heading","fontTheme":"major"}]})"_json},
      {run("a", R"(i="1")") + "<a:br/>" + run("") + run("b", R"(i="1")"),
       R"({"text":"a\nb","runs":[{"text":"a\nb","italic":true}]})"_json},
      {run("a") + R"(<a:endParaRPr b="1"/></a:p><a:p>)" + run("b"),
       R"({"runs":[{"text":"a"},{"text":"\n","bold":true},{"text":"b"}]})"_json},
      {R"(<a:endParaRPr sz="900"/>)", R"({"text":"","runs":[{"text":"","size":9}]})"_json},
      {"<a:x>" + run("hidden", R"(b="1")") + "</a:x>" + run("a", R"(i="1")"),
       R"({"runs":[{"text":"a","bold":null,"italic":true}]})"_json},
  };
  for (const auto& [content, expected] : cases)
    EXPECT_THAT(Reading(text_box("<a:p>" + content + "</a:p>")).element(), Fits(expected));
}

// A margin that the level or bullet already implies is left out. Level 12 is brought down to 8,
// whose margin is 8 * 457200 = 3657600, so that marL is not kept; a numbered paragraph at level 0
// with 342900 and -342900 keeps neither. A margin of 342900 without that indent does not match the
// pair and stays.
TEST(ReadText, ParagraphsKeepOnlyWhatTheirLevelAndBulletDoNotImply) {
  // A buChar without a character gives way to the numbering after it. Percentages come with a sign
  // or as thousandths of a percent: 75% gives 0.75, and 12500 is 0.125, rounded to 0.13. Zero
  // points is a stated value and stays, but 1e999 overflows and leaves the spacing unset. A tab
  // position that is no number becomes 0.
  const std::pair<std::string, json::Value> cases[] = {
      {R"(lvl="12" marL="3657600">)", R"({"level":8,"marginLeft":null})"_json},
      {R"(marL="342900" indent="-342900"><a:buChar/><a:buAutoNum type="alphaLcParenR" startAt="3"/>)",
       R"({"marginLeft":null,"indent":null,"bullet":{"kind":"number","startAt":3}})"_json},
      {R"(marL="342900"><a:buClr><a:schemeClr val="accent2"/></a:buClr><a:buSzPct val="75%"/><a:buChar char="-"/>)",
       R"({"marginLeft":342900,"bulletColor":"accent2","bulletSize":0.75})"_json},
      {R"(><a:lnSpc><a:spcPct val="12500"/></a:lnSpc><a:spcBef><a:spcPts val="0"/></a:spcBef><a:spcAft><a:spcPts val="1e999"/></a:spcAft>)",
       R"({"lineSpacing":0.13,"spaceBefore":{"points":0},"spaceAfter":null})"_json},
      {R"(rtl="1"><a:tabLst><a:tab pos="x" algn="dec"/></a:tabLst>)",
       R"({"rtl":true,"tabs":[{"position":0,"align":"decimal"}]})"_json},
  };
  // Each case begins inside the open a:pPr tag, so it has to supply the closing bracket of that
  // tag itself.
  for (const auto& [properties, expected] : cases) {
    // The line break splits the one a:p into two paragraphs of the model, and both must carry the
    // same properties, hence the expected value twice.
    const Reading read(text_box("<a:p><a:pPr " + properties + "</a:pPr><a:br/></a:p>"));
    EXPECT_THAT(read.element()["paragraphs"], Fits(json::Value(json::Array{expected, expected})));
  }
}

// A paragraph states its alignment only where it differs from the element's, which comes from the
// first one. Here the element is centred, so the first and third state nothing, and the second,
// which has no algn, must state left or it would follow the element.
TEST(ReadText, TheFirstParagraphGivesTheElementItsAlignment) {
  const Reading read(text_box(R"(<a:p><a:pPr algn="ctr"/></a:p><a:p/><a:p><a:pPr algn="ctr"/></a:p>)"));
  EXPECT_THAT(read.element(),
              Fits(R"({"align":"center","paragraphs":[{"align":null},{"align":"left"},{"align":null}]})"_json));
}

// The three shapes draw on three different list styles: the title on the master's title style, the
// body on the layout's placeholder and the text box on the presentation's default text style.
TEST(ReadText, EveryLevelOfAListStyleTakesWhatItLeavesUnstatedFromItsDefaults) {
  DeckBuilder builder;
  // Taking algn and sz off the first level leaves the default properties as the source of right
  // alignment, 40 points and bold.
  builder.replace(builder.master, R"(<a:lvl1pPr algn="ctr"><a:defRPr sz="4400">)",
                  R"(<a:defPPr algn="r"><a:defRPr sz="4000" b="1"/></a:defPPr><a:lvl1pPr><a:defRPr>)");
  // The model counts levels from 0, so lvl2pPr with its 16 points is level 1 there, and levels
  // without a size of their own fall to the 20 points of the defaults.
  builder.replace(
      builder.layout,
      R"(<p:ph type="body" idx="1"/></p:nvPr></p:nvSpPr><p:spPr></p:spPr><p:txBody><a:bodyPr/><a:lstStyle/>)",
      R"(<p:ph type="body" idx="1"/></p:nvPr></p:nvSpPr><p:spPr></p:spPr><p:txBody><a:bodyPr/>)"
      R"(<a:lstStyle><a:defPPr><a:defRPr sz="2000"/></a:defPPr><a:lvl2pPr><a:defRPr sz="1600"/></a:lvl2pPr></a:lstStyle>)");
  builder.replace(
      builder.presentation, "</p:presentation>",
      R"(<p:defaultTextStyle><a:defPPr><a:defRPr sz="1200" i="1"/></a:defPPr></p:defaultTextStyle></p:presentation>)");
  const std::string paragraph = "<a:p>" + run("a") + "</a:p>";
  builder.add_slide(shape({2, R"(<p:ph type="title"/>)", "", text_body(paragraph)}) +
                    shape({3, R"(<p:ph type="body" idx="1"/>)", "", text_body(paragraph)}) + text_box(paragraph, 4));
  const Reading read(builder);
  // The body placeholder takes 20 points from the layout and no italic: the presentation's italic
  // reaches the plain text box but not the placeholder.
  EXPECT_THAT(read.slide()["elements"], Fits(R"([{"align":"right","style":{"fontSize":40,"bold":true}},
      {"style":{"fontSize":20,"italic":null}},{"style":{"fontSize":12,"italic":true}}])"_json));
  const json::Value& master = read.deck["masters"][0];
  EXPECT_THAT(master["placeholders"][0], Fits(R"({"kind":"title","fontSize":40,"align":"right"})"_json));
  EXPECT_THAT(master["textStyles"]["title"][0], Fits(R"({"level":0,"align":"right","size":40,"bold":true})"_json));
  // Level 8 is checked beside level 0, since the defaults must reach down to the last level.
  EXPECT_THAT(master["textStyles"]["title"][8], Fits(R"({"level":8,"align":"right","size":40,"bold":true})"_json));
  // This list starts at level 1, so index 0 is level 1 and index 7 is level 8.
  const json::Value& levels = read.deck["layouts"][0]["placeholders"][1]["levels"];
  EXPECT_THAT(levels[0], Fits(R"({"level":1,"size":16})"_json));
  EXPECT_THAT(levels[7], Fits(R"({"level":8,"size":20})"_json));
  EXPECT_EQ(read.warnings, Lines{});
}

// A paragraph takes the bold, italic, underline and capitals of its level from the shape's own list style, then from
// the layout's placeholder, then from the master's text styles, each where those before leave them unstated.
TEST(ReadText, AParagraphTakesWhatItsLevelGivesFromEachPlaceStyledBehindIt) {
  DeckBuilder builder;
  // The third level is styled in three places that disagree: italic is on here and off in the
  // shape, and the underline is dbl here and wavy in the layout. The nearest statement wins, and
  // an explicit i="0" counts as one.
  builder.replace(builder.master, "</p:bodyStyle>",
                  R"(<a:lvl3pPr><a:defRPr cap="small" u="dbl" i="1"/></a:lvl3pPr></p:bodyStyle>)");
  builder.replace(
      builder.layout,
      R"(<p:ph type="body" idx="1"/></p:nvPr></p:nvSpPr><p:spPr></p:spPr><p:txBody><a:bodyPr/><a:lstStyle/>)",
      R"(<p:ph type="body" idx="1"/></p:nvPr></p:nvSpPr><p:spPr></p:spPr><p:txBody><a:bodyPr/>)"
      R"(<a:lstStyle><a:lvl3pPr><a:defRPr b="1" u="wavy"/></a:lvl3pPr></a:lstStyle>)");
  const std::string own = R"(<a:lstStyle><a:lvl3pPr><a:defRPr i="0"/></a:lvl3pPr></a:lstStyle>)";
  const std::string paragraphs = R"(<a:p><a:pPr lvl="2"/>)" + run("a") + "</a:p><a:p>" + run("b") + "</a:p>";
  builder.add_slide(
      shape({3, R"(<p:ph type="body" idx="1"/>)", "", "<p:txBody><a:bodyPr/>" + own + paragraphs + "</p:txBody>"}));
  const Reading read(builder);
  // Bold and the wavy underline come from the layout, small capitals from the master, and italic
  // is absent because of the shape's i="0". The newline goes with the first paragraph's run and
  // shares its look. The second paragraph is at level 0, which none of the three edits touch, so
  // its run gets none of this.
  EXPECT_THAT(read.element()["runs"],
              Fits(R"([{"text":"a\n","bold":true,"italic":null,"underline":true,"underlineStyle":"wavy","cap":"small"},
                  {"text":"b","bold":null,"italic":null,"underline":null,"cap":null}])"_json));
  // What the model keeps of the levels for the layout's placeholder shows as it did.
  EXPECT_EQ(read.deck["layouts"][0]["placeholders"][1]["levels"], R"([{"level":2,"bold":true}])"_json);
}

// The master's text style names the theme's minor font, which the placeholder inherits; a run that names the same
// typeface itself keeps it, under another theme too.
TEST(ReadText, ARunThatNamesTheThemeFontsTypefaceKeepsIt) {
  DeckBuilder builder;
  // All three runs show as Body under this theme but say so differently: a states nothing, b names
  // the typeface, and c gives the code of the minor font, which is what the placeholder inherits
  // anyway.
  const std::string paragraph = "<a:p>" + run("a") + run("b", "", R"(<a:latin typeface="Body"/>)") +
                                run("c", "", R"(<a:latin typeface="+mn-lt"/>)") + "</a:p>";
  builder.add_slide(shape({3, R"(<p:ph type="body" idx="1"/>)", "", text_body(paragraph)}));
  Host host = Host::with_package(builder.bytes());
  EXPECT_THAT(host.deck()["slides"][0]["elements"][0],
              Fits(R"({"style":{"fontFamily":"Body"},"runs":[{"text":"a","font":null},
                  {"text":"b","font":"Body","fontTheme":null},{"text":"c","font":null}]})"_json));
  // Changing the theme's fonts tells the runs apart: a and c follow to Georgia, while b stays
  // Body. Had b been folded into the inherited font when it was read, it would change too.
  host.ok("theme_fonts", R"({"fontsId":"georgia"})"_json);
  EXPECT_THAT(host.deck()["slides"][0]["elements"][0],
              Fits(R"({"style":{"fontFamily":"Georgia"},"runs":[{"text":"a"},{"text":"b","font":"Body"},
                  {"text":"c"}]})"_json));
}

// A deck of two masters. The second master's theme names an east-asian and a complex-script font in both sets, the
// first's names none; its body style, and `shapes` on a slide of its own layout, name fonts by theme codes.
Bytes deck_of_script_fonts(std::string_view shapes) {
  DeckBuilder deck;
  std::string theme = deck.text_of(DeckBuilder::theme);
  // Each pair holds the Latin typeface to look for and the stem of the new names, so the heading
  // set gets "Head EA" and "Head CS", the body set "Body EA" and "Body CS".
  for (const auto& [latin, set] : {std::pair{"Heading", "Head"}, {"Body", "Body"}}) {
    // The search for the empty script fonts starts at the set's Latin font, so it cannot land in
    // an earlier set.
    const std::size_t at = theme.find(fmt::format(R"(<a:latin typeface="{}"/>)", latin));
    // 38 is the length of the two empty elements, 19 characters each, and has to change with the
    // searched text.
    theme.replace(theme.find(R"(<a:ea typeface=""/><a:cs typeface=""/>)", at), 38,
                  fmt::format(R"(<a:ea typeface="{0} EA"/><a:cs typeface="{0} CS"/>)", set));
  }
  // The Latin fonts are renamed after the loop, because the loop finds each set by its old name.
  // The counts 18 and 15 cover the attribute with its quotes.
  theme.replace(theme.find(R"(typeface="Heading")"), 18, R"(typeface="Heading Two")");
  theme.replace(theme.find(R"(typeface="Body")"), 15, R"(typeface="Body Two")");
  std::string master = deck.text_of(DeckBuilder::master);
  // Only the first +mn-lt in the master is changed; the test below expects it in the first level
  // of the body style.
  master.replace(master.find(R"(typeface="+mn-lt")"), 17, R"(typeface="+mn-cs")");
  deck.add_second_master(master, deck.text_of(DeckBuilder::layout), theme);
  // This slide uses the first master's theme, which leaves the east-asian font unnamed, so +mn-ea
  // falls back to Body.
  deck.add_slide(text_box("<a:p>" + run("f", "", R"(<a:latin typeface="+mn-ea"/>)") + "</a:p>"));
  deck.add_slide(shapes, "", DeckBuilder::second_layout);
  return deck.bytes();
}

// A Latin typeface given as "+mn-ea", "+mj-cs" and the like is the font of that script in the theme of the page's own
// master, not the Latin one, nor the first master's; a run's own east-asian and complex-script codes stay codes. A
// script font that the theme leaves unnamed is its set's Latin font. The saved file reopens as the same deck.
TEST(ReadText, ThemeCodesOfOtherScriptsNameThatScriptsFontInThePagesOwnTheme) {
  // Run a uses a script code as its Latin font, run b sets codes in the script slots themselves,
  // and run c states nothing.
  const std::string paragraph = "<a:p>" + run("a", "", R"(<a:latin typeface="+mn-ea"/>)") +
                                run("b", "", R"(<a:ea typeface="+mn-ea"/><a:cs typeface="+mj-cs"/>)") + run("c") +
                                "</a:p>";
  const Bytes package =
      deck_of_script_fonts(shape({3, R"(<p:ph type="body" idx="1"/>)", "", text_body(paragraph)}) +
                           text_box("<a:p>" + run("d", "", R"(<a:latin typeface="+mj-cs"/>)") + "</a:p>", 4));
  Host host = Host::with_package(package);
  const json::Value deck = host.deck();
  EXPECT_THAT(deck["masters"][1]["textStyles"]["body"][0], Fits(R"({"font":"Body CS"})"_json));
  EXPECT_THAT(deck["slides"][0]["elements"][0], Fits(R"({"style":{"fontFamily":"Body"},"runs":null})"_json));
  // Run a gets the resolved name without a fontTheme. Run b inherits its Latin font and keeps both
  // codes as written.
  EXPECT_THAT(deck["slides"][1]["elements"][0],
              Fits(R"({"style":{"fontFamily":"Body CS"},"runs":[{"text":"a","font":"Body EA","fontTheme":null},
                  {"text":"b","font":null,"eastAsianFont":"+mn-ea","complexFont":"+mj-cs"},{"text":"c","font":null}]})"_json));
  EXPECT_THAT(deck["slides"][1]["elements"][1], Fits(R"({"style":{"fontFamily":"Head CS"}})"_json));
  EXPECT_EQ(Host::with_package(host.save()).deck()["slides"], deck["slides"]);
}

// Masters have no subtitle: a layout's subtitle, and so the text of a slide's, take after the master's body.
TEST(ReadText, ALayoutsSubtitleTakesTheColourOfTheMastersBody) {
  DeckBuilder builder;
  // The position is part of the searched text, so this must follow if the builder's master places
  // its body elsewhere.
  const std::string body = R"(<p:ph type="body" idx="1"/></p:nvPr></p:nvSpPr><p:spPr>)" +
                           frame(838200, 1825625, 10515600, 4351338) + "</p:spPr><p:txBody><a:bodyPr/>";
  builder.replace(
      builder.master, body + "<a:lstStyle/>",
      body + "<a:lstStyle><a:lvl1pPr><a:defRPr>" + solid("accent2") + "</a:defRPr></a:lvl1pPr></a:lstStyle>");
  // Layout and slide both call the shape a subtitle, while accent2 was set on the master's body
  // alone, so #ED7D31 can reach the run only if the subtitle falls back to the body.
  builder.replace(builder.layout, R"(<p:ph type="body" idx="1"/>)", R"(<p:ph type="subTitle" idx="1"/>)");
  builder.add_slide(shape({3, R"(<p:ph type="subTitle" idx="1"/>)", "", text_body("<a:p>" + run("a") + "</a:p>")}));
  EXPECT_THAT(Reading(builder).element(), Fits(R"({"placeholder":"subtitle","style":{"color":"#ED7D31"}})"_json));
}

TEST(ReadText, LinksThatTheModelLacksAreReported) {
  DeckBuilder builder;
  std::string runs;
  // Each link gets a run with the same text x, so runs with different links stay apart and
  // neighbours left without one merge.
  for (const std::string_view link :
       {R"(r:id="rId2")", R"(action="ppaction://hlinkshowjump?jump=lastslide")", R"(action="ppaction://macro?name=Go")",
        R"(r:id="")", R"(action="ppaction://hlinkshowjump?jump=endshow")",
        R"(r:id="rId1" action="ppaction://hlinksldjump")"}) {
    runs += run("x", "", fmt::format("<a:hlinkClick {}/>", link));
  }
  const std::string slide = builder.add_slide(text_box("<a:p>" + runs + "</a:p>"));
  // The slide must exist before it can be given a relationship. The markup above already names
  // rId2, so the id handed out here has to be that one.
  builder.package()
      .add_external_relationship(slide, opc::standard_relationship_type("hyperlink"), "https://example.org")
      .value();
  const Reading read(builder);
  // The relationship gives a URL, lastslide a jump and the macro its name. The last three runs end
  // up without a link and merge into "xxx".
  EXPECT_THAT(
      read.element()["runs"],
      Fits(
          R"([{"link":{"url":"https://example.org"}},{"link":{"jump":"last"}},{"link":{"name":"Go"}},{"text":"xxx","link":null}])"_json));
  // Two warnings stand against three runs without a link, so at least one of those is dropped
  // without a report.
  EXPECT_EQ(read.warnings, Lines(2, "approximated slide1: link-action Shape 2"));
}

// Each slide resolves the colour of an inherited outline through its own colour mapping, and reports a dash that the
// file format does not name where the text shows it.
TEST(ReadText, TextInheritsItsOutlineFromTheListStylesOfItsPlaceholdersAndOfThePresentation) {
  DeckBuilder builder;
  // The title's outline takes its colour from a theme slot and not from a fixed value, so the same
  // line can differ between slides.
  builder.replace(builder.master, R"(<a:lvl1pPr algn="ctr"><a:defRPr sz="4400">)",
                  R"(<a:lvl1pPr algn="ctr"><a:defRPr sz="4400"><a:ln w="12700">)" + solid("accent2") +
                      R"(<a:prstDash val="bogus"/></a:ln>)");
  // An outline with noFill is still an outline: its width of 3175 is kept and its colour left out.
  // It stands in the defaults of the list style, from which the first level has to take it.
  builder.replace(
      builder.layout,
      R"(<p:ph type="body" idx="1"/></p:nvPr></p:nvSpPr><p:spPr></p:spPr><p:txBody><a:bodyPr/><a:lstStyle/>)",
      R"(<p:ph type="body" idx="1"/></p:nvPr></p:nvSpPr><p:spPr></p:spPr><p:txBody><a:bodyPr/>)"
      R"(<a:lstStyle><a:defPPr><a:defRPr><a:ln w="3175"><a:noFill/></a:ln></a:defRPr></a:defPPr></a:lstStyle>)");
  builder.replace(builder.presentation, "</p:presentation>",
                  R"(<p:defaultTextStyle><a:lvl1pPr><a:defRPr><a:ln w="6350"><a:solidFill><a:srgbClr val="123456"/>)"
                  "</a:solidFill></a:ln></a:defRPr></a:lvl1pPr></p:defaultTextStyle></p:presentation>");
  const std::string paragraph = "<a:p>" + run("a") + "</a:p>";
  const std::string shapes = shape({2, R"(<p:ph type="title"/>)", "", text_body(paragraph)}) +
                             shape({3, R"(<p:ph type="body" idx="1"/>)", "", text_body(paragraph)}) +
                             text_box(paragraph, 4);
  builder.add_slide(shapes);
  // This slide maps accent2 to accent1, so the title's outline turns from #ED7D31 into #4472C4.
  // The text box's outline is a fixed RGB value and stays as it is.
  builder.add_slide(shapes, R"(<p:clrMapOvr><a:overrideClrMapping bg1="lt1" tx1="dk1" bg2="lt2" tx2="dk2" )"
                            R"(accent1="accent1" accent2="accent1" accent3="accent3" accent4="accent4" )"
                            R"(accent5="accent5" accent6="accent6" hlink="hlink" folHlink="folHlink"/></p:clrMapOvr>)");
  const Reading read(builder);
  // Collects the outline of each element's style in slide order: title, body, text box.
  const auto outlines = [&](std::size_t slide) {
    json::Array found;
    for (const json::Value& element : *read.deck["slides"][slide]["elements"].as_array())
      found.push_back(element["style"]["outline"]);
    return json::Value(std::move(found));
  };
  EXPECT_THAT(outlines(0), Fits(R"([{"width":12700,"color":"#ED7D31","dash":"solid"},{"width":3175,"color":null},
      {"width":6350,"color":"#123456"}])"_json));
  EXPECT_THAT(outlines(1), Fits(R"([{"color":"#4472C4"},{"color":null},{"color":"#123456"}])"_json));
  EXPECT_THAT(read.warnings, testing::Contains("approximated slide1: outline-dash Shape 2"));
}

// A dash name that the format has passes through without a warning. Another name becomes solid,
// keeps the width of the line and is reported. The lone run hands its outline to the element's
// style.
TEST(ReadText, AnOutlineDashThatTheFileFormatDoesNotNameIsReadAsSolid) {
  const auto outlined = [](std::string_view dash) {
    return text_box("<a:p>" + run("a", "", fmt::format(R"(<a:ln w="12700"><a:prstDash val="{}"/></a:ln>)", dash)) +
                    "</a:p>");
  };
  const Reading dotted(outlined("sysDashDotDot"));
  EXPECT_THAT(dotted.element()["style"]["outline"], Fits(R"({"width":12700,"dash":"sysDashDotDot"})"_json));
  EXPECT_EQ(dotted.warnings, Lines{});
  const Reading unknown(outlined("bogus"));
  EXPECT_THAT(unknown.element()["style"]["outline"], Fits(R"({"width":12700,"dash":"solid"})"_json));
  EXPECT_EQ(unknown.warnings, Lines{"approximated slide1: outline-dash Shape 2"});
}

// An empty text keeps its outline, gradient and effects in its end mark, a text of one field in the field's properties,
// and a line break its look in its own properties. What the session shows is what the saved file reopens with, and
// both stay alike when typed into.
TEST(ReadText, WhatAnEndMarkAFieldOrALineBreakStatesIsReadBack) {
  const auto end_mark = [](std::string_view look) {
    return concat({R"(<a:endParaRPr lang="en-US">)", look, "</a:endParaRPr>"});
  };
  const std::string outline = R"(<a:ln w="12700"><a:solidFill><a:srgbClr val="00FF00"/></a:solidFill></a:ln>)";
  // The angle is in 60000ths of a degree, so 2700000 is 45. Beside the gradient the style shows a
  // plain colour, that of the first stop, #FF0000.
  const std::string gradient =
      R"(<a:gradFill><a:gsLst><a:gs pos="0"><a:srgbClr val="FF0000"/></a:gs>)"
      R"(<a:gs pos="100000"><a:srgbClr val="102030"/></a:gs></a:gsLst><a:lin ang="2700000"/></a:gradFill>)";
  const std::string shadow = R"(<a:effectLst><a:outerShdw blurRad="500" dist="300" dir="2700000">)"
                             R"(<a:srgbClr val="000000"/></a:outerShdw></a:effectLst>)";
  constexpr std::string_view bold = R"({"format":{"bold":true}})";
  // Each case is one paragraph, one operation with its parameters, and the part of the element
  // that must show afterwards.
  const struct {
    std::string paragraph;
    std::string_view op;
    std::string_view params;
    std::string_view shown;
  } cases[] = {
      {end_mark(outline), "text_format", bold, R"({"style":{"outline":{"color":"#00FF00","width":12700}}})"},
      {end_mark(gradient), "text_format", bold, R"({"style":{"color":"#FF0000","gradient":{"angle":45}}})"},
      {end_mark(shadow), "text_format", bold, R"({"style":{"effects":{"shadow":{"blur":500,"distance":300}}}})"},
      {R"(<a:fld id="{6E1B4F21-93C1-4D4A-A1E0-2F5B7C0D9E11}" type="slidenum"><a:rPr lang="en-US"/><a:t>1</a:t></a:fld>)",
       "text_outline", R"({"line":{"color":"#00FF00","width":12700,"dash":"solid"}})",
       R"({"style":{"outline":{"color":"#00FF00"}},"runs":[{"field":"slidenum"}]})"},
      {run("one", R"(sz="2000")") + R"(<a:br><a:rPr lang="en-US" sz="4000"/></a:br>)" + run("two", R"(sz="2000")"),
       "text_splice", R"({"at":0,"insert":"1"})",
       R"({"text":"1one\ntwo","runs":[{"text":"1one","size":null},{"text":"\n","size":40},{"text":"two"}]})"},
  };
  const json::Object typing{{"slideId", "slide1"}, {"elementId", "slide1-2"}, {"at", 0}, {"insert", "x"}};
  for (const auto& [paragraph, op, params, shown] : cases) {
    DeckBuilder builder;
    builder.add_slide(text_box("<a:p>" + paragraph + "</a:p>"));
    const Bytes source = builder.bytes();
    Host host = Host::with_package(source);
    // The parameters in the table name no target; merging adds the slide and element ids, which
    // are the same for each case.
    host.ok(op, merged(json::parse(params).value(), json::Object{{"slideId", "slide1"}, {"elementId", "slide1-2"}}));
    const json::Value edited = host.element("slide1-2");
    // In the line-break case the inserted 1 joins the first run, which leaves its size unstated,
    // while the newline keeps its own 40 points.
    EXPECT_THAT(edited, Fits(json::parse(shown).value())) << op << " " << paragraph;
    const Bytes saved = host.save();
    EXPECT_EQ(package_faults(saved, source), "");
    Host reopened = Host::with_package(saved);
    // The whole element is compared here, not just the listed members, so anything that saving
    // loses or adds shows up.
    EXPECT_EQ(reopened.element("slide1-2"), edited) << op << " " << paragraph;

    // The session's deck and the one read from the file get the same typing. If they held the look
    // in different ways, they could match before this and part after it.
    for (Host* each : {&host, &reopened}) each->ok("text_splice", typing);
    EXPECT_EQ(Host::with_package(reopened.save()).element("slide1-2"), host.element("slide1-2"))
        << op << " " << paragraph;
  }
}

}  // namespace
}  // namespace korvelin::test
