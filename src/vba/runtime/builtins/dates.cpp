// The date and time functions.
#include <cmath>
#include <optional>

#include "vba/runtime/builtins/call.h"
#include "vba/runtime/dates/date_text.h"
#include "vba/runtime/dates/intervals.h"

namespace korvelin::vba {
namespace {

// None for Null.
Fallible<std::optional<double>> serial_argument(const BuiltinCall& call, std::size_t index) {
  // An empty optional is a success, which lets each caller decide when to answer Null.
  if (call[index].is_null()) return std::nullopt;
  if (call[index].is_string()) return TRY(parse_date_text(call[index].as_string(), call.settings()));
  const double serial = TRY(call.number(index));
  // Only numbers and dates are tested here; text has its own path through parse_date_text.
  if (!is_supported_serial(serial)) return fail(ErrorNumber::type_mismatch);
  return serial;
}

Fallible<DateInterval> interval_argument(const BuiltinCall& call) {
  if (call[0].is_null()) return fail(ErrorNumber::invalid_use_of_null);
  if (call[0].is(VariantKind::error)) return fail(ErrorNumber::type_mismatch);
  // Only a string can name an interval. A number is not converted to text, so it raises 5 like an
  // unknown name.
  const auto interval = call[0].is_string() ? parse_interval(call[0].as_string()) : std::nullopt;
  if (!interval) return fail(ErrorNumber::invalid_call);
  return *interval;
}

// Reads the first day of the week at `first` and the first week of the year right after it, both 1
// when left out. Only the Integer range is checked here; first_weekday, for one, can still fail on
// the rule.
Fallible<WeekRule> week_rule_arguments(const BuiltinCall& call, std::size_t first) {
  const int first_day = TRY(call.integer_or(first, 1));
  const int first_week = TRY(call.integer_or(first + 1, 1));
  return WeekRule{first_day, first_week};
}

Fallible<Variant> part_of(DateInterval interval, WeekRule rule, std::optional<double> serial) {
  if (!serial) return Variant::null();
  const CalendarDateTime moment = TRY(serial_to_calendar(*serial));
  const std::int64_t part = TRY(date_part(interval, rule, moment));
  // Parts are computed in 64 bits, so the range is tested before the cast to Integer.
  if (!std::in_range<std::int16_t>(part)) return fail(ErrorNumber::overflow);
  return Variant::integer(static_cast<std::int16_t>(part));
}

template <DateInterval interval>
Fallible<Variant> field(const BuiltinCall& call) {
  // The default rule will do, as the fields listed with this body do not depend on weeks.
  return part_of(interval, {}, TRY(serial_argument(call, 0)));
}

// Unlike DatePart, it does not round the time up into the next day.
Fallible<Variant> weekday(const BuiltinCall& call) {
  // The rule is read before the date, so a first day that cannot be converted fails even when the
  // date is Null.
  const WeekRule rule = TRY(week_rule_arguments(call, 1));
  const auto serial = TRY(serial_argument(call, 0));
  // Dropping the time beforehand keeps 45000.999999 on day 45000.
  return serial ? part_of(DateInterval::weekday, rule, std::trunc(*serial)) : Variant::null();
}

Variant name_text(std::u16string_view name, bool abbreviated) {
  return Variant::string(abbreviated ? name.substr(0, abbreviated_name_length) : name);
}

Fallible<Variant> weekday_name(const BuiltinCall& call) {
  const int day = TRY(call.integer(0));
  const bool abbreviated = TRY(call.flag_or(1, false));
  const WeekRule rule = TRY(week_rule_arguments(call, 2));
  const int first_weekday = TRY(rule.first_weekday());
  // This has to precede the cast below, which needs an index that is not negative.
  if (day < 1 || day > std::ssize(day_names)) return fail(ErrorNumber::invalid_call);
  // Both numbers count from 1, hence the 2 taken off. With a week that starts on day 2, day 1
  // gives index 1, and day 7 gives 7, which wraps to 0.
  return name_text(day_names[static_cast<std::size_t>(first_weekday + day - 2) % day_names.size()], abbreviated);
}

Fallible<Variant> month_name(const BuiltinCall& call) {
  const int month = TRY(call.integer(0));
  const bool abbreviated = TRY(call.flag_or(1, false));
  if (month < 1 || month > std::ssize(month_names)) return fail(ErrorNumber::invalid_call);
  return name_text(month_names[static_cast<std::size_t>(month - 1)], abbreviated);
}

// Stricter than serial_argument: a plain number is a type mismatch, and Null is a failure rather
// than an empty result.
Fallible<double> date_or_text(const BuiltinCall& call) {
  if (call[0].is(VariantKind::date)) return call[0].as_real();
  if (call[0].is_string()) return parse_date_text(call[0].as_string(), call.settings());
  return fail(call[0].is_null() ? ErrorNumber::invalid_use_of_null : ErrorNumber::type_mismatch);
}

// Adding zero keeps a serial just below zero from leaving a negative zero.
Fallible<Variant> date_value(const BuiltinCall& call) {
  return Variant::date(std::trunc(TRY(date_or_text(call))) + 0.0);
}

Fallible<Variant> time_value(const BuiltinCall& call) {
  // The time is rounded to whole seconds: 0.5000001 of a day is 43200.00864 seconds, which becomes
  // 43200 and so 0.5.
  return Variant::date(std::round(time_share(TRY(date_or_text(call))) * seconds_per_day) / seconds_per_day);
}

// Months and days carry over, in either direction.
Fallible<Variant> date_serial(const BuiltinCall& call) {
  std::int64_t year = TRY(call.integer(0));
  const int month = TRY(call.integer(1));
  const int day = TRY(call.integer(2));
  // Short years are completed with 50 as the turning point: 49 becomes 2049 and 50 becomes 1950.
  // Negative years count back from 2000, so -1 becomes 1999.
  if (year < first_year) year += year < 50 ? 2000 : 1900;
  // Months are applied before days, and the days are then counted from the first of the resulting
  // month. Month 14 of 2024 is February 2025, and day 0 of March 2024 is 29 February.
  const CalendarDate first_of_month = months_later({year, 1, 1}, month - 1);
  const std::int64_t day_number = day_number_of(first_of_month) + day - 1;
  // The year is tested as well as the day, so a month that has left the supported years is refused
  // even if the day count would lead back into them.
  if (first_of_month.year < first_year || first_of_month.year > last_year || day_number < first_day ||
      day_number > last_day + 1) {
    return fail(ErrorNumber::invalid_call);
  }
  return Variant::date(static_cast<double>(day_number));
}

Fallible<Variant> time_serial(const BuiltinCall& call) {
  const int hour = TRY(call.integer(0));
  const int minute = TRY(call.integer(1));
  const int second = TRY(call.integer(2));
  // The parts are handed on without a range check, so minute 90 or second -1 reaches share_of_day
  // as written.
  return Variant::date(TimeOfDay{hour, minute, second}.share_of_day());
}

Fallible<Variant> add(const BuiltinCall& call) {
  const DateInterval interval = TRY(interval_argument(call));
  const double number = TRY(call.number(1));
  const auto serial = TRY(serial_argument(call, 2));
  // Null is answered only after the interval and the number have been accepted, so an unknown
  // interval fails even for a Null date.
  if (!serial) return Variant::null();
  return Variant::date(TRY(date_add(interval, number, *serial)));
}

Fallible<Variant> difference(const BuiltinCall& call) {
  const DateInterval interval = TRY(interval_argument(call));
  const WeekRule rule = TRY(week_rule_arguments(call, 3));
  const auto start = TRY(serial_argument(call, 1));
  const auto end = TRY(serial_argument(call, 2));
  // Both dates are read before this test, so a second date that cannot be read fails even if the
  // first is Null.
  if (!start || !end) return Variant::null();
  const CalendarDateTime from = TRY(serial_to_calendar(*start));
  const CalendarDateTime to = TRY(serial_to_calendar(*end));
  return Variant::long_integer(TRY(date_diff(interval, rule, from, to)));
}

Fallible<Variant> part(const BuiltinCall& call) {
  const DateInterval interval = TRY(interval_argument(call));
  const WeekRule rule = TRY(week_rule_arguments(call, 2));
  // Ends in the same part_of as Year and its kin, but with the caller's rule and without Weekday's
  // truncation.
  return part_of(interval, rule, TRY(serial_argument(call, 1)));
}

constexpr Builtin builtins[] = {
    {"year", one_argument, field<DateInterval::year>},
    {"month", one_argument, field<DateInterval::month>},
    {"day", one_argument, field<DateInterval::day>},
    {"hour", one_argument, field<DateInterval::hour>},
    {"minute", one_argument, field<DateInterval::minute>},
    {"second", one_argument, field<DateInterval::second>},
    {"weekday", {1, 2, "1..2"}, weekday},
    {"weekdayname", {1, 3, "1..3"}, weekday_name},
    {"monthname", {1, 2, "1..2"}, month_name},
    {"datevalue", one_argument, date_value},
    {"timevalue", one_argument, time_value},
    {"dateserial", three_arguments, date_serial},
    {"timeserial", three_arguments, time_serial},
    {"dateadd", three_arguments, add},
    {"datediff", {3, 5, "3..5"}, difference},
    {"datepart", {2, 4, "2..4"}, part},
};

}  // namespace

std::span<const Builtin> date_builtins() { return builtins; }

}  // namespace korvelin::vba
