/*
 * Checks how the formats of runs and paragraphs follow edits to the plain text. `runs_after` and
 * `levels_after` hand over a whole new text, so the place of the edit has to be found by
 * comparison, while the caret test states the place itself. Positions count UTF-16 units, so an
 * emoji takes two.
 */
#include <gtest/gtest.h>

#include "model/text/paragraph_list.h"
#include "model/text/run_list.h"
#include "model/text/splice.h"

namespace korvelin {
namespace {

using Runs = std::vector<TextRun>;

TextRun plain(std::string text) { return {{}, std::move(text)}; }
TextRun bold(std::string text) { return {{.bold = true}, std::move(text)}; }
// Bold like `bold`, so a field that turns into ordinary text can be compared with it.
TextRun date(std::string text) { return {{.bold = true, .field = "datetime"}, std::move(text)}; }

Runs runs_after(Runs runs, std::string text) {
  RichText rich{.runs = runs};
  for (const TextRun& run : runs) rich.text += run.text;
  set_text(rich, std::move(text));
  return rich.runs;
}

// The old paragraphs have the levels 1, 2, …
std::vector<int> levels_after(std::string old_text, std::string text) {
  RichText rich{std::move(old_text)};
  std::uint8_t level = 0;
  // Without a range the edit reaches every paragraph. The numbers then tell from which old
  // paragraph a new one has its format.
  edit_paragraphs(rich, std::nullopt, [&](ParagraphFormat& format) { format.level = ++level; });
  set_text(rich, std::move(text));
  std::vector<int> levels;
  for (const ParagraphFormat& format : rich.paragraphs) levels.push_back(format.level);
  return levels;
}

// The three numbers are the start of the change, its end in the old text and its end in the new. 😀
// and 😃 share their first UTF-16 unit, so the start moves back from 2 to 1. The last pair shares
// the second unit instead, so the end moves out to 2.
TEST(TextDifference, NeverSplitsACharacter) {
  EXPECT_EQ(text_splice_diff("abc", "aXYbc"), (TextDifference{1, 1, 3}));
  EXPECT_EQ(text_splice_diff("aa", "aaa"), (TextDifference{2, 2, 3}));
  EXPECT_EQ(text_splice_diff("a😀", "a😀"), (TextDifference{3, 3, 3}));
  EXPECT_EQ(text_splice_diff("a😀b", "a😃b"), (TextDifference{1, 3, 3}));
  EXPECT_EQ(text_splice_diff("\U0001F600", "\U0001F200"), (TextDifference{0, 2, 2}));
}

TEST(Runs, NormalForm) {
  EXPECT_EQ(normalize_runs("abc", {bold("a"), plain(""), bold("b"), plain("c")}), (Runs{bold("ab"), plain("c")}));
  // Runs that are all plain leave an empty list, and an underline style with no underline set
  // counts as plain.
  EXPECT_EQ(normalize_runs("ab", {plain("a"), {{.underline_style = "dbl"}, "b"}}), Runs{});
  EXPECT_EQ(normalize_runs("ab", {date("a"), date("b")}), (Runs{date("a"), date("b")}));
  // An empty text keeps one empty run with the first format, which text typed later takes up.
  EXPECT_EQ(normalize_runs("", {bold("gone"), plain("too")}), Runs{bold("")});
}

TEST(Runs, InsertedTextTakesTheFormatBeforeIt) {
  EXPECT_EQ(runs_after({bold("ab"), plain("c")}, "abXc"), (Runs{bold("abX"), plain("c")}));
  // Nothing stands before the start of the text, so the first run gives the format.
  EXPECT_EQ(runs_after({bold("ab"), plain("c")}, "Xabc"), (Runs{bold("Xab"), plain("c")}));
  EXPECT_EQ(runs_after({bold("ab"), plain("c")}, ""), Runs{bold("")});
  EXPECT_EQ(runs_after({bold("")}, "new"), Runs{bold("new")});
  EXPECT_EQ(runs_after({bold("ж"), plain("😀я")}, "ж😃я"), (Runs{bold("ж😃"), plain("я")}));
}

TEST(Runs, TypingTakesTheFormatBeforeTheCaret) {
  struct Case {
    Runs runs;
    std::uint64_t at, remove;
    std::string insert;
    Runs expected;
  };
  // The inserted text can repeat what follows the caret. Comparing `hello` with `helllo` would put
  // the new letter at 4, after the plain `l`; the caret at 3 makes it bold. In the last row the
  // new word keeps the bold of the word it replaces.
  const std::vector<Case> cases = {
      {{bold("hel"), plain("lo")}, 3, 0, "l", {bold("hell"), plain("lo")}},
      {{bold("a😀"), plain("😀b")}, 3, 0, "😀", {bold("a😀😀"), plain("😀b")}},
      {{plain("a "), bold("teh"), plain(" b")}, 2, 3, "the", {plain("a "), bold("the"), plain(" b")}},
  };
  for (const Case& test : cases) {
    Element element{.content = ShapeElement{}};
    auto& rich = *element.as<RichText>();
    rich.runs = test.runs;
    for (const TextRun& run : test.runs) rich.text += run.text;
    ASSERT_TRUE(splice_element_text(element, test.at, test.remove, test.insert));
    EXPECT_EQ(rich.runs, test.expected) << test.insert;
  }
}

// Text added after a field takes its bold but stays outside it. Text put inside ends the field and
// keeps the bold.
TEST(Runs, AFieldSurvivesOnlyWhole) {
  EXPECT_EQ(runs_after({date("May")}, "May!"), (Runs{date("May"), bold("!")}));
  EXPECT_EQ(runs_after({date("May")}, "MXay"), Runs{bold("MXay")});
}

TEST(Paragraphs, FormatsFollowTheText) {
  using Levels = std::vector<int>;
  EXPECT_EQ(levels_after("abc", "ab\nc"), (Levels{1, 1}));
  EXPECT_EQ(levels_after("ab\ncd", "abcd"), Levels{1});
  // The new empty paragraph takes the format of the one before it.
  EXPECT_EQ(levels_after("ab\ncd", "ab\n\ncd"), (Levels{1, 1, 2}));
  EXPECT_EQ(levels_after("a\nb", "Za\nb"), (Levels{1, 2}));
  EXPECT_EQ(levels_after("ab\ncd", "ab\nXcd"), (Levels{1, 2}));
  EXPECT_EQ(levels_after("a\nb\nc", "a\nc"), (Levels{1, 3}));
}

// The line feed at index 2 belongs to the first paragraph. A range that ends at 3 stops short of
// the second, while an empty range at 3 is a caret inside it.
TEST(Paragraphs, ARangeTouchesAParagraphUpToItsLineFeed) {
  using Indexes = std::vector<std::size_t>;
  EXPECT_EQ(paragraphs_in_range("ab\ncd", {2, 4}), (Indexes{0, 1}));
  EXPECT_EQ(paragraphs_in_range("ab\ncd", {0, 3}), Indexes{0});
  EXPECT_EQ(paragraphs_in_range("ab\ncd", {2, 2}), Indexes{0});
  EXPECT_EQ(paragraphs_in_range("ab\ncd", {3, 3}), Indexes{1});
}

// The element takes over the right alignment of its first paragraph, and paragraphs that state the
// same drop it. The second had inherited center, so it must now state it to look as before.
TEST(Paragraphs, TheFirstGivesTheElementItsAlignment) {
  TextElement element;
  element.text = "a\nb\nc";
  element.align = ParagraphAlign::center;
  element.paragraphs = {{{.align = ParagraphAlign::right}}, {}, {{.align = ParagraphAlign::right}}};
  refit_paragraphs(element);
  EXPECT_EQ(element.align, ParagraphAlign::right);
  EXPECT_EQ(element.paragraphs, (std::vector<ParagraphFormat>{{}, {{.align = ParagraphAlign::center}}, {}}));
}

}  // namespace
}  // namespace korvelin
