// Date serials: days from 1899-12-30, where the fraction counts forward from midnight on either side of that day.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "vba/runtime/run_error.h"
#include "vba/runtime/settings.h"

namespace korvelin::vba {

inline constexpr std::int64_t first_day = -657'434;  // 0100-01-01
inline constexpr std::int64_t last_day = 2'958'465;  // 9999-12-31
inline constexpr int first_year = 100;
inline constexpr int last_year = 9999;
inline constexpr int seconds_per_day = 86'400;

inline constexpr std::array<std::u16string_view, 12> month_names = {
    u"January", u"February", u"March",     u"April",   u"May",      u"June",
    u"July",    u"August",   u"September", u"October", u"November", u"December"};
inline constexpr std::array<std::u16string_view, 7> day_names = {u"Sunday",   u"Monday", u"Tuesday", u"Wednesday",
                                                                 u"Thursday", u"Friday", u"Saturday"};
inline constexpr std::size_t abbreviated_name_length = 3;

struct CalendarDate {
  std::int64_t year = 1899;
  std::int64_t month = 12;
  std::int64_t day = 30;

  bool is_valid() const;
  bool operator==(const CalendarDate&) const = default;
};

struct TimeOfDay {
  std::int64_t hour = 0;
  std::int64_t minute = 0;
  std::int64_t second = 0;

  bool is_valid() const;
  std::int64_t seconds() const { return (hour * 60 + minute) * 60 + second; }
  double share_of_day() const { return static_cast<double>(seconds()) / seconds_per_day; }
  std::int64_t hour_on_dial() const { return hour % 12 == 0 ? 12 : hour % 12; }
  bool operator==(const TimeOfDay&) const = default;
};

// A serial rounded to whole seconds.
struct CalendarDateTime {
  std::int64_t day_number = 0;
  CalendarDate date{};
  TimeOfDay time{};
};

std::int64_t days_in_month(std::int64_t year, std::int64_t month);
// Of a valid date whose year fits 32 bits.
std::int64_t day_number_of(const CalendarDate& date);
// The month so many months on, with the day cut to that month's length.
CalendarDate months_later(const CalendarDate& date, std::int64_t months);
std::int64_t day_of_year(const CalendarDate& date);
std::int64_t quarter_of(const CalendarDate& date);

// Days since the week began, 0 to 6; `first_weekday` is 1 for Sunday to 7 for Saturday.
std::int64_t day_in_week(std::int64_t day_number, int first_weekday = 1);

enum class FirstWeek : std::uint8_t { january_1 = 1, four_days, full_week };
std::int64_t first_week_start(std::int64_t year, int first_weekday, FirstWeek rule);

// Error 6 when the serial is not finite or its year does not fit 32 bits.
Fallible<CalendarDateTime> serial_to_calendar(double serial);
double serial_of(std::int64_t day_number, double share_of_day);
// None unless both are valid.
std::optional<double> calendar_to_serial(const CalendarDate& date, const TimeOfDay& time);

// The time of day of a serial, as a share of the day.
double time_share(double serial);
// The linear form of a serial rises with time before the epoch as well.
double serial_to_linear(double serial);
double linear_to_serial(double linear);

std::u16string calendar_date_text(const CalendarDate& date, const RunLocale& locale);
std::u16string long_time_text(const TimeOfDay& time, const RunLocale& locale);
// The text of a Date value.
Fallible<std::u16string> date_serial_text(double serial, const RunLocale& locale);

}  // namespace korvelin::vba
