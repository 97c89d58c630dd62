// Elements pasted onto a slide whose master has a theme of its own take the colours of that theme.
#include <gmock/gmock.h>

#include "harness/deck_builder.h"
#include "harness/host.h"
#include "opc/package.h"

namespace korvelin::test {
namespace {

// A deck whose second master, with the layout of "slide2", has a theme of its own with another first accent.
Bytes deck_with_a_master_of_its_own_theme() {
  DeckBuilder deck;
  std::string theme = deck.text_of(DeckBuilder::theme);
  theme.replace(theme.find("4472C4"), 6, "8E2040");
  deck.add_second_master(deck.text_of(DeckBuilder::master), deck.text_of(DeckBuilder::layout), theme);
  const std::string title = shape({2, R"(<p:ph type="title"/>)", "", text_body("<a:p><a:r><a:t>T</a:t></a:r></a:p>")});
  deck.add_slide(title);
  deck.add_slide(title, "", DeckBuilder::second_layout);
  return deck.bytes();
}

TEST(PasteOnAnotherMaster, APlaceholderUnderAGradientTakesTheColourOfTheThemeOfTheSlideItLandsOn) {
  Host host = Host::with_package(deck_with_a_master_of_its_own_theme());
  const json::Value original = host.ok("text_gradient_fill", R"({"slideId":"slide1","elementId":"slide1-2",
      "gradient":{"angle":0,"scaled":true,"stops":[{"position":0,"color":"accent1"},{"position":100,"color":"dk1"}]}})"_json)
                                   ["element"];
  const json::Value pasted =
      host.ok("element_paste", json::Object{{"slideId", "slide2"}, {"elements", json::Array{original}}})["elements"];
  EXPECT_EQ(pasted[0]["runs"][0]["color"], "#8E2040");
}

}  // namespace
}  // namespace korvelin::test
