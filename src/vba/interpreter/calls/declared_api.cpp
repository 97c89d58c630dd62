#include "vba/interpreter/calls/declared_api.h"

#include <cstdint>

#include "support/ascii.h"
#include "support/saturating.h"

namespace korvelin::vba {
namespace {

constexpr std::uint64_t ticks_per_second = 1000;

std::uint64_t advance_clock(Frame& frame, std::uint64_t milliseconds) {
  auto& clock = frame.interpreter.clock_milliseconds;
  return clock = saturating_add(clock, milliseconds);
}

Fallible<Variant> sleep(Frame& frame, const Variant& duration) {
  const auto milliseconds = TRY(duration.to_long(frame.locale()));
  if (milliseconds < 0) return fail(ErrorNumber::wrong_arguments);
  advance_clock(frame, static_cast<std::uint64_t>(milliseconds));
  return Variant();
}

// Programs receive the 64-bit count in a Currency, which then reads as whole ticks.
Fallible<Variant> query_performance(Frame& frame, const CallArguments& arguments, bool wants_counter) {
  const auto target = argument_place(frame, arguments, 0);
  if (!target || arguments.values.size() != 1) return fail(ErrorNumber::wrong_arguments);
  const auto ticks = saturating_cast<std::int64_t>(wants_counter ? advance_clock(frame, 1) : ticks_per_second);
  TRY(write_place(frame.interpreter, *target, Variant::currency(saturating_mul(ticks, currency_scale))));
  return Variant::boolean(true);
}

}  // namespace

Fallible<std::optional<Variant>> call_declared_api(Frame& frame, const DeclareDecl& declare,
                                                   const CallArguments& arguments) {
  const auto library = ascii_lowercase(declare.library);
  const auto entry = ascii_lowercase(declare.entry);
  const bool in_kernel = library == "kernel32" || library == "kernel32.dll";
  const bool reads_ticks = in_kernel ? entry == "gettickcount" : library == "winmm.dll" && entry == "timegettime";
  if (reads_ticks && arguments.values.empty()) {
    return Variant::long_integer(static_cast<std::int32_t>(advance_clock(frame, 1)));
  }
  if (!in_kernel) return std::nullopt;
  if (entry == "sleep" && arguments.values.size() == 1) return TRY(sleep(frame, arguments.values.front()));
  const bool wants_counter = entry == "queryperformancecounter";
  if (wants_counter || entry == "queryperformancefrequency")
    return TRY(query_performance(frame, arguments, wants_counter));
  return std::nullopt;
}

}  // namespace korvelin::vba
