#include <gmock/gmock.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <random>
#include <set>

#include "harness/host.h"
#include "harness/samples.h"
#include "model/json.h"
#include "pptx/read/presentation.h"
#include "support/number_text.h"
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

// A new kind of warning on these decks is more likely a fault of the reader than of the deck.
TEST(SampleDecks, LoseOnlyWhatTheModelLacks) {
  SKIP_WITHOUT_SAMPLES();
  const std::set<std::string> expected = {"animation-subtype",
                                          "chart-3d-flat",
                                          "chart-exploded-slice",
                                          "chart-smooth-line",
                                          "chart-user-shapes",
                                          "effects",
                                          "fill-pattFill",
                                          "ink-points",
                                          "ink-traces",
                                          "link-action",
                                          "picture-without-media",
                                          "placeholder-chart",
                                          "placeholder-clipArt",
                                          "placeholder-dgm",
                                          "placeholder-media",
                                          "placeholder-tbl",
                                          "shape-3d",
                                          "table-style",
                                          "text-color-default",
                                          "text-outline-run",
                                          "text-size-default"};
  std::map<std::string, std::size_t> tally;
  for (const std::string& name : test::sample_decks()) {
    const LossReport report = open_presentation(test::read_deck(name), "sample").value().report;
    for (const auto* records : {&report.skipped, &report.approximated}) {
      for (const LossRecord& record : *records) {
        EXPECT_TRUE(expected.contains(record.kind))
            << name << ": " << record.kind << " at " << record.location << " " << record.name;
        ++tally[record.kind];
      }
    }
  }
  // So that the log shows what the decks lose, the commonest first.
  std::vector<std::pair<std::string, std::size_t>> counts(tally.begin(), tally.end());
  std::ranges::stable_sort(counts, std::greater{}, &std::pair<std::string, std::size_t>::second);
  for (const auto& [kind, count] : counts) std::cout << count << " " << kind << "\n";
}

// Gives a third of the numeric attributes of a part a value at or beyond the edge of its type.
Bytes with_extreme_numbers(const xml::Document& document, std::minstd_rand& random) {
  constexpr std::string_view extremes[] = {
      "9223372036854775807", "-9223372036854775808", "4294967295", "0", "-1", "1e308", "1e999", "NaN"};
  Bytes text;
  std::size_t copied = 0;
  for (const xml::Node element : document.root().descendants()) {
    for (const xml::SourceAttribute& attribute : element.attributes()) {
      if (!parse_finite(attribute.value) || random() % 3 != 0) continue;
      text += document.source().substr(copied, attribute.value_span.begin - copied);
      text += extremes[random() % std::size(extremes)];
      copied = attribute.value_span.end;
    }
  }
  return text.append(document.source().substr(copied));
}

// The sanitizers see an overflow; a number that is not finite would spoil the JSON form.
TEST(SampleDecks, OpenWhateverTheirNumbersAre) {
  SKIP_WITHOUT_SAMPLES();
  std::minstd_rand random;
  for (const std::string& name : test::sample_decks()) {
    const auto source = opc::Package::open(test::read_deck(name)).value();
    opc::Package package = source;
    // A part named .xml need not hold XML: the data that a slide's custom data points to may be any text.
    for (const std::string_view part : source.part_names("/ppt/")) {
      if (!part.ends_with(".xml")) continue;
      if (const auto document = source.parse(part)) package.put(part, with_extreme_numbers(*document, random));
    }
    const auto read = read_presentation(package, "sample");
    ASSERT_TRUE(read) << name << ": " << read.error().message;
    const auto again = json::read<Deck>(json::to_value(read->deck));
    EXPECT_TRUE(again && again->slides == read->deck.slides) << name;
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
