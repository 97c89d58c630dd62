// Requests played on a text whose runs state a colour, size and typeface of their own, where a value that the runs
// state can be mistaken for one that the text inherits: the looks that a request sets on the whole text, a theme of the
// catalog that gives the text what its runs state followed by another theme, and a reset and a new layout whose slot
// gives what the runs state, followed by a theme.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "harness/host.h"
#include "json/value.h"
#include "operations/consistency/extra_cases.h"

namespace korvelin::test {

// Those for the deck, of which `open` gives a session; `turn` chooses among `themes` as for the later requests.
std::vector<ExtraCase> own_value_cases(const json::Value& deck, std::size_t turn, std::span<const std::string> themes,
                                       const std::function<Host()>& open);

}  // namespace korvelin::test
