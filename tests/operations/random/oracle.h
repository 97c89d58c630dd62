// What changed between two snapshots, worked out the slow and obvious way: from their JSON alone.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "json/value.h"

namespace korvelin::test {

// What an answer should hold as "changed"; null for no change.
json::Value diff_snapshots(const json::Value& before, const json::Value& after);

class RevisionOracle {
 public:
  // What the snapshot `after` should hold as "slideRevisions".
  json::Value advance(const json::Value& before, const json::Value& after);

 private:
  std::map<std::string, std::uint64_t> revisions_;
};

}  // namespace korvelin::test
