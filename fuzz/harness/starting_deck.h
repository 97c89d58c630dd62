// Small decks for the fuzzers that edit: the one that each input of the request fuzzer starts from, and that its seeds
// are written against, and shortened copies of larger ones.
#pragma once

#include <string>

#include "fuzz/harness/checked_session.h"
#include "support/bytes.h"
#include "support/result.h"

namespace korvelin::fuzz {

// A title slide and a slide with a body after it, on one master and layout of a few placeholders: a few kilobytes,
// which each run opens, and saves only where it changed. The built-in themes and layouts, which cost several times
// that to read, stay a request away ("deck_new", which a quarter of the seeds start with).
const Bytes& starting_deck();
// A session on it, which reads it only the first time in each process.
CheckedSession on_starting_deck();

// Saves the session's deck with its first slide and its layout alone.
Result<Bytes, std::string> save_shortened(CheckedSession& session);

}  // namespace korvelin::fuzz
