// The arithmetic of DateAdd, DateDiff and DatePart.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "vba/runtime/dates/calendar.h"

namespace korvelin::vba {

enum class DateInterval : std::uint8_t { year, quarter, month, day_of_year, day, weekday, week, hour, minute, second };

std::optional<DateInterval> parse_interval(std::u16string_view text);

// The arguments firstdayofweek and firstweekofyear as they were passed.
struct WeekRule {
  int first_day = 1;
  int first_week = 1;

  // 1 for Sunday to 7 for Saturday; error 5 unless the argument is one of them or 0, the system's choice.
  Fallible<int> first_weekday() const;
};

// Whether a serial lies within the years 100 to 9999.
bool is_supported_serial(double serial);

Fallible<double> date_add(DateInterval interval, double number, double serial);
// How many boundaries of the interval lie between two moments.
Fallible<std::int32_t> date_diff(DateInterval interval, WeekRule rule, const CalendarDateTime& from,
                                 const CalendarDateTime& to);
Fallible<std::int64_t> date_part(DateInterval interval, WeekRule rule, const CalendarDateTime& moment);

}  // namespace korvelin::vba
