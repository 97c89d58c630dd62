/*
 * Adds intervals to a serial, counts the interval boundaries between two moments and extracts one
 * field of a moment. date_add moves weeks and shorter units in the linear form and longer ones
 * through the calendar, then checks the result against the supported years. date_diff subtracts
 * the ordinals of the two moments, so it mostly counts boundaries crossed, not time elapsed. The
 * week rule is validated only where an interval uses it.
 */
#include "vba/runtime/dates/intervals.h"

#include <array>
#include <cmath>
#include <utility>

#include "vba/runtime/characters.h"

namespace korvelin::vba {
namespace {

// In the order of DateInterval, because parse_interval casts the index of a match to it.
constexpr std::array<std::u16string_view, 10> interval_codes = {u"yyyy", u"q",  u"m", u"y", u"d",
                                                                u"w",    u"ww", u"h", u"n", u"s"};

// A millisecond before the end of the last day.
constexpr double last_serial = 2'958'465.999999988;
// Counts up to this are exact in a double.
constexpr double max_interval_count = 9e15;

// Months go from the day that the value shows, into which its seconds may have carried, and the value keeps its
// distance from the start of that day.
Fallible<double> add_months(double serial, std::int64_t months) {
  const CalendarDateTime shown = TRY(serial_to_calendar(serial));
  const CalendarDate date = months_later(shown.date, months);
  // Tested before day_number_of, which needs a year that fits 32 bits; a large count can go far
  // beyond.
  if (date.year < first_year || date.year > last_year) return fail(ErrorNumber::invalid_call);
  // Slightly negative when the seconds carried: 1.999999 shows day 2 and lies 0.000001 before it.
  const double into_day = serial_to_linear(serial) - static_cast<double>(shown.day_number);
  const double moved = linear_to_serial(static_cast<double>(day_number_of(date)) + into_day);
  if (moved < first_day) return fail(ErrorNumber::overflow);
  return moved;
}

Fallible<double> add_intervals(DateInterval interval, double count, double serial) {
  // A negative serial cannot take a plain sum: -1.25, 06:00 on day -1, plus half a day is -0.25 in
  // linear form and comes back as -1.75, 18:00 of the same day.
  const auto days_later = [&](double days) { return linear_to_serial(serial_to_linear(serial) + days); };
  switch (interval) {
    case DateInterval::year:
      return add_months(serial, static_cast<std::int64_t>(count) * 12);
    case DateInterval::quarter:
      return add_months(serial, static_cast<std::int64_t>(count) * 3);
    case DateInterval::month:
      return add_months(serial, static_cast<std::int64_t>(count));
    case DateInterval::week:
      return days_later(count * 7);
    case DateInterval::hour:
      return days_later(count / 24);
    case DateInterval::minute:
      return days_later(count / (24 * 60));
    case DateInterval::second:
      return days_later(count / seconds_per_day);
    // Day of year, day and weekday all move by whole days.
    default:
      return days_later(count);
  }
}

// The number of the interval in which a moment lies, counted from some fixed origin.
Fallible<std::int64_t> ordinal(DateInterval interval, WeekRule rule, const CalendarDateTime& moment) {
  const auto& [day, date, time] = moment;
  switch (interval) {
    case DateInterval::year:
      return date.year;
    case DateInterval::quarter:
      return date.year * 4 + quarter_of(date);
    case DateInterval::month:
      return date.year * 12 + date.month;
    case DateInterval::week: {
      const int first_weekday = TRY(rule.first_weekday());
      // The week's first day less first_weekday is a multiple of 7, so the division is exact
      // before the epoch too. With Sunday weeks, day 0 gives -7 / 7 = -1 and day 1 gives 0.
      return (day - day_in_week(day, first_weekday) - first_weekday) / 7;
    }
    case DateInterval::hour:
      return day * 24 + time.hour;
    case DateInterval::minute:
      // Dropping the seconds first keeps the division exact: 30 seconds into day -1 would
      // otherwise give -1439 and not -1440.
      return (day * seconds_per_day + time.seconds() - time.second) / 60;
    case DateInterval::second:
      return day * seconds_per_day + time.seconds();
    default:
      return day;
  }
}

// Under the four-day rule the last days of December can belong to the next year, which Format's "ww" never allows.
Fallible<std::int64_t> week_of_year(WeekRule rule, const CalendarDateTime& moment) {
  const int first_weekday = TRY(rule.first_weekday());
  const bool is_known = rule.first_week == std::to_underlying(FirstWeek::four_days) ||
                        rule.first_week == std::to_underlying(FirstWeek::full_week);
  // Any other value, 0 included, means january_1.
  const FirstWeek first_week = is_known ? static_cast<FirstWeek>(rule.first_week) : FirstWeek::january_1;
  const bool looks_ahead = first_week == FirstWeek::four_days && moment.date.year < last_year;
  // Walks back to the latest year whose first week has begun. With Monday weeks and the four-day
  // rule, 2018-12-31 opens week 1 of 2019, which is why the search begins a year ahead. Early
  // January days may fall to the year before; below the year 100 there is none, and the call
  // fails.
  for (std::int64_t year = moment.date.year + (looks_ahead ? 1 : 0); year >= first_year; --year) {
    const std::int64_t start = first_week_start(year, first_weekday, first_week);
    if (start <= moment.day_number) return (moment.day_number - start) / 7 + 1;
  }
  return fail(ErrorNumber::invalid_call);
}

}  // namespace

std::optional<DateInterval> parse_interval(std::u16string_view text) {
  for (std::size_t i = 0; i < interval_codes.size(); ++i) {
    if (is_word(text, interval_codes[i])) return static_cast<DateInterval>(i);
  }
  return std::nullopt;
}

Fallible<int> WeekRule::first_weekday() const {
  if (first_day < 0 || first_day > 7) return fail(ErrorNumber::invalid_call);
  // 0 becomes 1, Sunday.
  return std::max(first_day, 1);
}

// Times on the first day lie below first_day, as in -657434.75, hence the open bound one lower.
bool is_supported_serial(double serial) { return serial > first_day - 1 && serial <= last_serial; }

Fallible<double> date_add(DateInterval interval, double number, double serial) {
  const double count = std::trunc(number);
  // Also refuses NaN, and lets add_intervals cast the count and multiply it by 12 within 64 bits.
  if (!(std::fabs(count) <= max_interval_count)) return fail(ErrorNumber::overflow);
  const double moved = TRY(add_intervals(interval, count, serial));
  if (!is_supported_serial(moved)) return fail(ErrorNumber::invalid_call);
  return moved;
}

Fallible<std::int32_t> date_diff(DateInterval interval, WeekRule rule, const CalendarDateTime& from,
                                 const CalendarDateTime& to) {
  const std::int64_t start = TRY(ordinal(interval, rule, from));
  const std::int64_t count = TRY(ordinal(interval, rule, to)) - start;
  if (!std::in_range<std::int32_t>(count)) return fail(ErrorNumber::overflow);
  // Weekday counts whole weeks from the first moment, rounded toward zero: 13 days give 1. Week
  // counts the week starts crossed instead.
  return static_cast<std::int32_t>(interval == DateInterval::weekday ? count / 7 : count);
}

Fallible<std::int64_t> date_part(DateInterval interval, WeekRule rule, const CalendarDateTime& moment) {
  switch (interval) {
    case DateInterval::year:
      return moment.date.year;
    case DateInterval::quarter:
      return quarter_of(moment.date);
    case DateInterval::month:
      return moment.date.month;
    case DateInterval::day_of_year:
      return day_of_year(moment.date);
    case DateInterval::day:
      return moment.date.day;
    case DateInterval::weekday:
      return day_in_week(moment.day_number, TRY(rule.first_weekday())) + 1;
    case DateInterval::week:
      return week_of_year(rule, moment);
    case DateInterval::hour:
      return moment.time.hour;
    case DateInterval::minute:
      return moment.time.minute;
    case DateInterval::second:
      break;
  }
  return moment.time.second;
}

}  // namespace korvelin::vba
