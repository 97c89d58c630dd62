// Small decks for the fuzzers that edit: the one that each input of the request fuzzer starts from, and that its seeds
// are written against, and shortened copies of larger ones.
#pragma once

#include <string>

#include "fuzz/harness/checked_session.h"
#include "support/bytes.h"
#include "support/result.h"

namespace korvelin::fuzz {

// A new deck with a title slide and a slide after it, and only their layouts, saved once. Each run opens it and saves
// only what it changed, where a new deck would be written whole every time.
const Bytes& starting_deck();

// Saves the session's deck with its first few slides and their layouts alone.
Result<Bytes, std::string> save_shortened(CheckedSession& session);

}  // namespace korvelin::fuzz
