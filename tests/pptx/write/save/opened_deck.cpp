/*
 * Builds decks, saves them through the writer under test and opens the bytes again, so that tests
 * look at what a file yields and not at the model that went in. saved_from writes a deck without a
 * source, while save writes the edited deck against the package and the deck first read from it.
 * Both pass through opened, which turns a failed save into an exception.
 */
#include "pptx/write/save/opened_deck.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "harness/samples.h"
#include "support/text.h"
#include "theme/defaults.h"

namespace korvelin::pptx {

Element rectangle(std::string id) {
  ShapeElement shape;
  shape.preset = "rect";
  shape.text = "one\ntwo";
  return {.transform = {100, 200, 3000000, 2000000}, .content = shape, .id = std::move(id)};
}

// read is declared after deck and so initialised after it, which is why deck is filled in the
// body.
OpenedDeck::OpenedDeck(const opc::Blob& bytes)
    : bytes(bytes), package(opc::Package::open(bytes).value()), read(read_presentation(package, "name").value()) {
  deck = read.deck;
}

Deck OpenedDeck::new_deck(int slide_count) {
  Deck deck = theme::default_deck();
  deck.title = "Title";
  for (int number = 1; number <= slide_count; ++number) {
    Slide& slide = deck.slides.emplace_back().edit();
    slide.id = "slide" + std::to_string(number);
    slide.layout_id = theme::title_layout_id;
    slide.elements.push_back(rectangle(slide.id + "-2"));
  }
  return deck;
}

OpenedDeck OpenedDeck::opened(const WriteResult<SavedPackage>& saved) {
  if (!saved) throw std::runtime_error(saved.error().message());
  OpenedDeck result(opc::Blob(saved->bytes.join()));
  result.changed = saved->changed_parts;
  result.removed = saved->removed_parts;
  for (const auto& [location, kind, name] : saved->losses) {
    result.losses.emplace_back(trim(concat({location, " ", kind, " ", name})));
  }
  return result;
}

OpenedDeck OpenedDeck::saved_from(const Deck& deck, std::vector<MediaEntry> media) {
  return opened(save_without_source({deck, media, {}}));
}

OpenedDeck OpenedDeck::save() const {
  OpenedDeck result = opened(save_presentation(package, read, {deck, media, copy_origins}));
  result.source_bytes_ = bytes;
  opc::PartNames reported = result.changed;
  reported.insert(result.removed.begin(), result.removed.end());
  // The parts that really differ must be those that the save reports as changed or removed:
  // neither an unreported change nor an idle report passes.
  EXPECT_EQ(package.differences(result.package), reported);
  for (const std::string& part : result.removed) EXPECT_FALSE(result.package.contains(part)) << part;
  return result;
}

OpenedDeck OpenedDeck::patched(std::string_view part, std::string_view from, std::string_view to) const {
  // Without this check, a text that is not there would leave the part as it was without a word.
  EXPECT_TRUE(text(part).contains(from)) << from;
  opc::Package copy = package;
  copy.put(part, replace_all(text(part), from, to));
  return OpenedDeck(copy.save().value());
}

std::string OpenedDeck::text(std::string_view part) const { return std::string(package.get(part).value().view()); }

std::string OpenedDeck::faults() const {
  return test::package_faults(bytes.view(), source_bytes_.transform(&opc::Blob::view));
}

}  // namespace korvelin::pptx
