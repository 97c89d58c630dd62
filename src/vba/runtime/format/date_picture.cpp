// Lays a date out through the first section of a date picture.
#include <algorithm>

#include "support/names.h"
#include "support/utf.h"
#include "vba/runtime/format/picture.h"
#include "vba/runtime/values/text_forms.h"

namespace korvelin::vba {
namespace {

using enum PictureTokenKind;

// Whether the first of these tokens that is no literal is a field of the letter.
bool leads_to_field(auto first, auto last, char32_t letter) {
  // Literals are passed over, but any other token stops the search, so only the nearest one
  // counts.
  const auto token = std::find_if(first, last, [](const PictureToken& other) { return other.kind != literal; });
  return token != last && token->kind == date_field && token->character == letter;
}

// An "m" means the minute after an hour or before a second.
bool is_minute(PictureSection section, PictureSection::iterator token) {
  // The reversed iterator starts at the token just before this one and the forward search just
  // after it, so the "m" itself is never examined.
  return leads_to_field(std::make_reverse_iterator(token), section.rend(), U'h') ||
         leads_to_field(token + 1, section.end(), U's');
}

// One or two letters stand for a number, three for a short name and four for the whole name.
std::u16string number_or_name(std::int64_t number, std::u16string_view name, std::uint32_t letters) {
  if (letters <= 2) return whole_to_text(number, static_cast<int>(letters));
  return std::u16string(letters == 3 ? name.substr(0, abbreviated_name_length) : name);
}

// The values of one moment, from which field answers each date token. It refers to the locale and
// must not outlive it. general_text is made beforehand because making it can fail, which these
// methods have no way to report.
struct DateFields {
  const RunLocale& locale;
  WeekNumbering weeks;
  CalendarDateTime moment;
  std::int64_t day_number;  // Not rounded up with the time: weekdays and weeks go by this one.
  bool twelve_hours;
  std::u16string general_text;

  std::u16string_view day_name() const { return day_names[static_cast<std::size_t>(day_in_week(day_number))]; }
  std::u16string_view month_name() const { return month_names[static_cast<std::size_t>(moment.date.month - 1)]; }

  // The last days of December stay in their year, unlike those of DatePart.
  std::int64_t week() const {
    std::int64_t start = first_week_start(moment.date.year, weeks.first_weekday, weeks.first_week);
    // With Monday weeks and the four-day rule, the weeks of 2021 begin on 4 January, so 2021-01-01
    // counts from 2019-12-30 instead: 368 days on, in week 53.
    if (day_number < start) start = first_week_start(moment.date.year - 1, weeks.first_weekday, weeks.first_week);
    return (day_number - start) / 7 + 1;
  }

  std::u16string day(std::uint32_t letters) const {
    constexpr std::uint32_t short_date = 5;
    if (letters < short_date) return number_or_name(moment.date.day, day_name(), letters);
    // Five letters give the locale's short date, six or more a long one in a fixed order, such as
    // "Monday, January 1, 1900".
    if (letters == short_date) return calendar_date_text(moment.date, locale);
    return std::u16string(day_name()) + u", " + std::u16string(month_name()) + u' ' + whole_to_text(moment.date.day) +
           u", " + whole_to_text(moment.date.year, 4);
  }

  std::u16string year(std::uint32_t letters) const {
    if (letters == 1) return whole_to_text(day_of_year(moment.date));
    // Serials reach back before year 0, and the added 100 keeps two digits positive there: -5
    // becomes 95.
    return letters == 2 ? whole_to_text((moment.date.year % 100 + 100) % 100, 2) : whole_to_text(moment.date.year, 4);
  }

  std::u16string field(char32_t letter, std::uint32_t letters) const {
    const int width = letters == 1 ? 1 : 2;
    switch (letter) {
      case U'd':
        return day(letters);
      case U'h':
        return whole_to_text(twelve_hours ? moment.time.hour_on_dial() : moment.time.hour, width);
      case U'm':
        // format_date_picture has already turned an "m" for minutes into "n", so this is the
        // month.
        return number_or_name(moment.date.month, month_name(), letters);
      case U'n':
        return whole_to_text(moment.time.minute, width);
      case U'q':
        return whole_to_text(quarter_of(moment.date));
      case U's':
        return whole_to_text(moment.time.second, width);
      case U't':
        return long_time_text(moment.time, locale);
      case U'w':
        return whole_to_text(letters == 1 ? day_in_week(day_number, weeks.first_weekday) + 1 : week());
      case U'y':
        return year(letters);
      default:
        return general_text;
    }
  }

  std::u16string_view half_of_day(const PictureToken& token) const {
    const std::u16string_view forms = token.character == U'A' ? u"AMPM" : u"ampm";
    // Takes letters from the first or second half of the four: at 15:00 a count of 1 gives the P
    // and 2 the whole PM. A larger count would run past its half.
    return forms.substr(moment.time.hour < 12 ? 0 : 2, token.count);
  }
};

}  // namespace

Fallible<std::u16string> format_date_picture(PictureSection section, const RunLocale& locale, WeekNumbering weeks,
                                             double serial) {
  const CalendarDateTime moment = TRY(serial_to_calendar(serial));
  const std::u16string general_text = TRY(date_serial_text(serial, locale));
  // Settled for the whole section in advance, since an hour may come before the marker that
  // changes it from 15 to 3.
  const bool twelve_hours = find_row(section, &PictureToken::kind, am_pm) != nullptr;
  // The cast truncates without rounding: 1.999999 keeps day number 1 while moment has moved on to
  // day 2.
  const DateFields fields{locale, weeks, moment, static_cast<std::int64_t>(serial), twelve_hours, general_text};

  std::u16string text;
  for (auto token = section.begin(); token != section.end(); ++token) {
    if (token->kind == date_field) {
      text +=
          fields.field(token->character == U'm' && is_minute(section, token) ? U'n' : token->character, token->count);
    } else if (token->kind == am_pm) {
      text += fields.half_of_day(*token);
    } else if (token->kind == literal || token->kind == scaling_comma || token->kind == percent) {
      // Commas and percent signs scale nothing in a date and print as themselves; tokens of the
      // remaining kinds add no text.
      append_utf16(text, token->character);
    }
  }
  return text;
}

}  // namespace korvelin::vba
