// Date and time fields: what they show at a given moment, and bringing a deck's fields up to date.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvelin {

struct Deck;

// The host's wall-clock time, without a time zone.
struct LocalDateTime {
  unsigned year = 0;
  unsigned month = 1;
  unsigned day = 1;
  unsigned hour = 0;
  unsigned minute = 0;
  unsigned second = 0;
  bool operator==(const LocalDateTime&) const = default;
};

// Reads YYYY-MM-DDTHH:MM:SS.
std::optional<LocalDateTime> parse_local_datetime(std::string_view text);

// None for a field that is no date or time, and for a language other than en-US and en-GB.
std::optional<std::string> format_date_field(std::string_view field, const std::optional<std::string>& lang,
                                             const LocalDateTime& now);

// Visits the shapes, text elements and table cells of the slides. A slide without a stale field stays shared.
void refresh_date_fields(Deck& deck, const LocalDateTime& now);

}  // namespace korvelin
