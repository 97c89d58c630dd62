// The formula language of geometry guides: its operators and the guides that every shape has.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace korvelin::drawingml {

using GuideOperator = double (*)(double x, double y, double z);

// An unknown operator gives 0, and a missing operand is the empty text.
struct Formula {
  GuideOperator apply;
  std::array<std::string_view, 3> operands;
};

Formula parse_formula(std::string_view text);

// The value of an operand that names no guide: a decimal number, or else 0.
double literal_value(std::string_view operand);

struct BuiltinGuide {
  enum class Base { one, width, height, short_side, long_side };

  std::string_view name;
  Base base;
  double factor;
  double divisor = 1;

  double value(double box_width, double box_height) const;
};

std::span<const BuiltinGuide> builtin_guides();

}  // namespace korvelin::drawingml
