// Holds a reopened deck against the deck that was saved.
#pragma once

#include <string>
#include <vector>

#include "json/value.h"

namespace korvelin::test {

// One line for each difference that neither the save's `unsaved` nor a limit of the format accounts for. `first` is the
// snapshot before the edits.
std::vector<std::string> silent_losses(const json::Value& first, const json::Value& edited, const json::Value& unsaved,
                                       const json::Value& reopened);

}  // namespace korvelin::test
