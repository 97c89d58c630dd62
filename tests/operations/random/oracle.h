// What changed between two snapshots, worked out the slow and obvious way: from their JSON alone.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "json/value.h"

namespace korvelin::test {

// What an answer should hold as "changed"; null for no change.
json::Value diff_snapshots(const json::Value& before, const json::Value& after);

// The snapshot that a host holds once it has applied an answer to `deck`.
json::Value apply_answer(json::Value deck, const json::Value& answer);

// A snapshot without its revisions, which undoing does not turn back.
json::Value content_of(const json::Value& deck);

class RevisionOracle {
 public:
  // What the snapshot `after` should hold as "slideRevisions".
  json::Value advance(const json::Value& before, const json::Value& after);

 private:
  std::map<std::string, std::uint64_t> revisions_;
};

}  // namespace korvelin::test
