// The two readings of a text as a date, which differ on purpose in what they accept.
#pragma once

#include <optional>
#include <string_view>

#include "vba/runtime/run_error.h"
#include "vba/runtime/settings.h"

namespace korvelin::vba {

// The lenient reading of the date functions: month names, hours alone, and the clock's year when none is written.
Fallible<double> parse_date_text(std::u16string_view text, const LibrarySettings& settings);

// The default is the notation of a date literal, between its two "#".
struct DateNotation {
  char16_t separator = u'/';
  DateOrder order = DateOrder::month_day_year;
  bool commas_and_blanks = false;  // Whether these separate the parts as well.

  static DateNotation of(const RunLocale& locale) { return {locale.date_separator, locale.date_order, true}; }
};

// The strict reading of literals, CDate, IsDate and Format: exactly three numbers, or none, and a time.
std::optional<double> date_text_to_serial(std::u16string_view text, DateNotation notation = {});

}  // namespace korvelin::vba
