#include <gtest/gtest.h>

#include "vba/runtime/expressions.h"

namespace korvelin::vba {
namespace {

TEST(Dates, HaveText) {
  expect_values({
      {R"(CStr(CDate(45292.75)) & "|" & CDate(0) & "|" & CDate(1))", R"("1/1/2024 6:00:00 PM|12:00:00 AM|12/31/1899")"},
      {R"(CDate(-1.25) & "|" & CDate(10.999995) & "|" & CDate(-657434))",
       R"("12/29/1899 6:00:00 AM|1/10/1900|1/1/0100")"},
      {"CStr(CDate(1) + 1E300)", "error 6"},
  });
  expect_values(
      {
          {R"(CStr(CDate("7.3.24 6:05")))", R"("07.03.2024 06:05:00")"},
      },
      german_context());
}

TEST(Dates, StrictReading) {
  expect_values({
      {R"(CDate("13/3/2024") - CDate("2024-03-05"))", "Double 8"},
      {R"(Year(CDate("1/2/29")) & Year(CDate("1, 2, 30")))", R"("20291930")"},
      {R"(CDate("10:30PM"))", "#0.9375#"},
      {R"(CDate("12/29/1899 6:00"))", "#-1.25#"},
      {R"(IsDate("PM") Or IsDate("1/2") Or IsDate("1//2024") Or IsDate("1/2/2024/") Or IsDate("March 5, 2024"))",
       "False"},
      {R"(IsDate("2/29/1900") Or IsDate("24:00") Or IsDate("1/ /2/2024") Or IsDate(""))", "False"},
      {R"(CDate("10.75"))", "#10.75#"},
      {R"(CDate("10.30"))", "error 13"},
      {"CDate(3000000)", "error 6"},
  });
}

TEST(Dates, LenientReading) {
  expect_values({
      {R"(DateValue("March 5, 2024") = DateValue("2024, Mar. 5") And DateValue("5 march 24") = #3/5/2024#)", "True"},
      {R"(DateValue("March 2024") & " " & DateValue("13/03/49") & " " & DateValue("3/13/50"))",
       R"("3/1/2024 3/13/2049 3/13/1950")"},
      {R"(TimeValue("10:30p") & " " & TimeValue("10.30") & " " & TimeValue("3 PM"))",
       R"("10:30:00 PM 10:30:00 AM 3:00:00 PM")"},
      {R"(TimeValue("13:00 PM"))", "error 13"},
      {R"(DateValue("Sept 5 2024"))", "error 13"},
      {R"(DateValue("1/1/99999999999"))", "error 13"},
      {R"(Year("1/1/40000"))", "error 6"},
      {R"(DateValue("12/29/1899 6:00"))", "#-1#"},
      {R"(Day("5/3"))", "environment-source-pending: Date (a text date with no year takes the current year)"},
  });
  const Context in_2024{.settings = {.clock = 45292.75, .rnd_seed = 327680}};
  expect_values(
      {
          {R"(DateValue("Mar 5"))", "#45356#"},
      },
      in_2024);
}

TEST(Dates, PartsAndArithmetic) {
  expect_values({
      {R"(Day(0.999995) & " " & Second(0.999995) & " " & Weekday(45292) & Weekday(45292, 2))", R"("31 0 21")"},
      {"Day(2958466)", "error 13"},
      {"Weekday(Null, 9)", "Null"},
      {"WeekdayName(1, True, 2) & MonthName(2.5)", R"("MonFebruary")"},
      {R"(DateSerial(24, 2, 30) & " " & DateSerial(99, 13, 0) & " " & TimeSerial(25, 0, 0))",
       R"("3/1/2024 12/31/1999 12/31/1899 1:00:00 AM")"},
      {"DateSerial(150, -1200, 1)", "error 5"},
      {R"(DateAdd("M", 1, #1/31/2024#) & " " & DateAdd("q", -1, #5/31/2024#))", R"("2/29/2024 2/29/2024")"},
      {R"(DateAdd("h", -12, 0.25))", "#-1.75#"},
      {R"(Int(DateAdd("m", 1, 45292.999999)))", "#45323#"},
      {R"(DateAdd("d", 1, 2958465))", "error 5"},
      {R"(DateAdd("d", 1E16, 1))", "error 6"},
      {R"(DateAdd("mm", 1, 1))", "error 5"},
      {R"(DateDiff("yyyy", #12/31/2023#, #1/1/2024#) & DateDiff("w", 14, 1) & DateDiff("n", -1.25, -1.5))",
       R"("1-1360")"},
      {R"(DateDiff("ww", #1/7/2024#, #1/8/2024#) & DateDiff("ww", #1/7/2024#, #1/8/2024#, 2) & DateDiff("ww", -8, 8))",
       R"("013")"},
      {R"(DateDiff("s", 1, 1.9999999) & " " & DatePart("y", 45291.9999999))", R"("86400 1")"},
      {R"(DateDiff("s", 0, 30000))", "error 6"},
      {R"(DatePart("ww", #1/1/2021#, 2, 2) & " " & DatePart("ww", #12/30/2024#, 2, 2))", R"("53 1")"},
      {R"(DateDiff("d", 1, 2, 1, 1, 1))", "argument-count: datediff expects 3..5, got 6"},
      {R"(CDate(45321.999996) & " " & DateAdd("m", 1, CDate(45321.999996)) & " " & DateAdd("m", 1, 45321.75))",
       R"("1/31/2024 2/29/2024 2/29/2024 6:00:00 PM")"},
  });
}

TEST(Dates, ClockAndRndComeFromTheSettings) {
  const Context in_2024{.settings = {.clock = 45292.75, .rnd_seed = 327680}};
  expect_values(
      {
          {R"(Date & " " & Time & " " & Timer)", R"("1/1/2024 6:00:00 PM 64800")"},
          {R"(Date$ & " " & Time$)", R"("01-01-2024 18:00:00")"},
          {R"(Left(Rnd, 7) & " " & Left(Rnd, 7) & " " & Left(Rnd(0), 7) & " " & Left(Rnd(-1), 7))",
           R"("0.70554 0.53342 0.53342 0.22400")"},
          {"Randomize(1)", "pending randomize-mixing-function-is-not-measured"},
      },
      in_2024);
}

}  // namespace
}  // namespace korvelin::vba
