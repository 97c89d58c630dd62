// Dates, footers and numbers that a slide is given on a layout without a slot for them, whose file states the look
// that their master gives them.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "harness/deck_builder.h"
#include "harness/host.h"
#include "harness/round_trip/reopening.h"
#include "harness/samples.h"
#include "opc/package.h"
#include "support/text.h"

namespace korvelin::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

std::string part_text(const Bytes& package, std::string_view part) {
  return std::string(opc::Package::open(package).value().get(part).value().view());
}

// The run properties of each run and field of the part that holds text, in order.
std::vector<std::string> run_properties(const std::string& part) {
  std::vector<std::string> found;
  for (std::size_t at = part.find("<a:rPr"); at != std::string::npos; at = part.find("<a:rPr", at + 1)) {
    const std::size_t tag_end = part.find('>', at);
    const std::size_t end = part[tag_end - 1] == '/' ? tag_end + 1 : part.find("</a:rPr>", at) + 8;
    found.push_back(part.substr(at, end - at));
  }
  return found;
}

// The first layout of the deck that has no date, footer or number; empty where every layout has one.
std::string layout_without_footers(const json::Value& deck) {
  for (const json::Value& layout : deck["layouts"].items()) {
    const auto& placeholders = layout["placeholders"].items();
    if (std::ranges::none_of(placeholders, [](const json::Value& it) {
          const std::string_view kind = it["kind"].as_string().value_or("");
          return kind == "date" || kind == "footer" || kind == "number";
        })) {
      return std::string(*layout["id"].as_string());
    }
  }
  return "";
}

// The master's footer and number give a fixed colour, a theme colour, or a theme colour with a modifier; the layout has
// neither. The file states that colour on the footer's run and on the number's field, a value as a value and a theme
// colour by its reference, and each holds it as its own: a later theme leaves the fixed colour as it is and gives the
// theme colour its new value, in the session as in the file.
TEST(Footers, OnALayoutWithoutTheirSlotStateTheirMastersColourAsTheirOwn) {
  struct Case {
    std::string_view name;
    std::string_view fill;  // The master's footer and number state it, and so do their runs on the slide.
  };
  const auto placeholder = [](int id, std::string_view type, int idx, long x, std::string_view fill) {
    return shape({id, concat({R"(<p:ph type=")", type, R"(" sz="quarter" idx=")", std::to_string(idx), R"("/>)"}),
                  frame(x, 6356350, 2895600, 365125),
                  concat({R"(<p:txBody><a:bodyPr/><a:lstStyle><a:lvl1pPr><a:defRPr sz="1200"><a:solidFill>)", fill,
                          "</a:solidFill></a:defRPr></a:lvl1pPr></a:lstStyle><a:p/></p:txBody>"})});
  };
  for (const Case& it :
       {Case{"fixed", R"(<a:srgbClr val="7F2A10"/>)"}, Case{"theme", R"(<a:schemeClr val="accent2"/>)"},
        Case{"tinted", R"(<a:schemeClr val="tx1"><a:tint val="75000"/></a:schemeClr>)"}}) {
    DeckBuilder deck;
    deck.replace(
        DeckBuilder::master, "</p:spTree>",
        placeholder(4, "ftr", 11, 3124200, it.fill) + placeholder(5, "sldNum", 12, 6553200, it.fill) + "</p:spTree>");
    const std::string slide = deck.add_slide("");
    const Bytes source = deck.bytes();
    Host host = Host::with_package(source);
    host.ok("header_footer_set", R"({"footer":"Draft","number":true})"_json);
    const json::Value elements = host.deck()["slides"][0]["elements"];
    ASSERT_EQ(elements[0]["placeholder"], "footer") << it.name;
    ASSERT_EQ(elements[1]["placeholder"], "number") << it.name;
    const Bytes saved = host.save();
    const std::string stated =
        concat({"<a:rPr><a:solidFill>", it.fill, R"(</a:solidFill><a:latin typeface="+mn-lt"/></a:rPr>)"});
    EXPECT_THAT(run_properties(part_text(saved, slide)), testing::ElementsAre(stated, stated)) << it.name;
    EXPECT_EQ(package_faults(saved, source), "") << it.name;
    EXPECT_THAT(differences_on_reopening(host, saved), IsEmpty()) << it.name;
    const std::string before(*host.deck()["slides"][0]["elements"][0]["style"]["color"].as_string());
    Host reopened = reopened_after(host, saved, "theme_apply", R"({"themeId":"office-theme"})"_json);
    const json::Value after = host.deck();
    const json::Value& colors = after["theme"]["colors"];
    const json::Value expected = it.name == "fixed"   ? json::Value("#7F2A10")
                                 : it.name == "theme" ? colors["accent2"]
                                                      : json::Value("#898989");  // A quarter of black's way to white.
    for (const json::Value& element : after["slides"][0]["elements"].items()) {
      EXPECT_EQ(element["style"]["color"], expected) << it.name << " " << element["placeholder"];
    }
    if (it.name != "fixed") {
      EXPECT_NE(before, *expected.as_string()) << it.name << ": the theme must change it to tell";
    }
    EXPECT_THAT(shown_differences(after, reopened.deck()), IsEmpty()) << it.name;
  }
}

// In a new deck of each built-in theme, the date, footer and number of a slide on a layout without their slots state
// their typeface and colour, which some readers do not look for past the layout, and the session and the file still
// agree after a later theme.
TEST(Footers, EveryBuiltInThemeStatesTheLookOfFootersWithoutASlot) {
  const json::Value themes = Host::with_new_deck().ok("theme_list")["themes"];
  int tried = 0;
  for (const json::Value& theme : themes.items()) {
    const std::string id(*theme["id"].as_string());
    Host host;
    host.ok("deck_new", json::Object{{"themeId", id}});
    const std::string layout = layout_without_footers(host.deck());
    if (layout.empty()) continue;
    ++tried;
    const json::Value added = host.ok("slide_add", json::Object{{"layoutId", layout}});
    const json::Value slide = added["slide"]["id"];
    host.ok("header_footer_set", json::Object{{"slideIds", json::Array{slide}},
                                              {"date", R"({"text":"1 May"})"_json},
                                              {"footer", "Draft"},
                                              {"number", true}});
    const Bytes saved = host.save();
    const opc::Package package = opc::Package::open(saved).value();
    std::string part;
    for (const std::string_view name : package.part_names("/ppt/slides/slide")) {
      if (std::string text(package.get(name).value().view()); text.contains("Draft")) part = std::move(text);
    }
    const std::vector<std::string> runs = run_properties(part);
    EXPECT_EQ(runs.size(), 3u) << id;
    for (const std::string& run : runs) {
      EXPECT_THAT(run, HasSubstr("<a:solidFill>")) << id;
      EXPECT_THAT(run, HasSubstr("<a:latin typeface=")) << id;
    }
    Host reopened =
        reopened_after(host, saved, "theme_apply", json::Object{{"themeId", id == "ion" ? "facet" : "ion"}});
    EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), *slide.as_string()), IsEmpty()) << id;
  }
  EXPECT_GT(tried, 30);
}

}  // namespace
}  // namespace korvelin::test
