/*
 * Parses the text of a motion path in two stages: a tokenizer splits it into letters and numbers,
 * and an interpreter walks the tokens, tracking the current point and the start of the open
 * figure, to give commands with absolute coordinates. An error in either stage gives up the whole
 * path rather than keeping its first part. The reader of the effect then adds the attributes that
 * stand beside the path.
 */
#include "pptx/read/timing/motion_path.h"

#include <cmath>

#include "drawingml/units.h"
#include "pptx/read/attributes.h"
#include "support/ascii.h"
#include "support/result.h"
#include "support/unicode.h"
#include "support/utf.h"
#include "xml/names.h"

namespace korvelin::pptx {
namespace {

struct Token {
  char letter = 0;  // 0 for a number
  double number = 0;
};

// The length of the number that the text begins with; 0 when it begins with none.
std::size_t number_length(std::string_view text) {
  const auto after_sign = [&](std::size_t at) {
    return at < text.size() && (text[at] == '+' || text[at] == '-') ? at + 1 : at;
  };
  const auto after_run = [&](std::size_t at, std::string_view characters) {
    return std::min(text.find_first_not_of(characters, at), text.size());
  };

  const std::size_t mantissa = after_sign(0);
  // The run may hold several dots; whether it is a number is left to `parse_finite`.
  const std::size_t end = after_run(mantissa, "0123456789.");
  // A sign alone is no number. The tokenizer then meets it as a character of its own and rejects
  // the text.
  if (end == mantissa) return 0;
  if (end == text.size() || to_ascii_lower(text[end]) != 'e') return end;
  // Without digits, the letter is the command that ends the path.
  const std::size_t exponent = after_sign(end + 1);
  const std::size_t exponent_end = after_run(exponent, "0123456789");
  // In "0.5E" no digit follows the letter, so the length is 3 and the E becomes a token of its
  // own; "1e-3" is taken whole, with length 4.
  return exponent_end > exponent ? exponent_end : end;
}

std::optional<std::vector<Token>> tokenize(std::string_view text) {
  std::vector<Token> tokens;
  for (std::size_t at = 0; at < text.size();) {
    // Numbers are tried before letters and need no separator: "0.1-0.2" gives 0.1 and then -0.2,
    // because a sign ends the run of digits.
    if (const std::size_t length = number_length(text.substr(at))) {
      const double number = TRY_OPTIONAL(parse_finite(text.substr(at, length)));
      tokens.push_back({.number = number});
      at += length;
    } else if (const char32_t character = next_code_point(text, at); is_ascii_letter(character)) {
      tokens.push_back({.letter = static_cast<char>(character)});
    } else if (character != ',' && !is_white_space(character)) {
      return std::nullopt;
    }
  }
  return tokens;
}

// Consumes its tokens once from front to back, so `run` is meant for a single call.
class PathInterpreter {
 public:
  explicit PathInterpreter(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

  std::optional<std::vector<PathCommand>> run() {
    std::vector<PathCommand> commands;
    char letter = 0;
    while (next_ < tokens_.size()) {
      // A number where a letter could stand continues the last command: "M 0 0 0.1 0.2" is a move
      // to (0, 0) and a line to (0.1, 0.2).
      letter = tokens_[next_].letter != 0 ? tokens_[next_++].letter : repeated(letter);
      // A path has to begin with a move. This also turns away a text that begins with a number,
      // for which `letter` is still 0.
      if (commands.empty() && to_ascii_upper(letter) != 'M') return std::nullopt;
      // Ends the path; tokens after it are not looked at.
      if (to_ascii_upper(letter) == 'E') break;
      const PathCommand command = TRY_OPTIONAL(read_command(letter));
      commands.push_back(command);
    }
    if (commands.empty()) return std::nullopt;
    return commands;
  }

 private:
  // The command that further numbers belong to; 0 when they belong to none.
  static char repeated(char letter) {
    if (letter == 'M') return 'L';
    if (letter == 'm') return 'l';
    // A close takes no numbers. Were it repeated, it would consume no token and `run` would never
    // get past the number; the 0 makes `read_command` fail instead.
    return to_ascii_upper(letter) == 'Z' ? '\0' : letter;
  }

  std::optional<PathCommand> read_command(char letter) {
    // A lower-case letter counts from the current point: at (0.1, 0.1), "l 0.2 0" leads to (0.3,
    // 0.1). The copy is taken before the command moves that point, so all three points of a curve
    // share one origin.
    const SlideShare origin = is_ascii_lower(letter) ? current_ : SlideShare{};
    switch (to_ascii_upper(letter)) {
      case 'M':
        current_ = start_ = TRY_OPTIONAL(read_point(origin));
        return PathCommand{PathOp::move, current_.x, current_.y};
      case 'L':
        current_ = TRY_OPTIONAL(read_point(origin));
        return PathCommand{PathOp::line, current_.x, current_.y};
      case 'C': {
        // The text gives both control points before the end point, while the command holds the end
        // point first. Each read consumes two tokens, so the three must stay in this order.
        const SlideShare first = TRY_OPTIONAL(read_point(origin));
        const SlideShare second = TRY_OPTIONAL(read_point(origin));
        current_ = TRY_OPTIONAL(read_point(origin));
        return PathCommand{PathOp::curve, current_.x, current_.y, first.x, first.y, second.x, second.y};
      }
      case 'Z':
        // Relative commands after a close count from where the figure began.
        current_ = start_;
        return PathCommand{PathOp::close};
      default:
        return std::nullopt;
    }
  }

  std::optional<SlideShare> read_point(SlideShare origin) {
    const double x = TRY_OPTIONAL(read_coordinate(origin.x));
    const double y = TRY_OPTIONAL(read_coordinate(origin.y));
    return SlideShare{x, y};
  }

  std::optional<double> read_coordinate(double origin) {
    if (next_ == tokens_.size() || tokens_[next_].letter != 0) return std::nullopt;
    const double coordinate = origin + tokens_[next_++].number;
    // Two finite numbers can still add up to infinity.
    return std::isfinite(coordinate) ? std::optional(coordinate) : std::nullopt;
  }

  std::vector<Token> tokens_;
  std::size_t next_ = 0;
  SlideShare current_;
  SlideShare start_;
};

double share(xml::Node element, xml::AttributeName name) {
  return drawingml::to_fraction(element.percentage(name).value_or(0));
}

}  // namespace

std::optional<std::vector<PathCommand>> parse_motion_path(std::string_view text) {
  auto tokens = TRY_OPTIONAL(tokenize(text));
  return PathInterpreter(std::move(tokens)).run();
}

std::optional<MotionPath> read_motion_path(xml::Node effect, xml::Node motion) {
  MotionPath path;
  // Only an unreadable path makes the result none; the attributes below may be missing.
  path.commands = TRY_OPTIONAL(parse_motion_path(text_attribute(motion, "path")));
  path.edit_mode = motion.string("pathEditMode");
  if (const auto angle = motion.integer("rAng")) path.angle = drawingml::to_degrees(*angle);
  path.point_types = motion.string("ptsTypes");
  // Without the element the centre stays unset; with it, a missing coordinate counts as 0.
  if (const xml::Node center = motion.child(p::rCtr)) path.center = SlideShare{share(center, "x"), share(center, "y")};
  path.accelerate = share(effect, "accel");
  path.decelerate = share(effect, "decel");
  return path;
}

}  // namespace korvelin::pptx
