/*
 * Turns trace text into points: samples are split at commas, each is cut into values, and the
 * values at the two wanted places go through a channel that undoes their difference coding. A
 * channel carries its state from sample to sample, so the order of decoding matters. One
 * unreadable value rejects the whole trace.
 */
#include "pptx/read/ink/ink_trace.h"

#include <algorithm>
#include <cmath>

#include "support/number_text.h"
#include "support/result.h"
#include "support/text.h"

namespace korvelin::pptx {
namespace {

constexpr char explicit_value = '!';
constexpr char first_difference = '\'';
constexpr char second_difference = '"';

struct Value {
  std::optional<char> qualifier;
  double number = 0;
};

// A qualifier or a sign starts the next value as a blank does: "3-2" and "'10'-5" are two values each.
std::optional<Value> take_value(std::string_view& text) {
  Value value;
  // `text` must not be empty here, as front() reads it unchecked.
  if (const char first = text.front();
      first == explicit_value || first == first_difference || first == second_difference) {
    value.qualifier = first;
    text = trim_start(text.substr(1));
  }
  // The search for the end starts behind the sign; from 0 it would stop at the sign itself.
  const std::size_t sign = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
  const std::size_t length = std::min(text.find_first_not_of("0123456789.", sign), text.size());
  value.number = TRY_OPTIONAL(parse_finite(text.substr(0, length)));
  text = trim_start(text.substr(length));
  return value;
}

// A qualifier holds for its channel until the next one.
class Channel {
 public:
  double advance(Value value) {
    mode_ = value.qualifier.value_or(mode_);
    double position = value.number;
    // The values 10, '5 and "2 in turn give 10, 15 and 15 + 5 + 2 = 22. A channel's first value is
    // taken as it stands, whatever its qualifier.
    if (position_ && mode_ == first_difference) position = *position_ + value.number;
    if (position_ && mode_ == second_difference) position = *position_ + velocity_ + value.number;
    velocity_ = position - position_.value_or(position);
    position_ = position;
    return position;
  }

 private:
  char mode_ = explicit_value;
  std::optional<double> position_;
  double velocity_ = 0;
};

}  // namespace

std::optional<std::vector<InkSample>> decode_ink_trace(std::string_view text, InkChannels channels) {
  std::vector<InkSample> samples;
  Channel horizontal;
  Channel vertical;
  while (!text.empty()) {
    auto [values, rest] = split_once(text, ',').value_or(std::pair{text, std::string_view{}});
    text = rest;
    values = trim(values);
    std::optional<double> x;
    std::optional<double> y;
    for (std::size_t position = 0; !values.empty(); ++position) {
      const Value value = TRY_OPTIONAL(take_value(values));
      if (position == channels.x) x = horizontal.advance(value);
      if (position == channels.y) y = vertical.advance(value);
    }
    // A channel that did get a value has moved on all the same, and later differences count from
    // there.
    if (!x || !y) continue;
    // Sums of finite differences can still overflow.
    if (!std::isfinite(*x) || !std::isfinite(*y)) return std::nullopt;
    samples.push_back({*x, *y});
  }
  return samples;
}

}  // namespace korvelin::pptx
