/*
 * Checks the text of date fields by kind and language, the reading of the host's time, and the
 * refresh that writes new dates into a deck. One fixed moment serves for all three, and the
 * refresh is followed down to a run inside a table cell.
 */
#include "model/text/date_field.h"

#include <gtest/gtest.h>

#include "model/deck.h"
#include "model/element/table_grid.h"

namespace korvelin {
namespace {

// Month, day, minute and second have one digit and the hour is past noon, so missing padding or a
// wrong clock shows in the text.
constexpr LocalDateTime tuesday{2024, 3, 5, 14, 7, 9};

TEST(DateField, ShowsThePatternOfItsKindAndLanguage) {
  const std::array<std::string, 3> cases[] = {
      {"datetime", "3/5/24", "05/03/2024"},
      {"datetimeFigureOut", "3/5/24", "05/03/2024"},
      {"datetime2", "Tuesday, March 5, 2024", "Tuesday, 5 March 2024"},
      {"datetime5", "5-Mar-24", "5-Mar-24"},
      {"datetime9", "3/5/24 2:07:09 PM", "05/03/2024 14:07:09"},
      {"datetime13", "2:07:09 PM", "2:07:09 pm"},
  };
  // An empty language gives the American form.
  for (const auto& [field, american, british] : cases) {
    EXPECT_EQ(format_date_field(field, {}, tuesday), american);
    EXPECT_EQ(format_date_field(field, "en-GB", tuesday), british);
  }
  // On the 12-hour clock both hour 0 and hour 12 are shown as 12, with AM and PM telling them
  // apart.
  EXPECT_EQ(format_date_field("datetime12", {}, {2024, 3, 5, 0, 30, 0}), "12:30 AM");
  EXPECT_EQ(format_date_field("datetime12", {}, {2024, 3, 5, 12, 0, 0}), "12:00 PM");
  // The numbers run from 1 to 13 and are matched as written, so a leading zero makes the field
  // unknown.
  for (const auto* field : {"slidenum", "datetime0", "datetime01", "datetime14"}) {
    EXPECT_FALSE(format_date_field(field, {}, tuesday)) << field;
  }
  EXPECT_FALSE(format_date_field("datetime1", "fr-FR", tuesday));
}

TEST(DateField, TheHostsTimeMustBeARealMoment) {
  EXPECT_EQ(parse_local_datetime("2024-03-+5T14:07:09"), tuesday);
  EXPECT_TRUE(parse_local_datetime("2024-02-29T23:59:59"));
  // The rows miss on one point each: a leap day in a common year, a space for the T, hour 24, a
  // month of one digit, a signed month, month 0 and a trailing zone.
  for (const auto* text : {"2023-02-29T00:00:00", "2024-03-05 14:07:09", "2024-03-05T24:00:00", "2024-3-05T14:07:09",
                           "2024-+3-05T14:07:09", "2024-00-05T14:07:09", "2024-03-05T14:07:09Z"}) {
    EXPECT_FALSE(parse_local_datetime(text)) << text;
  }
}

TEST(DateField, ARefreshReachesTableCellsAndCopiesOnlyWhatChanges) {
  auto table = new_grid(1000, 1, 1);
  auto& cell = table.rows[0].cells[0];
  cell.text = "On 1/1/01";
  // The cell's text is its runs joined together, so the refresh has to renew both the run and the
  // text.
  cell.runs = {TextRun{{}, "On "}, TextRun{{}, "1/1/01"}};
  cell.runs[1].field = "datetime1";
  Deck deck;
  deck.slides.resize(2);
  deck.slides[1].edit().elements.emplace_back().edit().content = table;

  // The copy shares its slides with `deck`, which lets the last check see whether slide 0, without
  // any date, was left alone.
  const Deck before = deck;
  refresh_date_fields(deck, tuesday);
  EXPECT_EQ(deck.slides[1]->elements[0]->as<TableElement>()->rows[0].cells[0].text, "On 3/5/24");
  EXPECT_TRUE(same(deck.slides[0], before.slides[0]));
}

}  // namespace
}  // namespace korvelin
