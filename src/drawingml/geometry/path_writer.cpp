#include "drawingml/geometry/path_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <utility>
#include <vector>

#include "drawingml/geometry/geometry.h"
#include "drawingml/units.h"
#include "support/ascii.h"
#include "support/number_text.h"
#include "support/saturating.h"
#include "support/text.h"

namespace korvelin::drawingml {
namespace {

using std::numbers::pi;

constexpr double full_turn = 360 * units_per_degree;

// At most three decimals, halves away from zero, and no sign on zero.
void append_percent(std::string& text, double percent) {
  const std::int64_t thousandths = round_to<std::int64_t>(percent * 1000);
  const std::uint64_t magnitude =
      thousandths < 0 ? 0 - static_cast<std::uint64_t>(thousandths) : static_cast<std::uint64_t>(thousandths);
  if (thousandths < 0) text += '-';
  std::array<char, 20> digits;
  text.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), magnitude / 1000).ptr);
  std::uint64_t fraction = magnitude % 1000;
  if (fraction != 0) text += '.';
  for (; fraction != 0; fraction = fraction % 100 * 10) text += static_cast<char>('0' + fraction / 100);
}

double percent_scale(double extent) { return extent == 0 ? 0 : 100 / extent; }

// Exact on the axes, where the last bits decide on which side of a flat ellipse an angle falls.
std::pair<double, double> sine_and_cosine(double angle) {
  constexpr double quarter_turn = 90 * units_per_degree;
  if (const double quarters = angle / quarter_turn; std::isfinite(quarters) && quarters == std::round(quarters)) {
    constexpr std::array<std::pair<double, double>, 4> on_axes{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
    return on_axes[static_cast<std::size_t>(std::fmod(std::fmod(quarters, 4) + 4, 4))];
  }
  const double radians = angle_to_radians(angle);
  return {std::sin(radians), std::cos(radians)};
}

// DrawingML gives the angle as seen from the centre; the ellipse's parametric form needs another one. An ellipse with
// one radius 0 is taken as the limit of ever flatter ones, so that its arc still runs along the other axis.
double ellipse_parameter(const Arc& arc, double angle) {
  if (arc.width_radius == 0 || arc.height_radius == 0) {
    const auto [sine, cosine] = sine_and_cosine(angle);
    const auto or_least = [](double radius) { return radius == 0 ? std::numeric_limits<double>::min() : radius; };
    return std::atan2(or_least(arc.width_radius) * sine, or_least(arc.height_radius) * cosine);
  }
  const double radians = angle_to_radians(angle);
  return std::atan2(arc.width_radius * std::sin(radians), arc.height_radius * std::cos(radians));
}

// The sweep is at most a whole turn, and a whole turn ends where it began, whichever side of the start its end angle
// falls on.
double end_parameter(const Arc& arc, double start) {
  if (std::abs(arc.sweep) == full_turn) return start + std::copysign(2 * pi, arc.sweep);
  const double end = ellipse_parameter(arc, arc.start + arc.sweep);
  if (arc.sweep > 0 && end < start) return end + 2 * pi;
  if (arc.sweep < 0 && end > start) return end - 2 * pi;
  return end;
}

}  // namespace

double angle_to_radians(double angle) { return angle / units_per_degree * pi / 180; }

double radians_to_angle(double radians) { return radians * 180 / pi * units_per_degree; }

PathWriter::PathWriter(Point size) : scale_{percent_scale(size.x), percent_scale(size.y)} {}

void PathWriter::draw(char letter, std::span<const Point> points) {
  const auto is_finite = [&](Point point) {
    return std::isfinite(point.x * scale_.x) && std::isfinite(point.y * scale_.y);
  };
  if (!std::ranges::all_of(points, is_finite)) return;
  start_command(letter);
  for (const Point& point : points) {
    if (&point != points.data()) text_ += ' ';
    append_percent(text_, point.x * scale_.x);
    text_ += ' ';
    append_percent(text_, point.y * scale_.y);
  }
  current_ = points.back();
}

// A flat arc has no outline of its own: it only joins what comes before it to what follows, so one that would begin
// the path draws nothing.
void PathWriter::draw_arc(Arc arc) {
  const bool is_flat = arc.width_radius == 0 || arc.height_radius == 0;
  if ((is_flat && (text_.empty() || (arc.width_radius == 0 && arc.height_radius == 0))) || arc.sweep == 0) return;
  arc.sweep = std::clamp(arc.sweep, -full_turn, full_turn);
  const double start = ellipse_parameter(arc, arc.start);
  const double end = end_parameter(arc, start);
  if (!std::isfinite(end - start)) return;

  const int segments = std::max(1, static_cast<int>(std::ceil(std::abs(end - start) / (pi / 2))));
  const double step = (end - start) / segments;
  const Point centre{current_.x - arc.width_radius * std::cos(start), current_.y - arc.height_radius * std::sin(start)};
  const double handle = std::tan(step * 0.25) * 4 / 3;
  const Point reach{arc.width_radius * handle, arc.height_radius * handle};
  const auto point_at = [&](double parameter) {
    return Point{centre.x + arc.width_radius * std::cos(parameter), centre.y + arc.height_radius * std::sin(parameter)};
  };

  double from = start;
  for (int segment = 0; segment < segments; ++segment, from += step) {
    const double to = from + step;
    const Point first = point_at(from);
    const Point last = point_at(to);
    draw('C', std::array{Point{first.x - reach.x * std::sin(from), first.y + reach.y * std::cos(from)},
                         Point{last.x + reach.x * std::sin(to), last.y - reach.y * std::cos(to)}, last});
  }
  if (const Point last = point_at(end); std::isfinite(last.x) && std::isfinite(last.y)) current_ = last;
}

void PathWriter::close() { start_command('Z'); }

void PathWriter::start_command(char letter) {
  if (!text_.empty()) text_ += ' ';
  text_ += letter;
}

namespace {

// Paths are stored in thousandths of their 32-bit frame.
constexpr double largest_path_number = std::numeric_limits<std::int32_t>::max() / 1000.0;

// A decimal with an optional minus sign, and no exponent.
std::optional<double> path_number(std::string_view text) {
  const std::string_view magnitude = text.starts_with('-') ? text.substr(1) : text;
  const std::size_t point = magnitude.find('.');
  const std::string_view whole = magnitude.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? "" : magnitude.substr(point + 1);
  const auto is_digits = [](std::string_view digits) {
    return std::ranges::all_of(digits, [](char c) { return is_ascii_digit(c); });
  };
  if (whole.size() + fraction.size() == 0 || !is_digits(whole) || !is_digits(fraction)) return std::nullopt;
  const auto number = parse_finite(text);
  if (!number || std::abs(*number) > largest_path_number) return std::nullopt;
  return number;
}

}  // namespace

std::optional<std::string> written_path_text(std::string_view text) {
  constexpr std::string_view letters = "MLQCZ";
  const std::vector<std::string_view> tokens = split_white_space(text);
  PathWriter writer({100, 100});
  for (auto next = tokens.begin(); next != tokens.end();) {
    std::string_view first = *next++;
    const char letter = first.front();
    if (!letters.contains(letter)) return std::nullopt;
    first.remove_prefix(1);
    if (letter == 'Z') {
      if (!first.empty()) return std::nullopt;
      writer.close();
      continue;
    }
    const std::size_t count = operand_count(static_cast<PathVerb>(letter));
    std::array<double, 6> numbers;
    for (std::size_t i = 0; i < count; ++i) {
      if (first.empty() && next == tokens.end()) return std::nullopt;
      const auto number = path_number(first.empty() ? *next++ : std::exchange(first, {}));
      if (!number) return std::nullopt;
      numbers[i] = *number;
    }
    if (!first.empty()) return std::nullopt;
    std::array<Point, 3> points;
    for (std::size_t i = 0; i < count / 2; ++i) points[i] = {numbers[2 * i], numbers[2 * i + 1]};
    writer.draw(letter, std::span(points).first(count / 2));
  }
  std::string written = std::move(writer).text();
  if (written.empty()) return std::nullopt;
  return written;
}

}  // namespace korvelin::drawingml
