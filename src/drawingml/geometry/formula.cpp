/*
 * Turns formula text into an operator function with three operand texts, and holds the guides that
 * follow from the box alone. Parsing looks up no guide names: the operands stay views into the
 * formula's text, and the caller finds a guide for each one or takes it as a number. Angles are in
 * 60000ths of a degree, so sin, cos and tan convert their second operand to radians and at2
 * converts its result back.
 */
#include "drawingml/geometry/formula.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "drawingml/geometry/path_writer.h"
#include "support/number_text.h"
#include "support/text.h"

namespace korvelin::drawingml {
namespace {

using enum BuiltinGuide::Base;

// Geometry numbers its first slots in this order and later writes the values by position, so a
// name may appear only once. The angles are constants on the base one: cd4 is 90 * 60000 =
// 5400000.
constexpr BuiltinGuide builtins[] = {
    {"w", width, 1},
    {"h", height, 1},
    {"l", one, 0},
    {"t", one, 0},
    {"r", width, 1},
    {"b", height, 1},
    {"hc", width, 0.5},
    {"vc", height, 0.5},
    {"ss", short_side, 1},
    {"ls", long_side, 1},
    {"cd2", one, 10800000},
    {"cd4", one, 5400000},
    {"cd8", one, 2700000},
    {"3cd4", one, 16200000},
    {"3cd8", one, 8100000},
    {"5cd8", one, 13500000},
    {"7cd8", one, 18900000},
    {"wd2", width, 1, 2},
    {"wd3", width, 1, 3},
    {"wd4", width, 1, 4},
    {"wd5", width, 1, 5},
    {"wd6", width, 1, 6},
    {"wd8", width, 1, 8},
    {"wd10", width, 1, 10},
    {"wd12", width, 1, 12},
    {"wd16", width, 1, 16},
    {"wd32", width, 1, 32},
    {"hd2", height, 1, 2},
    {"hd3", height, 1, 3},
    {"hd4", height, 1, 4},
    {"hd5", height, 1, 5},
    {"hd6", height, 1, 6},
    {"hd8", height, 1, 8},
    {"hd10", height, 1, 10},
    {"hd12", height, 1, 12},
    {"hd16", height, 1, 16},
    {"hd32", height, 1, 32},
    {"ssd2", short_side, 1, 2},
    {"ssd3", short_side, 1, 3},
    {"ssd4", short_side, 1, 4},
    {"ssd5", short_side, 1, 5},
    {"ssd6", short_side, 1, 6},
    {"ssd8", short_side, 1, 8},
    {"ssd10", short_side, 1, 10},
    {"ssd12", short_side, 1, 12},
    {"ssd16", short_side, 1, 16},
    {"ssd32", short_side, 1, 32},
};

// A zero divisor gives 0 rather than an infinity. The lower bound of pin is tested first: operands
// 0, -5, 100 give 0, and 0, 150, 100 give 100.
constexpr std::pair<std::string_view, GuideOperator> operators[] = {
    {"val", [](double x, double, double) { return x; }},
    {"*/", [](double x, double y, double z) { return z == 0 ? 0 : x * y / z; }},
    {"+-", [](double x, double y, double z) { return x + y - z; }},
    {"+/", [](double x, double y, double z) { return z == 0 ? 0 : (x + y) / z; }},
    {"?:", [](double x, double y, double z) { return x > 0 ? y : z; }},
    {"abs", [](double x, double, double) { return std::abs(x); }},
    {"at2", [](double x, double y, double) { return radians_to_angle(std::atan2(y, x)); }},
    {"cat2", [](double x, double y, double z) { return x * std::cos(std::atan2(z, y)); }},
    {"cos", [](double x, double y, double) { return x * std::cos(angle_to_radians(y)); }},
    {"max", [](double x, double y, double) { return std::fmax(x, y); }},
    {"min", [](double x, double y, double) { return std::fmin(x, y); }},
    {"mod", [](double x, double y, double z) { return std::sqrt(x * x + y * y + z * z); }},
    {"pin", [](double x, double y, double z) { return y < x ? x : (y > z ? z : y); }},
    {"sat2", [](double x, double y, double z) { return x * std::sin(std::atan2(z, y)); }},
    {"sin", [](double x, double y, double) { return x * std::sin(angle_to_radians(y)); }},
    {"sqrt", [](double x, double, double) { return std::sqrt(std::fmax(x, 0.0)); }},
    {"tan", [](double x, double y, double) { return x * std::tan(angle_to_radians(y)); }},
};

GuideOperator find_operator(std::string_view name) {
  for (const auto& [known, apply] : operators) {
    if (known == name) return apply;
  }
  return [](double, double, double) { return 0.0; };
}

}  // namespace

Formula parse_formula(std::string_view text) {
  // Padding to four words keeps the indexes below valid for short or empty text; words after the
  // third operand are dropped.
  auto words = split_white_space(text);
  words.resize(4);
  return {find_operator(words[0]), {words[1], words[2], words[3]}};
}

double literal_value(std::string_view operand) { return parse_double(operand).value_or(0); }

double BuiltinGuide::value(double box_width, double box_height) const {
  // Stands in the order of the enumerators, because base is the index. For a box of 200 by 100,
  // ssd4 is 100 * 1 / 4 = 25.
  const std::array bases{1.0, box_width, box_height, std::min(box_width, box_height), std::max(box_width, box_height)};
  return bases[static_cast<std::size_t>(base)] * factor / divisor;
}

std::span<const BuiltinGuide> builtin_guides() { return builtins; }

}  // namespace korvelin::drawingml
