/*
 * Rewrites a VBScript pattern into RE2 syntax in one pass from left to right, then compiles it.
 * The translator eats the pattern from the front, appends to its output and remembers whether it
 * stands inside a bracketed class, since the same character can need different treatment there.
 * Constructs it cannot carry over stop the compilation with a failure that names them. A pattern
 * that RE2 itself rejects still yields an object, and the error is reported only when an engine is
 * requested for a subject.
 */
#include "vba/runtime/regexp/pattern.h"

#include <fmt/format.h>
#include <re2/re2.h>

#include <charconv>
#include <cstdint>
#include <utility>

#include "support/ascii.h"
#include "support/unicode.h"
#include "support/utf.h"
#include "vba/runtime/values/heap.h"

namespace korvelin::vba {
namespace {

std::unexpected<RunFailure> refusal(std::string_view reason, std::string_view pattern) {
  return fail(feature_pending(fmt::format("{}: {}", reason, pattern)));
}

// The members of the class that a letter names after a backslash, in either case; empty for any other letter.
std::string_view class_members(char letter) {
  // The members come without brackets, so that they can be wrapped in a class of their own or
  // spliced into one that is already open.
  switch (to_ascii_lower(letter)) {
    case 'd':
      return "0-9";
    case 'w':
      return "0-9A-Za-z_";
    case 's':
      return R"( \t\n\r\x0B\x0C)";
    default:
      return {};
  }
}

class Translator {
 public:
  explicit Translator(std::string_view pattern) : pattern_(pattern), rest_(pattern) {}

  // The output is moved out at the end, so a translator serves for one call. Whether a word
  // boundary was used is known only afterwards.
  Fallible<std::string> translate() {
    while (!rest_.empty()) TRY(accept("\\") ? escape() : in_class_ ? class_character() : plain_character());
    return std::move(output_);
  }

  bool uses_word_boundary() const { return uses_word_boundary_; }

 private:
  bool accept(std::string_view text) {
    if (!rest_.starts_with(text)) return false;
    rest_.remove_prefix(text.size());
    return true;
  }

  // The remaining text must not be empty. The exchange returns the old view, whose first character
  // is the answer.
  char take() { return std::exchange(rest_, rest_.substr(1)).front(); }

  Fallible<void> plain_character() {
    // RE2 would accept some of these groups, such as `(?i)`, so they are stopped here instead of
    // being left to the engine.
    if (rest_.starts_with("(?") && !rest_.starts_with("(?:"))
      return refusal("regexp-lookaround-or-group-flag", pattern_);
    output_ += take();
    in_class_ = output_.back() == '[';
    class_start_ = output_.size();
    return {};
  }

  Fallible<void> class_character() {
    const char character = take();
    // VBScript closes a class at its first `]`, so that `[]` matches nothing and `[^]` any character, where the engine
    // would take that `]` as a member.
    const std::string_view members = std::string_view(output_).substr(class_start_);
    if (character == ']' && (members.empty() || members == "^")) {
      // The start of the members lies just past the opening bracket, so going back one more
      // character drops the bracket as well and the replacement stands alone.
      output_.resize(class_start_ - 1);
      output_ += members.empty() ? R"([^\x00-\x{10FFFF}])" : R"([\x00-\x{10FFFF}])";
      in_class_ = false;
      return {};
    }
    // A hyphen beside a class escape stands for itself, where it would otherwise make a range.
    const bool before_class = rest_.size() >= 2 && rest_[0] == '\\' && !class_members(rest_[1]).empty();
    // `[a-\d]` becomes `[a\-0-9]`. An inner `[` is escaped because RE2 would read `[:` as the
    // start of a named class such as `[:alpha:]`.
    if (character == '[' || (character == '-' && before_class)) output_ += '\\';
    output_ += character;
    in_class_ = character != ']';
    return {};
  }

  Fallible<void> class_escape(char letter) {
    if (!in_class_) {
      // Outside brackets `\d` becomes `[0-9]` and `\D` becomes `[^0-9]`.
      output_ += fmt::format("[{}{}]", is_ascii_upper(letter) ? "^" : "", class_members(letter));
      return {};
    }
    // A negation applies to a whole class, so it cannot be spliced in among other members.
    if (is_ascii_upper(letter)) return refusal("regexp-negated-class-escape-inside-brackets", pattern_);
    output_ += class_members(letter);
    // The hyphen after the escape is taken here too, so `[\d-x]` becomes `[0-9\-x]`.
    if (accept("-")) output_ += "\\-";
    return {};
  }

  // The engine sees whole characters, so half of a surrogate pair would silently never match.
  Fallible<void> unicode_escape() {
    constexpr std::size_t length = 4;
    const std::string_view digits = rest_.substr(0, length);
    std::uint16_t unit = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16).ptr;
    if (std::cmp_not_equal(end - digits.data(), length) || is_surrogate(unit))
      return refusal("regexp-pattern-not-modelled", pattern_);
    output_ += fmt::format("\\x{{{}}}", digits);
    rest_.remove_prefix(length);
    return {};
  }

  Fallible<void> escape() {
    if (rest_.empty()) return refusal("regexp-pattern-not-modelled", pattern_);
    std::size_t length = 0;
    // A whole code point is taken, so that a refusal quotes a non-ASCII character intact.
    const char32_t code_point = next_code_point(rest_, length);
    const std::string_view escaped = std::exchange(rest_, rest_.substr(length)).substr(0, length);
    const char letter = escaped.front();
    if (!class_members(letter).empty()) return class_escape(letter);
    if (letter == 'u') return unicode_escape();
    if (letter >= '1' && letter <= '9') return refusal("regexp-backreference", pattern_);

    // `\B` counts as a boundary as well. Inside a class `\b` is neither a boundary nor in the list
    // of letters below, so it is refused.
    const bool is_boundary = to_ascii_lower(letter) == 'b' && !in_class_;
    const bool is_punctuation = is_ascii(escaped) && !is_ascii_alphanumeric(letter) && !is_control(code_point);
    if (!is_boundary && !is_punctuation && !std::string_view("fnrtvx").contains(letter)) {
      return refusal("regexp-escape-not-modelled", fmt::format("\\{} in {}", escaped, pattern_));
    }
    uses_word_boundary_ = uses_word_boundary_ || is_boundary;
    // For `\x41` only `\x` is copied here, and the digits follow as ordinary characters.
    output_.append("\\").append(escaped);
    return {};
  }

  std::string_view pattern_;
  std::string_view rest_;
  std::string output_;
  bool in_class_ = false;
  std::size_t class_start_ = 0;  // Where the members of the open class begin in the output.
  bool uses_word_boundary_ = false;
};

}  // namespace

Fallible<std::shared_ptr<const CompiledPattern>> CompiledPattern::compile(const PatternSource& source) {
  // The engine parses a pattern whole before it applies its own limit.
  constexpr std::size_t parsed_bytes_per_byte = 512;
  TRY(require_memory(source.text.size() * parsed_bytes_per_byte));
  Translator translator(source.text);
  const std::string translated = TRY(translator.translate());
  RE2::Options options(RE2::Quiet);
  options.set_case_sensitive(!source.ignore_case);
  options.set_max_mem(pattern_memory);

  // The constructor is private, which rules out `std::make_shared`.
  std::shared_ptr<CompiledPattern> pattern(new CompiledPattern());
  pattern->source_ = source;
  pattern->uses_word_boundary_ = translator.uses_word_boundary();
  pattern->engine_ = std::make_unique<RE2>((source.multi_line ? "(?m)" : "") + translated, options);
  return pattern;
}

// Defined here because the header only declares RE2, and the unique pointer needs the complete
// type to delete it.
CompiledPattern::~CompiledPattern() = default;

Fallible<const RE2*> CompiledPattern::engine_for(std::string_view subject) const {
  // RE2 counts only ASCII letters, digits and the underscore as word characters.
  if (uses_word_boundary_ && !is_ascii(subject)) {
    return refusal("regexp-word-boundary-beside-non-ascii", "VBScript decides by code page (measured E06)");
  }
  // RE2 ends a line only at `\n`, so a `\r` could change where `^` and `$` match.
  if (source_.multi_line && subject.contains('\r')) {
    return fail(feature_pending("regexp-multiline-with-carriage-return"));
  }
  if (engine_->ok()) return engine_.get();
  // These two faults become the trappable errors 5020 and 5018. Other errors of the engine become
  // a failure that no handler traps.
  if (engine_->error_code() == RE2::ErrorMissingParen) return fail(ErrorNumber::regexp_unclosed_group);
  if (engine_->error_code() == RE2::ErrorRepeatArgument) return fail(ErrorNumber::regexp_unexpected_quantifier);
  return refusal("regexp-pattern-not-modelled", source_.text);
}

}  // namespace korvelin::vba
