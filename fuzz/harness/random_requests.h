// Requests that suit the deck as it stands, from the generators of the tests.
#pragma once

#include "fuzz/harness/checked_session.h"
#include "harness/requests/generator.h"
#include "json/value.h"

namespace korvelin::fuzz {

// An envelope for `dice.deck`: mostly one edit, now and then a batch, an undo or a redo.
json::Value random_request(test::Dice& dice);

// Sends that many random requests and gives the ones that were accepted.
json::Array edit_at_random(CheckedSession& session, test::Dice& dice, std::size_t count);

}  // namespace korvelin::fuzz
