// A save's `unsaved` excuses only the differences of what it names, and each loss that it names must show as one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/round_trip/silent_losses.h"
#include "json/writer.h"

namespace korvelin::test {
namespace {

using json::Array;
using json::Object;
using json::Value;

Value loss(std::string_view kind, std::string_view location, std::string_view name = "") {
  return Object{{"kind", std::string(kind)}, {"location", std::string(location)}, {"name", std::string(name)}};
}

// A slide with a text box of words, an empty one, and a second slide.
const Value deck = Object{{"slides", Array{Object{{"id", "slide1"},
                                                  {"elements", Array{Object{{"id", "slide1-2"}, {"text", "Words"}},
                                                                     Object{{"id", "slide1-3"}, {"text", ""}}}}},
                                           Object{{"id", "slide2"}, {"elements", Array()}}}}};

TEST(Unsaved, ExcusesOnlyWhatALossNames) {
  struct Case {
    Value loss;
    Difference difference;
    bool excused;
  };
  const Case cases[] = {
      {loss("text-style", "slide1", "slide1-2"), {"slide1", "slide1-2", ".runs[0].format.color"}, true},
      {loss("text-style", "slide1", "slide1-2"), {"slide1", "slide1-4", ".runs[0].format.color"}, false},
      {loss("text-style", "slide1", "slide1-2"), {"slide1", "slide1-2", ".transform.x"}, false},
      {loss("text-style", "slide1", "slide1-2"), {"slide2", "slide1-2", ".runs[0].format.color"}, false},
      {loss("animation-target", "slide1"), {"slide1", "", ".animations[0].effect"}, true},
      {loss("animation-target", "slide1"), {"slide2", "", ".animations[0].effect"}, false},
      {loss("animation-target", "slide1"), {"slide1", "", ".transition.kind"}, false},
      {loss("background-style", "slideMaster1", "11"), {"slideMaster1", "", ".background"}, false},
  };
  for (const Case& it : cases) {
    EXPECT_EQ(reported(Array{it.loss}, it.difference), it.excused)
        << json::to_text(it.loss) << " " << it.difference.page << " " << it.difference.element << it.difference.path;
  }
}

TEST(Unsaved, NamesOnlyLossesThatShow) {
  struct Case {
    Value loss;
    std::vector<Difference> differences;
    bool unfounded;
  };
  const Case cases[] = {
      {loss("text-style", "slide1", "slide1-2"), {{"slide1", "slide1-2", ".runs[0].format.color"}}, false},
      {loss("text-style", "slide1", "slide1-2"), {}, true},
      {loss("text-style", "slide1", "slide1-2"), {{"slide1", "slide1-4", ".runs[0].format.color"}}, true},
      {loss("animation-target", "slide1"), {{"slide2", "", ".animations[0].effect"}}, true},
      // A snapshot shows no style of an empty text, nor a background style beside the colour that it gives.
      {loss("text-style", "slide1", "slide1-3"), {}, false},
      {loss("background-style", "slideMaster1", "11"), {}, false},
  };
  for (const Case& it : cases) {
    const Array unsaved{it.loss};
    EXPECT_EQ(unfounded(unsaved, deck, it.differences).size(), it.unfounded ? 1u : 0u) << json::to_text(it.loss);
  }
}

}  // namespace
}  // namespace korvelin::test
