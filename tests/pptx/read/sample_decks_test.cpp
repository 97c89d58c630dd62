#include <gmock/gmock.h>

#include "harness/host.h"
#include "harness/samples.h"
#include "model/json.h"
#include "pptx/read/presentation.h"
#include "xml/names.h"

namespace korvelin::pptx {
namespace {

using ::testing::AnyOf;

std::size_t listed_slide_count(const opc::Package& package) {
  const auto main_part = package.find_relationship_target("/", "/officeDocument");
  return package.parse(**main_part)->root().child(p::sldIdLst).children(p::sldId).count();
}

TEST(SampleDecks, OpenWithAllTheirSlides) {
  SKIP_WITHOUT_SAMPLES();
  for (const std::string& name : test::sample_decks()) {
    SCOPED_TRACE(name);
    const auto opened = open_presentation(test::read_deck(name), "sample");
    ASSERT_TRUE(opened) << opened.error().message;
    EXPECT_EQ(opened->deck.slides.size(), listed_slide_count(opened->package));
    // A slide whose JSON form does not read back could not be pasted.
    const auto again = json::read<Deck>(json::to_value(opened->deck));
    EXPECT_TRUE(again && again->slides == opened->deck.slides);
  }
}

TEST(SampleDecks, DamagedOnesAreRefusedAndLeaveTheOpenDeck) {
  SKIP_WITHOUT_SAMPLES();
  auto host = test::Host::with_new_deck();
  const json::Value before = host.deck();
  for (const std::string& name : test::damaged_decks()) {
    const json::Value answer = host.open(test::read_deck(name));
    EXPECT_THAT(answer["code"].as_string(), AnyOf("open-unreadable", "open-not-pptx")) << name;
  }
  EXPECT_EQ(host.deck(), before);
}

}  // namespace
}  // namespace korvelin::pptx
