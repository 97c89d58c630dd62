// Holds a reopened deck against the deck that was saved.
#pragma once

#include <string>
#include <vector>

#include "harness/round_trip/differences.h"
#include "json/value.h"

namespace korvelin::test {

// Whether a loss of the save's `unsaved` names the difference.
bool reported(const json::Value& unsaved, const Difference& difference);

// One line for each difference that neither the save's `unsaved` nor a limit of the format accounts for. `first` is the
// snapshot before the edits.
std::vector<std::string> silent_losses(const json::Value& first, const json::Value& edited, const json::Value& unsaved,
                                       const json::Value& reopened);

}  // namespace korvelin::test
