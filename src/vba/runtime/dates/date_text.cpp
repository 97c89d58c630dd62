/*
 * Reads a text as a date serial in two ways that share their first and last steps. sort_words cuts
 * the text into date words, at most one time word and an AM or PM marker; the lenient or the
 * strict functions then arrange the date words and read the time; calendar_to_serial checks the
 * ranges. An absent date becomes 1899-12-30 and an absent time midnight. The words are views into
 * the caller's text, which has to outlive them.
 */
#include "vba/runtime/dates/date_text.h"

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "support/number_text.h"
#include "support/utf.h"
#include "vba/runtime/characters.h"
#include "vba/runtime/dates/calendar.h"

namespace korvelin::vba {
namespace {

using View = std::u16string_view;

// Far beyond any date; it keeps a huge text from being cut into as many pieces.
constexpr std::size_t max_date_text = 4096;

// The letter of AM or PM.
enum class Half : char16_t { none = 0, am = u'A', pm = u'P' };

// The words of a text, sorted by what they are.
struct DateWords {
  std::vector<View> date;
  std::optional<View> time;
  Half half = Half::none;
};

Half half_of_letter(char16_t letter) {
  const auto half = static_cast<Half>(to_ascii_upper(letter));
  return half == Half::am || half == Half::pm ? half : Half::none;
}

// None when two words are times. `is_time_before_marker` judges what precedes an attached AM or PM.
std::optional<DateWords> sort_words(View text, auto is_separator, auto is_time, auto is_time_before_marker) {
  text = trim_white_space(text);
  if (text.size() > max_date_text) return std::nullopt;
  DateWords words;
  for (View word : split_if(text, is_separator)) {
    const bool ends_in_m = word.size() >= 2 && to_ascii_upper(word.back()) == u'M';
    const Half half = ends_in_m ? half_of_letter(word[word.size() - 2]) : Half::none;
    // A word that is just the marker always counts; an attached one counts only if the rest passes
    // the caller's test. "3:15PM" leaves the time "3:15" in both readings, but "5PM" stays a date
    // word in the lenient one.
    const bool marked =
        half != Half::none && (word.size() == 2 || is_time_before_marker(word.substr(0, word.size() - 2)));
    if (marked) {
      words.half = half;
      word.remove_suffix(2);
    }
    if (word.empty()) continue;
    if (!marked && !is_time(word)) {
      words.date.push_back(word);
    } else if (std::exchange(words.time, word)) {
      // The exchange hands back the earlier time, so this is reached only on a second time word.
      return std::nullopt;
    }
  }
  return words;
}

std::vector<View> split_at(View text, char16_t separator) {
  return split_if(text, [&](char16_t unit) { return unit == separator; });
}

template <typename Whole>
std::optional<Whole> whole_of(View text) {
  return parse_integer<Whole>(to_utf8(text));
}

template <typename Whole>
std::optional<TimeOfDay> read_time_fields(View text, char16_t separator) {
  std::vector<std::int64_t> fields;
  for (const View piece : split_at(text, separator)) {
    fields.push_back(TRY_OPTIONAL(whole_of<Whole>(trim_white_space(piece))));
  }
  if (fields.size() < 2 || fields.size() > 3) return std::nullopt;
  // Supplies the seconds when two fields were written: "9:30" becomes 9, 30, 0. After three fields
  // it goes unused. Ranges are left to calendar_to_serial.
  fields.push_back(0);
  return TimeOfDay{fields[0], fields[1], fields[2]};
}

TimeOfDay in_half(TimeOfDay time, Half half) {
  // 12 PM stays 12 and 12 AM becomes 0. An hour of 13 or more passes unchanged under either
  // marker.
  if (half == Half::pm && time.hour < 12) time.hour += 12;
  if (half == Half::am && time.hour == 12) time.hour = 0;
  return time;
}

std::int64_t with_century(std::int64_t year, std::int64_t pivot) {
  // Only 0 to 99 are abbreviated years. With the lenient pivot of 50, 49 becomes 2049 and 50
  // becomes 1950; with the strict pivot of 30 the change falls between 29 and 30.
  return year < 0 || year > 99 ? year : year + (year < pivot ? 2000 : 1900);
}

namespace lenient {

constexpr std::int64_t century_pivot = 50;

bool is_time_word(View word) {
  // A point makes a time only between two runs of digits, so "9.30" is one while "Jan." stays with
  // the date words.
  const std::size_t point = word.find(u'.');
  return word.contains(u':') ||
         (point != View::npos && is_digits(word.substr(0, point)) && is_digits(word.substr(point + 1)));
}

std::optional<std::int64_t> month_named(View part) {
  part = trim_end_if(part, [](char16_t unit) { return unit == u'.'; });
  for (std::size_t i = 0; i < month_names.size(); ++i) {
    if (is_word(part, month_names[i]) || is_word(part, month_names[i].substr(0, abbreviated_name_length))) return i + 1;
  }
  return std::nullopt;
}

struct WrittenDate {
  std::optional<std::int64_t> year;
  std::int64_t month;
  std::int64_t day;
};

std::optional<WrittenDate> arrange_around(std::int64_t month, std::span<const std::int64_t> numbers) {
  if (numbers.size() == 1) {
    // A lone number beside a month name is a year if above 99 and a day otherwise: "March 2020"
    // gives the 1st of that month, "March 15" the 15th of a year still to be supplied.
    return numbers[0] > 99 ? WrittenDate{numbers[0], month, 1} : WrittenDate{std::nullopt, month, numbers[0]};
  }
  if (numbers.size() != 2) return std::nullopt;
  // The first number is the year only when it is too large for a day, as in "2020 March 5" against
  // "5 March 2020".
  return numbers[0] > 31 ? WrittenDate{numbers[0], month, numbers[1]} : WrittenDate{numbers[1], month, numbers[0]};
}

// A number too large for a month settles the order; only then does the locale.
std::optional<WrittenDate> arrange(std::span<const std::int64_t> numbers, DateOrder order) {
  if (numbers.size() < 2 || numbers.size() > 3) return std::nullopt;
  const auto year = numbers.size() == 3 ? std::optional(numbers[2]) : std::nullopt;
  if (year && numbers[0] > 99) return WrittenDate{numbers[0], numbers[1], numbers[2]};
  // 3/15 has month 3 and 15/3 has day 15 in any locale. When both numbers could be months, 3/4 is
  // 3 April except under month_day_year.
  const bool month_first = numbers[0] <= 12 && (numbers[1] > 12 || order == DateOrder::month_day_year);
  return month_first ? WrittenDate{year, numbers[0], numbers[1]} : WrittenDate{year, numbers[1], numbers[0]};
}

std::optional<WrittenDate> read_date(std::span<const View> words, DateOrder order) {
  std::optional<std::int64_t> month;
  std::vector<std::int64_t> numbers;
  for (const View word : words) {
    // "5-Mar-2020" splits at its hyphens, but a word that has a slash is cut at the slashes only.
    for (const View part : split_at(word, word.contains(u'/') ? u'/' : u'-')) {
      const auto named = month_named(part);
      if (!named) numbers.push_back(TRY_OPTIONAL(whole_of<std::int64_t>(part)));
      if (named && std::exchange(month, named)) return std::nullopt;
    }
  }
  return month ? arrange_around(*month, numbers) : arrange(numbers, order);
}

Fallible<CalendarDate> complete_date(std::span<const View> words, const LibrarySettings& settings) {
  const auto written = read_date(words, settings.locale.date_order);
  if (!written) return fail(ErrorNumber::type_mismatch);
  // Tested after the shape, so an unreadable text is a type mismatch with or without a clock. A
  // written year never needs the clock.
  if (!written->year && !settings.clock) {
    return fail(RunFailure{RuntimeErrorKind::environment_source_pending,
                           "Date (a text date with no year takes the current year)"});
  }
  const std::int64_t year =
      written->year ? with_century(*written->year, century_pivot) : TRY(serial_to_calendar(*settings.clock)).date.year;
  const CalendarDate date{year, written->month, written->day};
  // day_number_of needs a year that fits 32 bits, and a written one may be larger.
  if (!std::in_range<std::int32_t>(year) || !date.is_valid()) return fail(ErrorNumber::type_mismatch);
  return date;
}

std::optional<TimeOfDay> read_time(View text, Half half) {
  if (half == Half::none) {
    // Needs a text that is not empty, which parse_date_text sees to. A single attached letter
    // works as well: "9:30p" is 21:30.
    half = half_of_letter(text.back());
    if (half != Half::none) text.remove_suffix(1);
  }
  const TimeOfDay time = TRY_OPTIONAL(read_time_fields<std::int64_t>(text, text.contains(u':') ? u':' : u'.'));
  // With a marker the hour must be one of the dial, so "13:00 PM" fails here, while the strict
  // reading lets it through as 13:00.
  if (half != Half::none && (time.hour < 1 || time.hour > 12)) return std::nullopt;
  return in_half(time, half);
}

}  // namespace lenient

namespace strict {

constexpr std::int64_t century_pivot = 30;

// Every separator must stand between two parts; the end of a word separates too.
std::optional<std::vector<View>> date_parts(std::span<const View> words, DateNotation notation) {
  const auto is_separator = [&](char16_t unit) {
    return unit == notation.separator || unit == u'-' || (notation.commas_and_blanks && unit == u',');
  };
  std::vector<View> parts;
  bool after_part = false;
  for (const View word : words) {
    bool after_separator = false;
    for (const View part : split_if(word, is_separator)) {
      // Each separator uses up the part before it, so "3//4" fails at the second slash and a
      // leading separator at once; a trailing one leaves after_part false for the final test. The
      // first piece of a word follows no separator and skips the test, which lets "3, 4, 2020"
      // pass.
      if (std::exchange(after_separator, true) && !std::exchange(after_part, false)) return std::nullopt;
      if (part.empty()) continue;
      parts.push_back(part);
      after_part = true;
    }
  }
  return after_part && parts.size() == 3 ? std::optional(parts) : std::nullopt;
}

std::optional<CalendarDate> calendar_from_parts(View year, View month, View day) {
  const auto written_year = whole_of<std::int32_t>(year);
  const auto month_number = whole_of<std::uint32_t>(month);
  const auto day_number = whole_of<std::uint32_t>(day);
  if (!written_year || !month_number || !day_number) return std::nullopt;
  // The written length decides, not the value: "99" is 1999, while "0099" stays the year 99.
  const CalendarDate date{year.size() < 3 ? with_century(*written_year, century_pivot) : *written_year, *month_number,
                          *day_number};
  return date.is_valid() ? std::optional(date) : std::nullopt;
}

std::optional<CalendarDate> read_date(std::span<const View> words, DateNotation notation) {
  if (words.size() > 1 && !notation.commas_and_blanks) return std::nullopt;
  auto parts = TRY_OPTIONAL(date_parts(words, notation));
  if (parts[0].size() == 4 || notation.order == DateOrder::year_month_day) {
    return calendar_from_parts(parts[0], parts[1], parts[2]);
  }
  // From here parts[0] is tried as the month and parts[1] as the day. If that gives no valid date
  // the two change places: "15/3/2020" in month_day_year order ends as 15 March.
  if (notation.order == DateOrder::day_month_year) std::swap(parts[0], parts[1]);
  const auto date = calendar_from_parts(parts[2], parts[0], parts[1]);
  return date ? date : calendar_from_parts(parts[2], parts[1], parts[0]);
}

}  // namespace strict
}  // namespace

Fallible<double> parse_date_text(std::u16string_view text, const LibrarySettings& settings) {
  const auto is_separator = [](char16_t unit) { return unit == u' ' || unit == u'\t' || unit == u','; };
  auto words = sort_words(text, is_separator, lenient::is_time_word, lenient::is_time_word);
  if (!words || (words->date.empty() && !words->time)) return fail(ErrorNumber::type_mismatch);

  std::u16string time_text(words->time.value_or(u""));
  // An hour with a marker and nothing else, such as "5 PM", is rebuilt as "5:0" so that read_time
  // gets the two fields it needs.
  if (!words->time && words->half != Half::none && words->date.size() == 1 && is_digits(words->date[0])) {
    time_text.append(words->date[0]).append(u":0");
    words->date.clear();
  }
  const CalendarDate date = words->date.empty() ? CalendarDate{} : TRY(lenient::complete_date(words->date, settings));
  const auto time = time_text.empty() ? TimeOfDay{} : lenient::read_time(time_text, words->half);
  const auto serial = time ? calendar_to_serial(date, *time) : std::nullopt;
  if (!serial) return fail(ErrorNumber::type_mismatch);
  return *serial;
}

std::optional<double> date_text_to_serial(std::u16string_view text, DateNotation notation) {
  const auto has_colon = [](View word) { return word.contains(u':'); };
  const DateWords words = TRY_OPTIONAL(sort_words(text, is_white_space, has_colon, [](View) { return true; }));
  // A marker needs a time here, and a text with neither date nor time is refused.
  if (!words.time && (words.half != Half::none || words.date.empty())) return std::nullopt;
  const auto date = words.date.empty() ? CalendarDate{} : strict::read_date(words.date, notation);
  const auto time = words.time ? read_time_fields<std::uint32_t>(*words.time, u':') : TimeOfDay{};
  return date && time ? calendar_to_serial(*date, in_half(*time, words.half)) : std::nullopt;
}

}  // namespace korvelin::vba
