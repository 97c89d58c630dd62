// The record of something that a read or a save could not keep.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvelin {

struct LossRecord {
  std::string location;  // a part or a slide
  std::string kind;      // a stable kebab-case code
  std::string name;      // a detail, often empty
  bool operator==(const LossRecord&) const = default;
};

// What one read lost, in the order of its walk.
struct LossReport {
  std::vector<LossRecord> skipped;       // nothing of these is in the deck
  std::vector<LossRecord> approximated;  // a default or a simpler form stands in for these

  void push_dropped_record(std::string_view location, std::string_view kind, std::string_view name = {}) {
    skipped.push_back({std::string(location), std::string(kind), std::string(name)});
  }
  void push_loss_record(std::string_view location, std::string_view kind, std::string_view name = {}) {
    approximated.push_back({std::string(location), std::string(kind), std::string(name)});
  }
};

}  // namespace korvelin
