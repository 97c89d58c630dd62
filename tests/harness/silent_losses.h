// Holds a reopened deck against the deck that was saved.
#pragma once

#include <string>
#include <vector>

#include "json/value.h"

namespace korvelin::test {

// One line for each difference in what the two snapshots show that the save's `unsaved` does not account for.
std::vector<std::string> silent_losses(const json::Value& edited, const json::Value& unsaved,
                                       const json::Value& reopened);

}  // namespace korvelin::test
