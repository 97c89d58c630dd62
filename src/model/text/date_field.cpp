/*
 * Renders date and time fields from patterns in US or British English, and rewrites the runs of a
 * deck whose shown text has fallen behind. format_date_field picks a pattern by field name and
 * language, cuts it into runs of one repeated character and has symbol_text render each.
 * refresh_date_fields first looks through each element without editing it; only for a stale one
 * does refresh_text_fields replace the run texts and join them again into the whole text.
 */
#include "model/text/date_field.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>

#include "model/deck.h"
#include "support/ascii.h"
#include "support/names.h"
#include "support/number_text.h"
#include "support/result.h"
#include "support/text.h"

namespace korvelin {
namespace {

constexpr std::size_t pattern_count = 13;

struct DateLanguage {
  std::string_view tag;
  std::array<std::string_view, pattern_count> patterns;  // Of the fields datetime1 to datetime13.
  std::string_view before_noon;
  std::string_view after_noon;
};

// The first row also serves runs that state no language, so its place matters.
constexpr DateLanguage languages[] = {
    {"en-US",
     {"M/d/yy", "EEEE, MMMM d, yyyy", "d MMMM yyyy", "MMMM d, yyyy", "d-MMM-yy", "MMMM yy", "MMM-yy", "M/d/yy h:mm a",
      "M/d/yy h:mm:ss a", "HH:mm", "HH:mm:ss", "h:mm a", "h:mm:ss a"},
     "AM",
     "PM"},
    {"en-GB",
     {"dd/MM/yyyy", "EEEE, d MMMM yyyy", "d MMMM, yyyy", "d MMMM yyyy", "d-MMM-yy", "MMMM yy", "MMM-yy",
      "dd/MM/yyyy HH:mm", "dd/MM/yyyy HH:mm:ss", "HH:mm", "HH:mm:ss", "h:mm a", "h:mm:ss a"},
     "am",
     "pm"},
};

constexpr auto month_names = name_table("January", "February", "March", "April", "May", "June", "July", "August",
                                        "September", "October", "November", "December");
// Starts with Sunday because c_encoding counts weekdays from Sunday as 0.
constexpr auto weekday_names = name_table("Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday");

std::chrono::year_month_day calendar_date(const LocalDateTime& time) {
  return std::chrono::year(static_cast<int>(time.year)) / std::chrono::month(time.month) / std::chrono::day(time.day);
}

std::optional<std::size_t> pattern_index(std::string_view field) {
  const auto suffix = TRY_OPTIONAL(strip_prefix(field, "datetime"));
  // These two names share the pattern of datetime1.
  if (suffix.empty() || suffix == "FigureOut") return 0;
  const auto number = TRY_OPTIONAL(parse_integer<std::size_t>(suffix));
  // Refuses "datetime01" and "datetime14"; "datetime13" gives the last index, 12.
  if (suffix.starts_with('0') || number < 1 || number > pattern_count) return std::nullopt;
  return number - 1;
}

// `symbol` is a run of one character in a pattern; its length is the width of a number.
std::string symbol_text(std::string_view symbol, const DateLanguage& language, const LocalDateTime& now) {
  // Pads but never cuts: day 5 is "5" for "d" and "05" for "dd", and day 17 is "17" for both.
  const auto padded = [&](unsigned value) { return fmt::format("{:0{}}", value, symbol.size()); };
  // Needs a month from 1 to 12, which parse_local_datetime ensures for the times it returns.
  const auto month = month_names[now.month - 1];
  if (symbol == "MMMM") return std::string(month);
  if (symbol == "MMM") return std::string(month.substr(0, symbol.size()));
  // Must come before the switch, whose 'y' case would print the full year.
  if (symbol == "yy") return padded(now.year % 100);
  switch (symbol.front()) {
    case 'y':
      return padded(now.year);
    case 'M':
      return padded(now.month);
    case 'd':
      return padded(now.day);
    case 'E':
      return std::string(weekday_names[std::chrono::weekday(calendar_date(now)).c_encoding()]);
    case 'H':
      return padded(now.hour);
    case 'h':
      // Maps 0 to 12, 12 to 12 and 13 to 1.
      return padded((now.hour + 11) % 12 + 1);
    case 'm':
      return padded(now.minute);
    case 's':
      return padded(now.second);
    case 'a':
      return std::string(now.hour < 12 ? language.before_noon : language.after_noon);
    default:
      // Separators such as slashes, commas and spaces stand for themselves.
      return std::string(symbol);
  }
}

// None when there is nothing to replace: no field, a field or language that cannot be rendered, or
// text that is already current.
std::optional<std::string> newer_text(const TextRun& run, const LocalDateTime& now) {
  if (!run.field) return std::nullopt;
  auto text = format_date_field(*run.field, run.lang, now);
  return text == run.text ? std::nullopt : text;
}

std::string joined_runs(const RichText& text) {
  std::string joined;
  for (const auto& run : text.runs) joined += run.text;
  return joined;
}

// Runs that do not add up to their text do not describe it, and are left alone.
bool is_stale(const RichText& text, const LocalDateTime& now) {
  return std::ranges::any_of(text.runs, [&](const TextRun& run) { return newer_text(run, now).has_value(); }) &&
         joined_runs(text) == text.text;
}

void refresh_text_fields(RichText& text, const LocalDateTime& now) {
  if (!is_stale(text, now)) return;
  // Runs without newer text keep what they have.
  for (auto& run : text.runs) run.text = newer_text(run, now).value_or(run.text);
  text.text = joined_runs(text);
}

void for_each_text(auto& element, auto visit) {
  if (auto* text = element.template as<RichText>()) visit(*text);
  if (auto* table = element.template as<TableElement>()) {
    for (auto& row : table->rows) std::ranges::for_each(row.cells, visit);
  }
}

}  // namespace

std::optional<LocalDateTime> parse_local_datetime(std::string_view text) {
  // The last four numbers may have a plus sign in place of their first digit.
  constexpr std::string_view form = "0000-00-+0T+0:+0:+0";
  const auto fits = [](char c, char wanted) {
    return c == wanted || (is_ascii_digit(c) && (wanted == '0' || wanted == '+'));
  };
  if (!std::ranges::equal(text, form, fits)) return std::nullopt;
  // The dereference relies on the form check above, so number must not be called before it.
  const auto number = [&](std::size_t at, std::size_t size) { return *parse_integer<unsigned>(text.substr(at, size)); };
  const LocalDateTime time{number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2)};
  // The form alone would let 2023-02-30 or hour 24 through.
  if (!calendar_date(time).ok() || time.hour > 23 || time.minute > 59 || time.second > 59) return std::nullopt;
  return time;
}

std::optional<std::string> format_date_field(std::string_view field, const std::optional<std::string>& lang,
                                             const LocalDateTime& now) {
  const auto index = TRY_OPTIONAL(pattern_index(field));
  const auto* language = lang ? find_row(languages, &DateLanguage::tag, *lang) : &languages[0];
  if (!language) return std::nullopt;
  std::string text;
  // Each pass takes the longest run of the front character, so "M/d/yy" splits into M, /, d, / and
  // yy, giving "3/5/24" for 5 March 2024. At the last run the search finds nothing and substr
  // takes the rest.
  for (auto pattern = language->patterns[index]; !pattern.empty();) {
    const auto symbol = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
    text += symbol_text(symbol, *language, now);
    pattern.remove_prefix(symbol.size());
  }
  return text;
}

void refresh_date_fields(Deck& deck, const LocalDateTime& now) {
  for (auto& slide : deck.slides) {
    for (std::size_t index = 0; index < slide->elements.size(); ++index) {
      bool stale = false;
      for_each_text(*slide->elements[index], [&](const RichText& text) { stale = stale || is_stale(text, now); });
      // Calling edit before this check would stop unchanged slides from staying shared.
      if (!stale) continue;
      for_each_text(slide.edit().elements[index].edit(), [&](RichText& text) { refresh_text_fields(text, now); });
    }
  }
}

}  // namespace korvelin
