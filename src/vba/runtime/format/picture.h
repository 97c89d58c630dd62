// The tokens of a Format picture, and the three ways of laying a value out through them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vba/runtime/dates/calendar.h"
#include "vba/runtime/run_error.h"
#include "vba/runtime/settings.h"

namespace korvelin::vba {

// Decides which characters have a meaning; in `classify` mode all of them do.
enum class PictureMode : std::uint8_t { classify, number, date, text };

enum class PictureTokenKind : std::uint8_t {
  digit_placeholder,
  decimal_point,
  thousands_separator,
  scaling_comma,
  percent,
  exponent,
  date_field,
  am_pm,
  literal,
  text_placeholder,
  text_operator,
  section_separator,
};

struct PictureToken {
  PictureTokenKind kind = PictureTokenKind::literal;
  // As written, but lower-case for a date field, and for AM/PM an "A" in the case that is to be printed.
  char32_t character = 0;
  // The length of a date field's run, the digits of an exponent, or the letters of AM/PM.
  std::uint32_t count = 0;
  bool shows_plus = false;  // Of an exponent.
};

using PictureSection = std::span<const PictureToken>;

// Never fails: a character without a meaning is a literal.
std::vector<PictureToken> tokenize_picture(std::u16string_view picture, PictureMode mode);

// The tokens between two separators, by number from 0; empty when the picture has no such section.
PictureSection picture_section(std::span<const PictureToken> tokens, std::size_t number);

// Whether the section shows the number as nothing but zeros.
bool rounds_to_zero(PictureSection section, double value);
// The magnitude of the number, without any sign.
Fallible<std::u16string> format_number_section(PictureSection section, const RunLocale& locale, double value);

struct WeekNumbering {
  int first_weekday = 1;
  FirstWeek first_week = FirstWeek::january_1;
};

Fallible<std::u16string> format_date_picture(PictureSection section, const RunLocale& locale, WeekNumbering weeks,
                                             double serial);

std::u16string format_text_picture(std::span<const PictureToken> tokens, std::u16string_view text);

}  // namespace korvelin::vba
