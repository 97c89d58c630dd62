/*
 * Splits a picture into tokens in one pass from left to right, and finds single sections among
 * them. At each position an escape is tried first, then an exponent, then, where dates are read,
 * AM/PM and the date fields; what is left is one character that kind_of judges by the mode and its
 * neighbours. A quoted or escaped semicolon becomes a literal, so it does not divide sections.
 */
#include "vba/runtime/format/picture.h"

#include <algorithm>
#include <optional>

#include "support/names.h"
#include "support/utf.h"
#include "vba/runtime/characters.h"

namespace korvelin::vba {
namespace {

using enum PictureTokenKind;

struct DateLetter {
  char16_t letter;
  // A longer run is split into several fields: "mmmmm" is read as "mmmm" and then "m".
  std::uint32_t longest_run;
};

constexpr DateLetter date_letters[] = {{u'c', 1}, {u'd', 6}, {u'h', 2}, {u'm', 4}, {u'n', 2},
                                       {u'q', 1}, {u's', 2}, {u't', 5}, {u'w', 2}, {u'y', 4}};

bool is_digit_placeholder(char32_t character) { return character == U'0' || character == U'#'; }

// Each reader either consumes its characters and returns true, or returns false with the rest of
// the picture untouched, so the next one can try the same position.
class Tokenizer {
 public:
  Tokenizer(std::u16string_view picture, PictureMode mode) : rest_(picture), mode_(mode) {}

  std::vector<PictureToken> run() && {
    while (!rest_.empty()) {
      // AM/PM must come before the date fields, or its "m" would be read as a field of its own.
      if (!read_escape() && !read_exponent() && !(reads(PictureMode::date) && (read_am_pm() || read_date_field()))) {
        const char32_t character = take();
        // The character has been taken but its token not yet added, so kind_of sees the previous
        // token at the back and the next character at the front.
        tokens_.push_back({kind_of(character), character});
      }
    }
    return std::move(tokens_);
  }

 private:
  bool reads(PictureMode mode) const { return mode_ == mode || mode_ == PictureMode::classify; }

  // Takes a whole code point, so a surrogate pair makes one token. The rest must not be empty.
  char32_t take() {
    std::size_t length = 0;
    const char32_t character = next_code_point(rest_, length);
    rest_.remove_prefix(length);
    return character;
  }

  bool accept(char16_t unit) {
    if (!rest_.starts_with(unit)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  // Quoted and escaped characters are literals; fill characters and bracketed colours or conditions are dropped.
  bool read_escape() {
    // A quote that is never closed runs to the end of the picture.
    if (accept(u'"')) {
      while (!rest_.empty() && !accept(u'"')) tokens_.push_back({literal, take()});
    } else if (accept(u'\\')) {
      if (!rest_.empty()) tokens_.push_back({literal, take()});
    } else if (accept(u'*')) {
      if (!rest_.empty()) take();
    } else if (accept(u'[')) {
      while (!rest_.empty() && !accept(u']')) take();
    } else {
      return false;
    }
    return true;
  }

  bool read_exponent() {
    if (!is_word(rest_.substr(0, 2), u"e+") && !is_word(rest_.substr(0, 2), u"e-")) return false;
    PictureToken token{exponent, take()};
    // The test above has made sure that a sign follows the letter. The placeholders after it set
    // the count, so "E+00" gives 2.
    token.shows_plus = take() == U'+';
    while (accept(u'0') || accept(u'#')) ++token.count;
    tokens_.push_back(token);
    return true;
  }

  bool read_am_pm() {
    for (const std::u16string_view form : {u"am/pm", u"a/p", u"ampm"}) {
      const std::u16string_view written = rest_.substr(0, form.size());
      if (!is_word(written, form)) continue;
      // Only a form written wholly in lower case prints in lower case, and "ampm" prints in upper
      // case however it is written.
      const bool upper = form == u"ampm" || written != form;
      tokens_.push_back({am_pm, upper ? U'A' : U'a', form == u"a/p" ? 1U : 2U});
      rest_.remove_prefix(form.size());
      return true;
    }
    return false;
  }

  bool read_date_field() {
    const DateLetter* field = find_row(date_letters, &DateLetter::letter, to_ascii_lower(rest_.front()));
    if (!field) return false;
    std::uint32_t run = 1;
    while (run < field->longest_run && run < rest_.size() && to_ascii_lower(rest_[run]) == field->letter) ++run;
    // Only a full run of five is a field; a shorter one is refused before anything is consumed,
    // and its first "t" becomes a literal.
    if (field->letter == u't' && run < field->longest_run) return false;
    // Only two letters are consumed then, and the third starts a field of its own.
    if (field->letter == u'y' && run == 3) run = 2;
    tokens_.push_back({date_field, field->letter, run});
    rest_.remove_prefix(run);
    return true;
  }

  // Tells the two commas apart: the one in "#,##0" separates thousands, the one in "0,." scales.
  bool is_between_digits() const {
    return !tokens_.empty() && tokens_.back().kind == digit_placeholder && !rest_.empty() &&
           is_digit_placeholder(rest_.front());
  }

  PictureTokenKind kind_of(char32_t character) const {
    if (character == U';') return section_separator;
    if (character == U'%') return percent;
    if (character == U',') return is_between_digits() ? thousands_separator : scaling_comma;
    if (reads(PictureMode::number) && is_digit_placeholder(character)) return digit_placeholder;
    if (reads(PictureMode::number) && character == U'.') return decimal_point;
    // In a number picture the characters of a text picture have no meaning, so "@" and "<" print
    // as they are.
    if (mode_ == PictureMode::number) return literal;
    if (character == U'@' || character == U'&') return text_placeholder;
    return character == U'<' || character == U'>' || character == U'!' ? text_operator : literal;
  }

  std::u16string_view rest_;
  PictureMode mode_;
  std::vector<PictureToken> tokens_;
};

}  // namespace

std::vector<PictureToken> tokenize_picture(std::u16string_view picture, PictureMode mode) {
  return Tokenizer(picture, mode).run();
}

// The result is a view into the tokens, which must outlive it. Each pass drops one section from
// the front and counts the number down.
PictureSection picture_section(std::span<const PictureToken> tokens, std::size_t number) {
  for (;; --number) {
    const auto end = std::ranges::find(tokens, section_separator, &PictureToken::kind);
    if (number == 0) return {tokens.begin(), end};
    if (end == tokens.end()) return {};
    tokens = {end + 1, tokens.end()};
  }
}

}  // namespace korvelin::vba
