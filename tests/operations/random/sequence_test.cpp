// Random sequences of requests, held against what every operation must keep to. --gtest_shuffle --gtest_repeat=N tries
// other sequences than the usual ones.
#include <gtest/gtest.h>

#include <set>

#include "harness/host.h"
#include "harness/requests/generator.h"
#include "harness/samples.h"
#include "operations/random/oracle.h"

namespace korvelin::test {
namespace {

// A threshold for `play_turn`, not a hard limit: a turn may add several slides, but removes at
// most one for being over it.
constexpr std::size_t most_slides = 6;

unsigned seed(unsigned run) {
  // Runs stay below 100, so shuffled seeds do not collide between tests: run 11 with a gtest seed
  // of 42 gives 4211.
  return run +
         (GTEST_FLAG_GET(shuffle) ? 100u * static_cast<unsigned>(testing::UnitTest::GetInstance()->random_seed()) : 0);
}

// Needs an object, unlike its namesake in the oracle, which lets other values through.
Value without(Value object, std::initializer_list<std::string_view> keys) {
  for (const std::string_view key : keys) object.as_object()->erase(key);
  return object;
}

enum class Authors : std::uint8_t { one, several };

// Plays random requests on one host and checks every answer in `send` against the oracle and a
// second host, the witness. `dice_.deck` is both the source of new parameters and the "before" of
// the next check, so requests that change the deck have to go through `send`.
class Sequence {
 public:
  Sequence(unsigned seed, Authors authors, std::optional<Bytes> source = {})
      : dice_(seed), authors_(authors), source_(std::move(source)) {
    dice_.deck = host_.deck();
    first_ = dice_.deck;
  }

  void play(int rounds) {
    for (int round = 0; round < rounds; ++round) {
      // Stops at the first failure, since later requests would only be judged against a state
      // already known to be wrong.
      for (auto left = generators_; !left.empty() && !testing::Test::HasFailure();) {
        std::swap(left[dice_.below(left.size())], left.back());
        play_turn(left.back());
        // Dropped only after the turn, as `play_turn` holds a reference to it.
        left.pop_back();
      }
    }
  }

  void expect_history_to_span_the_sequence() {
    while (host_.send("history_redo")["ok"] == true) continue;
    // Everything undone is redone first, so this is the far end of the history even if the
    // sequence stopped after an undo. These steps bypass `send`, leaving the dice and the witness
    // behind, so no more turns may follow.
    const Value last = host_.deck();
    EXPECT_EQ(step_to_the_end("history_undo"), "nothing-to-undo");
    EXPECT_EQ(content_of(host_.deck()), content_of(first_));
    EXPECT_EQ(step_to_the_end("history_redo"), "nothing-to-redo");
    EXPECT_EQ(content_of(host_.deck()), content_of(last));
  }

  std::set<std::string> accepted;

 private:
  Host new_host() const { return source_ ? Host::with_package(*source_) : Host::with_new_deck(); }

  Value step_to_the_end(std::string_view op) {
    Value answer;
    while ((answer = host_.send(op))["ok"] == true) continue;
    // The code of the first refusal tells the end of the history from a step that failed for
    // another reason.
    return answer["code"];
  }

  void play_turn(const Generator& generator) {
    // A spoiled request may still be accepted; `send` checks either outcome.
    if (dice_.one_in(4)) send({{"op", generator.op}, {"params", spoiled(generator.params(dice_))}});
    send(request_of(generator));
    if (dice_.one_in(8)) send_batch();
    if (dice_.one_in(8)) {
      for (std::size_t steps = 1 + dice_.below(4); steps > 0; --steps) {
        send({{"op", dice_.flip() ? "history_undo" : "history_redo"}});
      }
    }
    if (dice_.deck["slides"].items().size() > most_slides) {
      send({{"op", "slide_remove"}, {"params", Object{{"slideId", dice_.slide_id()}}}});
    }
  }

  Object request_of(const Generator& generator) { return {{"op", generator.op}, {"params", generator.params(dice_)}}; }

  // One member, at any depth, is replaced by something that few parameters accept.
  Value spoiled(Value value) {
    // A filled object is always entered, a filled array half the time, and anything else is
    // replaced. So {"cell": {"row": 1, "column": 0}} may become {"cell": {"row": 1, "column":
    // -1}}, while empty parameters are replaced whole.
    if (Object* object = value.as_object(); object && !object->empty()) {
      const std::string key = object->begin()[dice_.below(object->size())].key;
      (*object)[key] = spoiled((*object)[key]);
    } else if (Array* items = value.as_array(); items && !items->empty() && dice_.flip()) {
      Value& item = (*items)[dice_.below(items->size())];
      item = spoiled(item);
    } else {
      value = dice_.one_of({nullptr, true, "", "?", -1, 0, 0.5, 1e300, UINT64_MAX, INT64_MIN, Array(), Object()});
    }
    return value;
  }

  void send_batch() {
    Array steps;
    for (std::size_t count = 1 + dice_.below(3); count > 0; --count) {
      // All steps are drawn from the deck as it is before the batch, so a later one may name an
      // element that an earlier one removes.
      steps.emplace_back(request_of(generators_[dice_.below(generators_.size())]));
    }
    const Value preview = host_.send("history_batch", Object{{"steps", steps}, {"preview", true}});
    const Value answer = send({{"op", "history_batch"}, {"params", Object{{"steps", steps}}}});
    // With several authors `send` may add an author or an older revision that the preview did not
    // have, so the two need not agree.
    if (authors_ == Authors::several) return;
    EXPECT_EQ(preview["answers"], answer["answers"]);
    EXPECT_EQ(preview["proposed"], answer["changed"]);
  }

  Value send(Object request) {
    const std::uint64_t rev = *dice_.deck["rev"].as_u64();
    if (authors_ == Authors::several) {
      if (const Value author = dice_.one_of({"ann", "bob", nullptr}); !author.is_null()) request["author"] = author;
      // Takes off at most 5 and always less than `rev`: at revision 3 it expects 1 to 3, at 20 it
      // expects 15 to 20.
      if (dice_.one_in(3)) request["expectedRevision"] = rev - dice_.below(std::min<std::size_t>(rev, 6));
    }
    SCOPED_TRACE(Value(request));
    const Value answer = host_.request(request);
    const Value before = std::exchange(dice_.deck, host_.deck());
    if (answer["ok"] != true) {
      // A refusal must leave the whole snapshot alone, its revision included.
      EXPECT_EQ(dice_.deck, before);
      return answer;
    }
    accepted.emplace(*request["op"].as_string());
    EXPECT_EQ(answer["rev"], dice_.deck["rev"]);
    EXPECT_LE(answer["rev"].as_u64(), rev + 1);
    // `advance` counts as it goes, so it runs exactly once for each accepted request.
    EXPECT_EQ(dice_.deck["slideRevisions"], revisions_.advance(before, dice_.deck));
    EXPECT_EQ(answer["changed"], diff_snapshots(before, dice_.deck));
    // The witness gets the very request that was accepted, and only `documentKey` may differ
    // between the hosts.
    EXPECT_EQ(without(witness_.request(request), {"documentKey"}), without(answer, {"documentKey"}));
    return answer;
  }

  Dice dice_;
  Authors authors_;
  // Must stay above both hosts: members are initialised in this order, and `new_host` reads it.
  std::optional<Bytes> source_;
  std::vector<Generator> generators_ = weighted_generators();
  Host host_ = new_host();
  // Sees neither refused requests nor previews, so it answers differently if they leave any trace.
  Host witness_ = new_host();
  RevisionOracle revisions_;
  Value first_;
};

TEST(RandomSequence, OneAuthor) {
  std::set<std::string> accepted;
  for (unsigned run = 0; run < 3; ++run) {
    Sequence sequence(seed(run), Authors::one);
    sequence.play(3);
    sequence.expect_history_to_span_the_sequence();
    accepted.merge(sequence.accepted);
  }
  // A failure cuts the play short, so operations missing from `accepted` would then prove nothing.
  if (HasFailure()) return;
  for (const Generator& generator : weighted_generators()) {
    EXPECT_TRUE(accepted.contains(std::string(generator.op))) << generator.op << " was always refused";
  }
}

TEST(RandomSequence, OnDecksFromFiles) {
  SKIP_WITHOUT_SAMPLES();
  const std::vector<std::string> names = sample_decks();
  for (unsigned run = 20; run < 23; ++run) {
    const std::string& name = names[Dice(seed(run)).below(names.size())];
    SCOPED_TRACE(name);
    Sequence sequence(seed(run), Authors::one, read_deck(name));
    sequence.play(1);
    sequence.expect_history_to_span_the_sequence();
  }
}

TEST(RandomSequence, SeveralAuthorsWithStaleRequests) {
  // Only the checks within `send` apply here; the history is not walked to its ends.
  for (unsigned run = 10; run < 12; ++run) Sequence(seed(run), Authors::several).play(3);
}

}  // namespace
}  // namespace korvelin::test
