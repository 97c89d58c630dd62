/*
 * Holds apart two ways to compare elements: ordinary equality, which passes over marks, and
 * `alike`, which takes them in. The first test edits one mark at a time on a fresh element and
 * compares snapshots from before and after the edit. The second reads the sources under `src` as
 * text and looks for a type whose equality could hide a difference from both. A new mark is
 * covered by the first test once it has a row in the table.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "harness/samples.h"
#include "model/element/element.h"
#include "model/mark.h"

namespace korvelin {
namespace {

// Every mark that an element can hold, each given another value than the element has: ordinary equality sees no
// change, `alike` sees each, wherever the element holds it.
TEST(Marks, AlikeSeesEveryMarkThatEqualityIgnores) {
  struct Case {
    const char* mark;
    // True where the mark sits in a `ShapeElement`. The helpers dereference what `as` gives
    // without a check, so a wrong value here would break the edit itself.
    bool shape;
    std::function<void(Element&)> edit;
  };
  const auto style = [](Element& element) -> TextStyle& { return element.as<TextElement>()->style; };
  const auto run = [](Element& element) -> TextRun& { return element.as<RichText>()->runs.front(); };
  const auto drawn = [](Element& element) -> ShapeElement& { return *element.as<ShapeElement>(); };
  const Case cases[] = {
      {"ShapeStyleRefs", true, [&](Element& e) { drawn(e).style_refs.line = ThemeStyleRef{.index = 1}; }},
      {"InheritedTextColor", true,
       [&](Element& e) { drawn(e).text_color.given = InheritedTextColor::Given{.color = "#000000"}; }},
      {"LineStyleRef", true, [&](Element& e) { drawn(e).line_style.width = true; }},
      {"SaveHint", false, [&](Element& e) { e.as<TextElement>()->body_was_set.holds = true; }},
      {"ScriptFontReference", false, [&](Element& e) { run(e).font_script.code = ThemeFontCode{}; }},
      {"GivenEmphasis", false, [&](Element& e) { run(e).given.italic = true; }},
      {"FontReference", false, [&](Element& e) { style(e).font_theme.own = true; }},
      {"PlainColor", false, [&](Element& e) { style(e).plain_color.holds = true; }},
      {"StyleFontColor", false, [&](Element& e) { style(e).style_font_color.holds = true; }},
      {"StatedColor", false, [&](Element& e) { style(e).outline_color.theme = ThemeColorRef{.slot = "accent1"}; }},
      {"OwnLook", false, [&](Element& e) { style(e).own.outline = true; }},
  };
  for (const Case& it : cases) {
    Element element{.content = TextElement{}, .id = "slide1-2"};
    if (it.shape) element.content = ShapeElement{};
    auto& rich = *element.as<RichText>();
    rich.text = "Plan";
    // The `run` helper takes `front()`, so the list must hold a run before the edit.
    rich.runs = {TextRun{{.bold = true}, "Plan"}};
    // Taken before the edit, since `element` itself is changed in place.
    const Elements before{Shared<Element>(element)};
    it.edit(element);
    const Elements after{Shared<Element>(element)};
    EXPECT_EQ(before, after) << it.mark;
    EXPECT_FALSE(alike(before, after)) << it.mark;
    // The same content wrapped a second time is still alike, so `alike` cannot go by the identity
    // of the shared objects.
    EXPECT_TRUE(alike(after, Elements{Shared<Element>(element)})) << it.mark;
  }
}

// A mark is what derives from `Mark`, which `alike` compares. An equality written to hold whatever its type holds
// would be a mark that `alike` cannot see.
TEST(Marks, NoEqualityHoldsWhateverItsTypeHolds) {
  // Matches a const member whose whole body is `return true;`, as in `bool operator==(const X&)
  // const { return true; }`. The white space may include line feeds, so a body spread over lines
  // is found too.
  const std::regex always_equal(R"(operator==\([^)]*\)\s*const\s*\{\s*return\s+true;\s*\})");
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(test::project_path("src"))) {
    const auto extension = entry.path().extension();
    if (extension != ".h" && extension != ".cpp") continue;
    if (std::regex_search(test::read_file(entry.path()), always_equal))
      found.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(found, std::vector<std::string>());
}

}  // namespace
}  // namespace korvelin
