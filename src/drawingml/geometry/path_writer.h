// Writes drawing commands as path text, in percent of the shape's box.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace korvelin::drawingml {

struct Point {
  double x = 0;
  double y = 0;
};

// Angles are in 60000ths of a degree.
struct Arc {
  double width_radius = 0;
  double height_radius = 0;
  double start = 0;
  double sweep = 0;
};

double angle_to_radians(double angle);
double radians_to_angle(double radians);

class PathWriter {
 public:
  // `size` is the extent of the path's own coordinate space.
  explicit PathWriter(Point size);

  // Leaves the command out when one of its coordinates is not finite.
  void draw(char letter, std::span<const Point> points);
  // Approximates the arc from the current point by one cubic curve for each quarter turn.
  void draw_arc(Arc arc);
  void close();

  std::string text() && { return std::move(text_); }

 private:
  void start_command(char letter);

  Point scale_;
  Point current_;
  std::string text_;
};

// The text of an element's outline as `PathWriter` would write it, or none when the text is not a list of commands
// (M, L, Q, C with their numbers, and Z) apart by white space, has no command, or has a number that a file cannot hold.
std::optional<std::string> written_path_text(std::string_view text);

}  // namespace korvelin::drawingml
