// Where two snapshots of one deck differ, in the words of the ledger.
#pragma once

#include <string>
#include <vector>

#include "harness/round_trip/differences.h"
#include "json/value.h"

namespace korvelin::test {

// The list that the page is in, the kind of the element, and the path without its indexes.
std::string where_of(const json::Value& deck, const Difference& it);

// What `differences` finds between the two as the snapshots show them, the colour maps in force on their pages, which
// a snapshot does not show but a later colour resolves through, and the colour beneath a text's gradient.
std::vector<Difference> shown_differences_with_maps(const json::Value& edited, const json::Value& reopened);

}  // namespace korvelin::test
