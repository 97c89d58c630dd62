// Holds a reopened deck against the deck that was saved.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "harness/round_trip/differences.h"
#include "json/value.h"

namespace korvelin::test {

// Whether a loss of the save's `unsaved` names the difference.
bool reported(const json::Value& unsaved, const Difference& difference);

// The losses of `unsaved` that name something that the snapshot `edited` shows, and that none of its differences from
// the reopened file bears out: the file shows what the session did, so the save reported a loss that did not happen.
std::vector<json::Value> unfounded(const json::Value& unsaved, const json::Value& edited,
                                   std::span<const Difference> differences);

// One line for each difference that neither the save's `unsaved` nor a limit of the format accounts for. `first` is the
// snapshot before the edits.
std::vector<std::string> silent_losses(const json::Value& first, const json::Value& edited, const json::Value& unsaved,
                                       const json::Value& reopened);

}  // namespace korvelin::test
