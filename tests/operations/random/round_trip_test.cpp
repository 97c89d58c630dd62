// Two authors edit a deck at random, then it is saved and opened again. A seed decides the deck and the requests.
// KORVELIN_ROUND_TRIPS=FIRST-LAST plays those seeds in the place of the usual few.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "harness/deck_builder.h"
#include "harness/host.h"
#include "harness/requests/generator.h"
#include "harness/round_trip/silent_losses.h"
#include "harness/samples.h"
#include "json/writer.h"
#include "operations/random/oracle.h"
#include "operations/table.h"
#include "support/base64.h"
#include "support/number_text.h"
#include "support/text.h"

namespace korvelin::test {
namespace {

constexpr std::string_view authors[] = {"ann", "bob"};

// Short sequences leave most of a file as it was, long ones pile edit upon edit.
constexpr std::size_t sequence_lengths[] = {6, 15, 10, 25, 90};

std::vector<std::string_view> editing_operations() {
  std::vector<std::string_view> names;
  for (const OperationEntry& operation : operation_table()) {
    if (operation.flags.replicable) names.push_back(operation.name);
  }
  return names;
}

class RoundTrips {
 public:
  // Edits `source`, or a new deck, and gives the saved package.
  std::optional<Bytes> play(std::string name, unsigned seed, std::optional<Bytes> source) {
    host_ = source ? Host() : Host::with_new_deck();
    if (source && host_.open(*source)["ok"] != true) return std::nullopt;
    name = fmt::format("seed {}, {}", seed, name);
    dice_ = Dice(seed);
    const Value first = dice_.deck = host_.deck();
    undoes_by_author_ = dice_.one_in(4);
    requests_.clear();
    while (requests_.size() < sequence_lengths[seed % std::size(sequence_lengths)]) play_turn();

    const Value edited = host_.deck(), answer = host_.send("deck_save");
    std::vector<std::string> faults;
    if (dice_.deck != edited) faults.push_back(fmt::format("the host missed {}", difference(dice_.deck, edited)));
    const auto saved = answer["ok"] == true ? std::optional(*base64_decode(*answer["data"].as_string())) : std::nullopt;
    if (saved) {
      std::ranges::move(silent_losses(first, edited, answer["unsaved"], Host::with_package(*saved).deck()),
                        std::back_inserter(faults));
      check_later({name, *saved, std::move(source)});
    } else {
      faults.push_back(fmt::format("the save answered {}", json::to_text(answer)));
    }
    std::size_t steps = 0;
    while (host_.as("").send("history_undo")["ok"] == true) ++steps;
    if (const Value undone = host_.deck(); !undoes_by_author_ && content_of(undone) != content_of(first)) {
      faults.push_back(fmt::format("undoing left {}", difference(first, undone)));
    }
    while (steps > 0 && host_.send("history_redo")["ok"] == true) --steps;
    if (const Value redone = host_.deck(); !undoes_by_author_ && content_of(redone) != content_of(edited)) {
      faults.push_back(fmt::format("redoing left {}", difference(edited, redone)));
    }
    EXPECT_TRUE(faults.empty()) << name << "\n  " << join(faults, "\n  ") << "\nafter\n  " << join(requests_, "\n  ");
    return saved;
  }

  void check_packages() {
    const std::string faults = package_faults(unchecked_);
    EXPECT_TRUE(faults.empty()) << faults;
    unchecked_.clear();
  }

  std::size_t edit_count = 0;
  std::size_t save_count = 0;
  std::vector<std::string_view> idle_operations = editing_operations();  // Have not changed a deck yet.

 private:
  static std::string difference(const Value& from, const Value& to) { return json::to_text(diff_snapshots(from, to)); }

  void play_turn() {
    host_.as(authors[dice_.below(std::size(authors))]);
    if (dice_.one_in(12)) {
      if (!undoes_by_author_) host_.as("");
      return send(dice_.one_in(3) ? "history_redo" : "history_undo", Object());
    }
    if (dice_.one_in(20)) return send("history_batch", Object{{"steps", Array{any_request(), any_request()}}});
    const Value request = any_request();
    send(*request["op"].as_string(), request["params"]);
  }

  Value any_request() {
    const Generator& generator = generators_[dice_.below(generators_.size())];
    Object params = generator.params(dice_);
    // Typing that folds across another author's is undone out of its order too.
    if (generator.op == "text_splice" && !undoes_by_author_ && typist_ != host_.author()) params["fresh"] = true;
    return Object{{"op", generator.op}, {"params", std::move(params)}};
  }

  // The next request is drawn from the host's own copy of the deck, which is never refreshed from a snapshot.
  void send(std::string_view op, const Value& params) {
    const Value answer = host_.send(op, params);
    if (answer["ok"] != true) return;
    // A splice is a step of its own even where it leaves the text as it was.
    if (op == "text_splice") typist_ = host_.author();
    dice_.deck = apply_answer(std::move(dice_.deck), answer);
    if (!answer.find("changed")) return;
    ++edit_count;
    if (op != "text_splice") typist_.clear();
    std::erase(idle_operations, op);
    requests_.push_back(fmt::format("{} {} {}", host_.author(), op, json::to_text(params)));
  }

  void check_later(PackageToCheck package) {
    constexpr std::size_t batch_size = 200;
    ++save_count;
    unchecked_.push_back(std::move(package));
    if (unchecked_.size() == batch_size) check_packages();
  }

  const std::vector<Generator> generators_ = weighted_generators();
  Host host_;
  Dice dice_{0};
  // Steps undone out of their order make odd decks to save, but may leave texts and stacking orders that no undo
  // repairs.
  bool undoes_by_author_ = false;
  std::string typist_;                 // Of the last edit, when that was a keystroke.
  std::vector<std::string> requests_;  // Those that changed the deck.
  std::vector<PackageToCheck> unchecked_;
};

// The seeds go round the sample decks, with a new deck now and then, whose saved file is edited in turn. For every
// third seed the package names its relationships parts by overrides, as some producers write them.
void play_seed(RoundTrips& trips, unsigned seed) {
  constexpr unsigned new_deck_every = 7;
  constexpr unsigned by_override_every = 3;
  static const std::vector<std::string> samples = sample_decks();
  const bool by_override = seed % by_override_every == 1;
  const auto play = [&](std::string name, unsigned played_seed, Bytes package) {
    if (!by_override) return trips.play(std::move(name), played_seed, std::move(package));
    return trips.play(name + ", relationships by override", played_seed, with_relationships_by_override(package));
  };
  if (seed % new_deck_every == 0 || samples.empty()) {
    const auto saved = trips.play("a new deck", seed, std::nullopt);
    if (saved) play("a saved deck", seed + 1, *saved);
  } else {
    const std::string& name = samples[(seed - seed / new_deck_every) % samples.size()];
    play(name, seed, read_deck(name));
  }
}

TEST(RandomRoundTrip, NothingIsLostSilentlyAndNoFileNeedsRepair) {
  RoundTrips trips;
  if (const char* chosen = std::getenv("KORVELIN_ROUND_TRIPS")) {
    const auto bounds = split(chosen, '-');
    const unsigned last = parse_integer<unsigned>(bounds.back()).value();
    for (unsigned seed = parse_integer<unsigned>(bounds.front()).value(); seed <= last; ++seed) play_seed(trips, seed);
  } else {
    // Enough to meet every sample deck, and then on until every operation has changed one.
    constexpr unsigned fewest = 140, most = 600;
    for (unsigned seed = 0; seed < (trips.idle_operations.empty() ? fewest : most); ++seed) play_seed(trips, seed);
    EXPECT_EQ(join(trips.idle_operations, " "), "");
  }
  trips.check_packages();
  fmt::print("{} edits, {} saves\n", trips.edit_count, trips.save_count);
}

}  // namespace
}  // namespace korvelin::test
