/*
 * Converts between date serials, day numbers and calendar fields, and writes dates and times in
 * the locale's form. serial_to_calendar splits a serial into a day number and a time rounded to
 * seconds, and date_of turns the day number into a date; calendar_to_serial goes back through
 * day_number_of and serial_of once both parts are valid. The fraction of a negative serial still
 * counts forward from midnight, so time can be added only in the linear form.
 */
#include "vba/runtime/dates/calendar.h"

#include <algorithm>
#include <cmath>

#include "vba/runtime/values/text_forms.h"

namespace korvelin::vba {
namespace {

// The arithmetic counts in eras of 400 years that begin on 1 March, which puts every leap day at a year's end.
constexpr std::int64_t days_per_era = 146'097;
constexpr std::int64_t years_per_era = 400;
constexpr std::int64_t days_before_epoch = 693'899;  // Since 0000-03-01.

// The day numbers whose year fits 32 bits, with a margin.
constexpr double farthest_day = 7.8e11;

// Rounds down for a positive divisor, where plain division rounds toward zero: -1 by 7 gives -1,
// and floor_mod then gives 6. Days before the epoch and years before 0 depend on it.
std::int64_t floor_div(std::int64_t dividend, std::int64_t divisor) {
  return dividend / divisor - (dividend % divisor < 0 ? 1 : 0);
}

std::int64_t floor_mod(std::int64_t dividend, std::int64_t divisor) {
  return dividend - floor_div(dividend, divisor) * divisor;
}

std::int64_t days_before_year(std::int64_t year_of_era) {
  return 365 * year_of_era + year_of_era / 4 - year_of_era / 100;
}

// Gives 0, 31, 61 and 92 for March to June; the integer division reproduces the pattern of 30 and
// 31 days. February comes last, so its length never matters.
std::int64_t days_before_month(std::int64_t months_since_march) { return (153 * months_since_march + 2) / 5; }

CalendarDate date_of(std::int64_t day_number) {
  const std::int64_t era = floor_div(day_number + days_before_epoch, days_per_era);
  const std::int64_t day = floor_mod(day_number + days_before_epoch, days_per_era);
  // Takes out the leap days before dividing by 365, so that the last day of a leap cycle stays in
  // its year: day 1460 gives 1459 / 365 = 3, not 4.
  const std::int64_t year = (day - day / 1460 + day / 36'524 - day / (days_per_era - 1)) / 365;
  const std::int64_t day_since_march = day - days_before_year(year);
  const std::int64_t months_since_march = (5 * day_since_march + 2) / 153;
  const std::int64_t month = (months_since_march + 2) % 12 + 1;
  // January and February close a counted year, hence the extra 1. Day number 0 gets here as era 4,
  // year 299 and 9 months since March, which makes 1899-12-30.
  return {era * years_per_era + year + (month <= 2 ? 1 : 0), month,
          day_since_march - days_before_month(months_since_march) + 1};
}

}  // namespace

bool CalendarDate::is_valid() const {
  // The month is tested first because days_in_month uses it as an index.
  return month >= 1 && month <= 12 && day >= 1 && day <= days_in_month(year, month);
}

bool TimeOfDay::is_valid() const {
  return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

std::int64_t days_in_month(std::int64_t year, std::int64_t month) {
  static constexpr std::array<std::int64_t, 12> lengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool is_leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
  return lengths[static_cast<std::size_t>(month - 1)] + (month == 2 && is_leap ? 1 : 0);
}

std::int64_t day_number_of(const CalendarDate& date) {
  // January and February count as months 10 and 11 of the year before: 1900-01-01 goes by year
  // 1899, and the sum comes to 693901 - 693899 = 2.
  const std::int64_t year = date.year - (date.month <= 2 ? 1 : 0);
  return floor_div(year, years_per_era) * days_per_era + days_before_year(floor_mod(year, years_per_era)) +
         days_before_month((date.month + 9) % 12) + date.day - 1 - days_before_epoch;
}

CalendarDate months_later(const CalendarDate& date, std::int64_t months) {
  const std::int64_t total = date.year * 12 + date.month - 1 + months;
  const std::int64_t year = floor_div(total, 12);
  const std::int64_t month = floor_mod(total, 12) + 1;
  return {year, month, std::min(date.day, days_in_month(year, month))};
}

std::int64_t day_of_year(const CalendarDate& date) {
  return day_number_of(date) - day_number_of({date.year, 1, 1}) + 1;
}

std::int64_t quarter_of(const CalendarDate& date) { return (date.month - 1) / 3 + 1; }

// Day 0 is a Saturday, the seventh day.
std::int64_t day_in_week(std::int64_t day_number, int first_weekday) {
  return floor_mod(day_number - first_weekday, 7);
}

std::int64_t first_week_start(std::int64_t year, int first_weekday, FirstWeek rule) {
  const std::int64_t january_1 = day_number_of({year, 1, 1});
  const std::int64_t days_of_old_year = day_in_week(january_1, first_weekday);
  // With Monday as the first weekday, 2021-01-01 is a Friday with 4 days of the old year before
  // it. Both of these rules then start on 4 January, while january_1 starts on 28 December.
  const bool skipped =
      (rule == FirstWeek::four_days && days_of_old_year > 3) || (rule == FirstWeek::full_week && days_of_old_year > 0);
  return january_1 - days_of_old_year + (skipped ? 7 : 0);
}

Fallible<CalendarDateTime> serial_to_calendar(double serial) {
  // Written so that NaN fails too, and placed before the casts, which need a value in range.
  if (!(std::fabs(serial) <= farthest_day)) return fail(ErrorNumber::overflow);
  const std::int64_t rounded = std::llround(time_share(serial) * seconds_per_day);
  // A time that rounds up to 86400 seconds carries a day: 1.999999 becomes day 2 at midnight. The
  // cast truncates, so -1.75 is day -1 at 18:00.
  const std::int64_t day_number = static_cast<std::int64_t>(serial) + rounded / seconds_per_day;
  const std::int64_t seconds = rounded % seconds_per_day;
  return CalendarDateTime{day_number, date_of(day_number), {seconds / 3600, seconds / 60 % 60, seconds % 60}};
}

double serial_of(std::int64_t day_number, double share_of_day) {
  return static_cast<double>(day_number) + (day_number < 0 ? -share_of_day : share_of_day);
}

std::optional<double> calendar_to_serial(const CalendarDate& date, const TimeOfDay& time) {
  if (!date.is_valid() || !time.is_valid()) return std::nullopt;
  return serial_of(day_number_of(date), time.share_of_day());
}

double time_share(double serial) { return std::fabs(serial - std::trunc(serial)); }

double serial_to_linear(double serial) { return std::trunc(serial) + time_share(serial); }

double linear_to_serial(double linear) {
  const double day = std::floor(linear);
  // -0.75 has floor -1 and share 0.25, which gives -1.25, or 06:00 on day -1.
  return linear >= 0 ? linear : day - (linear - day);
}

std::u16string calendar_date_text(const CalendarDate& date, const RunLocale& locale) {
  const std::u16string year = whole_to_text(date.year, 4);
  const std::u16string month = whole_to_text(date.month, locale.zero_pad_month ? 2 : 1);
  const std::u16string day = whole_to_text(date.day, locale.zero_pad_day ? 2 : 1);
  const char16_t separator = locale.date_separator;
  if (locale.date_order == DateOrder::day_month_year) return day + separator + month + separator + year;
  if (locale.date_order == DateOrder::month_day_year) return month + separator + day + separator + year;
  return year + separator + month + separator + day;
}

std::u16string long_time_text(const TimeOfDay& time, const RunLocale& locale) {
  const std::u16string rest =
      locale.time_separator + whole_to_text(time.minute, 2) + locale.time_separator + whole_to_text(time.second, 2);
  if (locale.clock_24_hours) return whole_to_text(time.hour, 2) + rest;
  return whole_to_text(time.hour_on_dial()) + rest + (time.hour < 12 ? u" AM" : u" PM");
}

Fallible<std::u16string> date_serial_text(double serial, const RunLocale& locale) {
  const CalendarDateTime moment = TRY(serial_to_calendar(serial));
  // The raw serial decides here, not the rounded day: 0.999999 prints as a time alone, midnight,
  // though its day number has become 1.
  if (std::trunc(serial) == 0) return long_time_text(moment.time, locale);
  if (moment.time.seconds() == 0) return calendar_date_text(moment.date, locale);
  return calendar_date_text(moment.date, locale) + u' ' + long_time_text(moment.time, locale);
}

}  // namespace korvelin::vba
