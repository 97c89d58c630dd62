// All that the runtime library may know of the world outside the macro.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace korvelin::vba {

// A module's Option Compare.
enum class CompareMode : std::uint8_t { binary, text };

enum class DateOrder : std::uint8_t { day_month_year, month_day_year, year_month_day };

struct RunLocale {
  std::u16string currency_symbol = u"$";
  char16_t date_separator = u'/';
  char16_t decimal_separator = u'.';
  char16_t thousands_separator = u',';
  char16_t time_separator = u':';
  bool zero_pad_month = false;
  bool zero_pad_day = false;
  bool clock_24_hours = false;
  DateOrder date_order = DateOrder::month_day_year;
  std::uint8_t currency_positive_pattern = 0;
  std::uint8_t currency_negative_pattern = 0;
};

struct Environment {
  std::map<std::string, std::string> variables{};  // By upper-case name.
  // The table is the whole environment: other names read as empty, and entries can be read by position.
  bool complete = false;
};

// Whatever is absent here stops a macro that asks for it; the machine is never consulted in its place.
struct LibrarySettings {
  RunLocale locale{};
  std::optional<double> clock{};  // A date serial, the same for the whole run.
  std::optional<std::uint32_t> rnd_seed{};
  std::optional<Environment> environment{};
};

}  // namespace korvelin::vba
