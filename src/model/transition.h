// How a slide enters the show, and when the show moves on.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace korvelin {

// Transition{} is the transition of a slide that has none. Times are milliseconds.
struct Transition {
  std::string kind = "none";
  std::optional<std::string> option;
  std::uint32_t duration = 2000;
  std::optional<std::string> sound;
  bool sound_loop = false;
  bool advance_on_click = true;
  std::optional<std::uint32_t> advance_after;
  std::optional<std::uint32_t> spokes;
  bool operator==(const Transition&) const = default;
};

}  // namespace korvelin
