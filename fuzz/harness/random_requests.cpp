/*
 * Makes random requests from the tests' weighted generators and sends them to a checked session,
 * keeping those it accepts. The dice carry a copy of the deck, which the requests are drawn from
 * and which is refreshed as they are sent.
 */
#include "fuzz/harness/random_requests.h"

namespace korvelin::fuzz {
namespace {

json::Object random_edit(test::Dice& dice) {
  static const auto generators = test::weighted_generators();
  const test::Generator& generator = generators[dice.below(generators.size())];
  return {{"op", generator.op}, {"params", generator.params(dice)}};
}

}  // namespace

json::Value random_request(test::Dice& dice) {
  json::Object request = random_edit(dice);
  if (dice.one_in(16)) {
    // The old request becomes the first step; author and revision are added later, to the whole
    // batch.
    request = {{"op", "history_batch"}, {"params", json::Object{{"steps", json::Array{request, random_edit(dice)}}}}};
  } else if (dice.one_in(12)) {
    request = {{"op", dice.one_of({"history_undo", "history_undo", "history_redo"})}};
  }
  if (dice.one_in(4)) request["author"] = dice.one_of({"ann", "bob"});
  // Draws from 0 up to the known revision: at 3, one of 0 to 3, so most are out of date.
  if (dice.one_in(8)) request["expectedRevision"] = dice.below(dice.deck["rev"].as_u64().value_or(0) + 1);
  return request;
}

json::Array edit_at_random(CheckedSession& session, test::Dice& dice, std::size_t count) {
  // Reading the deck again costs more than most edits, and a slightly stale one still gives good requests.
  constexpr std::size_t requests_per_look = 4;
  json::Array accepted;
  for (std::size_t sent = 0; sent < count; ++sent) {
    // The first round always looks, so no request is drawn before the deck is read.
    if (sent % requests_per_look == 0) dice.deck = session.deck();
    json::Value request = random_request(dice);
    if (session.request(request)) accepted.push_back(std::move(request));
  }
  return accepted;
}

}  // namespace korvelin::fuzz
