// The steps of a slide's animation sequence, and motion paths.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/names.h"

namespace korvelin {

enum class PathOp : std::uint8_t { move, line, curve, close };
constexpr auto names(Tag<PathOp>) {
  using enum PathOp;
  return name_rows<PathOp>({{move, "move"}, {line, "line"}, {curve, "curve"}, {close, "close"}});
}

// Absolute points, in fractions of the slide's size from the element's position. Those that the op lacks are 0.
struct PathCommand {
  PathOp op = PathOp::close;
  double x = 0;
  double y = 0;
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
  bool operator==(const PathCommand&) const = default;
};

// 1 stands for 100%.
struct SlideShare {
  double x = 0;
  double y = 0;
  bool operator==(const SlideShare&) const = default;
};

struct MotionPath {
  std::vector<PathCommand> commands;
  std::optional<std::string> edit_mode;
  std::optional<double> angle;  // Degrees.
  std::optional<std::string> point_types;
  std::optional<SlideShare> center;
  double accelerate = 0;  // Shares of the duration.
  double decelerate = 0;
  bool operator==(const MotionPath&) const = default;
};

// Paragraph indexes from 0, the end included.
struct ParagraphRange {
  std::uint32_t start = 0;
  std::uint32_t end = 0;
  bool operator==(const ParagraphRange&) const = default;
};

struct Animation {
  std::string id;
  std::string element_id;  // An element's id or a group's.
  std::string effect;
  std::string trigger;         // on-click, with-previous or after-previous.
  std::uint32_t duration = 0;  // Milliseconds.
  std::optional<std::string> direction;
  std::optional<ParagraphRange> paragraphs;
  std::optional<MotionPath> motion;
  std::optional<std::string> triggered_by;  // The element whose click starts it. Absent: the main sequence.
  bool operator==(const Animation&) const = default;
};

}  // namespace korvelin
