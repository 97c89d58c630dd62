/*
 * Formats text through the host's operations and checks the runs, paragraphs and body settings
 * that come back, then tests the font size steps and letter case functions directly. Positions
 * count UTF-16 units, so an emoji takes two. Runs are cut at the ends of a range and joined again
 * where neighbours have equal formats, and a text with no format of its own has no runs at all.
 * Edits within a test build on one another, so their order matters.
 */
#include "model/text/text_format.h"
#include "operations/slide_fixture.h"

namespace korvelin::test {
namespace {

using TextFormatting = SlideFixture;

TEST_F(TextFormatting, CutsRunsAtTheRangeAndJoinsThemAgain) {
  // The emoji fills positions 1 to 3, so the ranges 0 to 3 and 1 to 4 overlap on it alone and it
  // ends up with both formats.
  const auto text = add_text("a😀cd");
  run("text_format", text, R"({"format":{"bold":true,"color":"#ff00aa"},"range":{"start":0,"end":3}})");
  // An underline style turns underline on by itself. Growing a run with no size of its own steps
  // from the size it shows at, here to 20.
  EXPECT_EQ(edit("text_format", text,
                 R"({"format":{"underlineStyle":"dbl","size":"grow"},"range":{"start":1,"end":4}})")["runs"],
            R"([{"text":"a","bold":true,"color":"#FF00AA"},
                {"text":"😀","bold":true,"color":"#FF00AA","size":20.0,"underline":true,"underlineStyle":"dbl"},
                {"text":"c","size":20.0,"underline":true,"underlineStyle":"dbl"},{"text":"d"}])"_json);
  // An empty range in a text that has letters changes nothing, so no commit is made.
  EXPECT_FALSE(commits("text_format", text, R"({"format":{"italic":true},"range":{"start":1,"end":1}})"));
  EXPECT_FALSE(
      edit("text_format", text, R"({"format":{"bold":null,"color":null,"size":null,"underline":null,"lang":"en-US"}})")
          .find("runs"));
  // A shape without text still keeps the format, on an empty run.
  EXPECT_EQ(edit("text_format", add(), R"({"format":{"size":"shrink"}})")["runs"], R"([{"text":"","size":16.0}])"_json);
}

// A file gives letters either no fill or a colour, so the format keeps only the one given last.
TEST_F(TextFormatting, LettersWithoutAFillHaveNoColour) {
  const auto text = add_text("abcd");
  run("text_format", text, R"({"format":{"color":"#FF0000","colorAlpha":50}})");
  // Dropping the fill takes both the colour and its opacity from "bc".
  auto runs = edit("text_format", text, R"({"format":{"fillNone":true},"range":{"start":1,"end":3}})")["runs"];
  EXPECT_EQ(runs, R"([{"text":"a","color":"#FF0000","colorAlpha":50},{"text":"bc","fillNone":true},
                      {"text":"d","color":"#FF0000","colorAlpha":50}])"_json);
  EXPECT_EQ(Host::with_package(host.save()).element(*text.as_string())["runs"], runs);
  // A colour or an opacity alone ends the lack of a fill. Neither brings back the old values: "b"
  // gets no opacity of 50 and "c" no red.
  run("text_format", text, R"({"format":{"color":"#00FF00"},"range":{"start":1,"end":2}})");
  run("text_format", text, R"({"format":{"colorAlpha":20},"range":{"start":2,"end":3}})");
  runs = element(text)["runs"];
  EXPECT_EQ(runs, R"([{"text":"a","color":"#FF0000","colorAlpha":50},{"text":"b","color":"#00FF00"},
                      {"text":"c","colorAlpha":20},{"text":"d","color":"#FF0000","colorAlpha":50}])"_json);
  // The file must carry an opacity without a colour too, so the saved deck is opened again and
  // compared.
  EXPECT_EQ(Host::with_package(host.save()).element(*text.as_string())["runs"], runs);
}

TEST_F(TextFormatting, ALetterTypedAfterARunTakesItsFormat) {
  const auto text = add_text("hello");
  run("text_format", text, R"({"format":{"bold":true},"range":{"start":0,"end":3}})");
  // Position 3 is the border between bold "hel" and plain "lo"; the new letter joins the run
  // before it.
  EXPECT_EQ(edit("text_splice", text, R"({"at":3,"insert":"l"})")["runs"],
            R"([{"text":"hell","bold":true},{"text":"lo"}])"_json);
}

TEST_F(TextFormatting, NamesTheFirstFaultOfAFormat) {
  const auto line = add(R"({"preset":"line"})");
  // Several cases hold more than one fault to fix the order of checks. The kind of element comes
  // before a missing format, and unknown names come before wrong values, with foo named although
  // zoo is written first. The size range comes before the form of the colour. A range of null is
  // refused, while leaving the range out means the whole text.
  expect_refusals(
      "text_format",
      {
          {add_table(1, 1), "{}", "text-not-applicable: a table keeps its text in cells"},
          {line, "{}", "text-not-applicable: line is stroke-only"},
          {title, R"({"format":{}})", "invalid-params: format names no property"},
          {title, R"({"format":{"bold":1,"zoo":1,"foo":1}})", "invalid-params: format.foo is not a text property"},
          {title, R"({"format":{"color":"#fff","size":0.5}})",
           "font-size-out-of-range: format.size 0.5 is outside 1..4000"},
          {title, R"({"format":{"color":"#fff"}})", "invalid-params: format.color must be #RRGGBB or null"},
          {title, R"({"format":{"size":10.555}})",
           "invalid-params: format.size is a whole number of hundredths of a point"},
          {title, R"({"format":{"font":" \ufeff"}})", "invalid-params: format.font must be a font name or null"},
          {title, R"({"format":{"lang":"en-"}})",
           "invalid-params: format.lang must be a language tag like en-US or null"},
          {title, R"({"format":{"strikeStyle":"sng"}})",
           "invalid-params: format.strikeStyle must be one of sngStrike, dblStrike, or null"},
          {title, R"({"format":{"underlineStyle":"dbl","underline":null}})",
           "invalid-params: format.underlineStyle needs underline on"},
          {title, R"({"format":{"case":null}})",
           "invalid-params: format.case must be one of sentence, lower, upper, title, toggle"},
          {title, R"({"format":{"link":{"kind":"url","url":"a\n"}}})",
           "invalid-params: format.link.url must be an address of 1 to 2083 characters without control characters"},
          {title, R"({"format":{"link":{"kind":"jump","jump":"up"}}})",
           "invalid-params: format.link.jump must be one of next, previous, first, last"},
          {title, R"({"format":{"link":{"kind":"slide","slideId":"gone"}}})", "slide-not-found: no slide gone"},
          {title, R"({"format":{"bold":true},"range":null})",
           "invalid-params: range is two whole positions, start not after end"},
      });
}

TEST(TextFormat, SizesStepAlongTheLadder) {
  // Each entry is a size, the next smaller and the next larger. Sizes off the ladder go to the
  // nearest step on that side, as 10.7 to 10.5 or 11. From 96 the steps are 10 apart and counted
  // from 96, so 107 goes to 106 or 116. Below 8 shrinking goes by whole points down to 1, while
  // growing goes straight to 8. From 3996 the next step would be 4006, so it stops at 4000.
  const std::array<double, 3> steps[] = {{1, 1, 8},     {7.5, 7, 8},    {8, 7, 9},       {10.7, 10.5, 11},
                                         {96, 88, 106}, {106, 96, 116}, {107, 106, 116}, {3996, 3986, 4000}};
  for (const auto& [size, smaller, larger] : steps) {
    EXPECT_EQ(step_font_size(size, SizeStep::shrink), smaller);
    EXPECT_EQ(step_font_size(size, SizeStep::grow), larger);
  }
}

TEST(TextFormat, LetterCaseFollowsTheWholeTextAndKeepsItsLength) {
  using enum LetterCase;
  // A letter whose other case is longer stays as it is, since a change of length would shift the
  // positions of the runs after it. So "ß" does not become "SS" here, nor does "İ" change below.
  EXPECT_EQ(change_case_in_range("straße 𐐨ы", {0, 10}, upper), "STRAßE 𐐀Ы");
  EXPECT_EQ(change_case_in_range("İX", {0, 2}, lower), "İx");
  EXPECT_EQ(change_case_in_range("hello wORLD", {0, 11}, title), "Hello World");
  // The bracket after the full stop is skipped and "w" starts the sentence; "A" follows no full
  // stop and is lowered.
  EXPECT_EQ(change_case_in_range("hi. (wORLD) A", {0, 13}, sentence), "Hi. (World) a");
  // Text before the range counts: "WORLD" stands in the middle of a sentence, so its first letter
  // is lowered too.
  EXPECT_EQ(change_case_in_range("hello WORLD", {6, 11}, sentence), "hello world");
  // A digit already starts the sentence or word, so the letters after it stay small. The
  // full-width digit in the next check counts the same.
  EXPECT_EQ(change_case_in_range("1st. word", {0, 9}, sentence), "1st. Word");
  EXPECT_EQ(change_case_in_range("1st ２nd wORD", {0, 14}, title), "1st ２nd Word");
  EXPECT_EQ(change_case_in_range("aBc", {0, 2}, toggle), "Abc");
}

TEST_F(TextFormatting, ParagraphsKeepOnlyAnAlignmentThatDiffersFromTheFirst) {
  const auto text = add_text("a\nb\nc");
  // The empty range at 1 lies at the end of "a" and picks that whole paragraph. The element's own
  // align follows the first paragraph, so the other two must now state the left they had.
  auto edited = edit("paragraph_format", text, R"({"align":"center","level":"demote","range":{"start":1,"end":1}})");
  EXPECT_EQ(pick(edited, {"align", "paragraphs"}),
            R"({"align":"center","paragraphs":[{"level":1},{"align":"left"},{"align":"left"}]})"_json);
  // With no range the edit reaches all paragraphs. They agree again and level 0 is the default, so
  // the list of paragraphs disappears.
  edited = edit("paragraph_format", text, R"({"align":"right","level":0,"anchor":"bottom"})");
  EXPECT_EQ(pick(edited, {"align", "anchor", "paragraphs"}), R"({"align":"right","anchor":"bottom"})"_json);

  const auto inherited = element(title);
  run("paragraph_format", title, R"({"align":"justify","anchor":"middle"})");
  // Null removes the title's own values, which must leave exactly the element as it was before,
  // with what it inherits.
  EXPECT_EQ(edit("paragraph_format", title, R"({"align":null,"anchor":null})"), inherited);
  EXPECT_FALSE(edit("paragraph_format", text, R"({"align":null})").find("align"));
  expect_refusals("paragraph_format",
                  {
                      {add(), "{}", "paragraph-not-modelled: the model carries no alignment of shape text yet"},
                      {text, "{}", "invalid-params: names no paragraph property"},
                      {text, R"({"align":{"center":null}})",
                       "invalid-params: align must be one of left, center, right, justify or null"},
                      {text, R"({"level":9,"range":1})",
                       "invalid-params: level must be a whole number from 0 to 8, promote or demote"},
                  });
}

TEST_F(TextFormatting, ABodyIsLaidOverAllElementsOrNone) {
  add_picture();
  // Repeated names are refused before the elements are looked up, as "a" does not exist. One
  // picture in the list refuses the whole call, even though the title before it could take the
  // body.
  expect_refusals("text_body_set",
                  {
                      {nullptr, R"({"elementIds":["a","a"]})", "invalid-params: each element is named once"},
                      {nullptr, R"({"elementIds":["slide2-2","slide2-4"],"body":{"wrap":false}})",
                       "text-not-applicable: picture has no text body"},
                  });
  // Named in reverse to show that the answer lists the elements in the order of the call.
  constexpr auto both = R"({"elementIds":["slide2-3","slide2-2"],"body":{"vertical":"vert","wrap":true}})";
  const auto answer = run("text_body_set", nullptr, both);
  EXPECT_EQ(answer["elements"], (Array{element(subtitle), element(title)}));
  EXPECT_EQ(element(title)["body"]["vertical"], "vert");
  EXPECT_FALSE(commits("text_body_set", nullptr, both));
}

TEST_F(TextFormatting, AFieldShowsTheSlideNumberUntilItIsCut) {
  // The last slide added is number 10, which gives the field two digits and lets a range end
  // inside it.
  for (int count = 1; count < 10; ++count) slide_id = *host.ok("slide_add")["slide"]["id"].as_string();
  const auto text = add_text("😀b");
  run("text_format", text, R"({"format":{"bold":true},"range":{"start":0,"end":2}})");
  expect_refusals(
      "field_insert",
      {
          {text, R"({"field":"datetime"})", "invalid-params: field must be one of slidenum"},
          {text, R"({"field":"slidenum","at":1})", "invalid-params: at must be a whole position between characters"},
          {text, R"({"field":"slidenum","at":4})", "index-out-of-range: at 4 is past the text length 3"},
      });
  // The field takes the bold of the emoji before it.
  EXPECT_EQ(pick(edit("field_insert", text, R"({"field":"slidenum","at":2})"), {"text", "runs"}), R"({"text":"😀10b",
      "runs":[{"text":"😀","bold":true},{"text":"10","bold":true,"field":"slidenum"},{"text":"b"}]})"_json);
  // The range starts inside the field, but changing case leaves its digits alone, so it stays a
  // field; only "b" becomes "B".
  EXPECT_EQ(edit("text_format", text, R"({"format":{"case":"upper"},"range":{"start":3,"end":5}})")["runs"][1]["field"],
            "slidenum");
  // Taking bold off the "0" alone splits the number, so both halves become plain text and join
  // their neighbours of equal format.
  EXPECT_EQ(edit("text_format", text, R"({"format":{"bold":null},"range":{"start":3,"end":4}})")["runs"],
            R"([{"text":"😀1","bold":true},{"text":"0B"}])"_json);
}

}  // namespace
}  // namespace korvelin::test
