/*
 * Answers the clock, random number and environment functions from LibrarySettings, so equal
 * settings and equal calls give equal results. A caller resolves the name with find_clock_function
 * and hands the result to clock_builtin, which fails if the settings lack the clock or the seed
 * that the function needs. The generator lives in the caller's RndState and must be the same
 * object throughout a run for the sequence to continue.
 */
#include "vba/runtime/builtins/clock.h"

#include <fmt/format.h>

#include <bit>
#include <cmath>
#include <iterator>

#include "support/ascii.h"
#include "support/hash.h"
#include "support/names.h"
#include "vba/runtime/builtins/call.h"
#include "vba/runtime/dates/calendar.h"

namespace korvelin::vba {
namespace {

// The order must match ClockFunction, because find_clock_function casts the index of a name to
// that type.
constexpr auto function_names = name_table("now", "date", "time", "timer", "rnd", "randomize");

// The linear congruential generator of Rnd.
constexpr int state_bits = 24;
constexpr std::uint32_t state_count = std::uint32_t{1} << state_bits;
constexpr std::uint32_t multiplier = 16'598'013;
constexpr std::uint32_t increment = 12'820'163;

// The whole part of the serial is the day and the fraction is the time: for 45000.75, Date gives
// 45000, Time 0.75 and Timer 64800.
Variant read_clock(ClockFunction function, double now) {
  const double day = std::floor(now);
  if (function == ClockFunction::timer) return Variant::single(static_cast<float>((now - day) * seconds_per_day));
  return Variant::date(function == ClockFunction::now ? now : function == ClockFunction::date ? day : now - day);
}

// Date$ and Time$ give the fixed forms mm-dd-yyyy and hh:mm:ss, whatever the locale.
Fallible<Variant> clock_text(ClockFunction function, double now) {
  const auto [day_number, date, time] = TRY(serial_to_calendar(now));
  if (function == ClockFunction::date) {
    return Variant::string(fmt::format("{:02}-{:02}-{:04}", date.month, date.day, date.year));
  }
  return Variant::string(fmt::format("{:02}:{:02}:{:02}", time.hour, time.minute, time.second));
}

// A negative argument restarts the sequence from its own bits, and zero repeats the last number.
Fallible<Variant> rnd(const BuiltinCall& call, std::uint32_t& state) {
  const float argument = call.has(0) ? static_cast<float>(TRY(call.number(0))) : 1;
  if (argument < 0) {
    const auto bits = std::bit_cast<std::uint32_t>(argument);
    // The top eight bits are folded onto the lowest eight: -1 has the bits 0xBF800000, which
    // become 0xBF8000BF. The state may exceed 24 bits here, and the step below reduces it.
    state = bits ^ (bits >> state_bits);
  }
  // The 32-bit product may wrap without harm, since state_count is a power of two and divides
  // 2^32.
  if (argument != 0) state = (state * multiplier + increment) % state_count;
  // A 24-bit state fits a float exactly, so the result is at least 0 and stays below 1.
  return Variant::single(static_cast<float>(state) / state_count);
}

}  // namespace

std::optional<ClockFunction> find_clock_function(std::string_view lower_name) {
  // Only these two names have a `$` form here; "now$" is not found.
  if (lower_name == "date$" || lower_name == "time$") lower_name.remove_suffix(1);
  return static_cast<ClockFunction>(TRY_OPTIONAL(index_of(function_names, lower_name)));
}

Fallible<Variant> clock_builtin(ClockFunction function, std::string_view spelling, Arguments arguments,
                                const LibrarySettings& settings, RndState& state) {
  const bool is_random = function == ClockFunction::rnd || function == ClockFunction::randomize;
  if (is_random ? !settings.rnd_seed : !settings.clock) {
    return fail(RunFailure{RuntimeErrorKind::environment_source_pending, std::string(spelling)});
  }
  if (!is_random) {
    return spelling.ends_with('$') ? clock_text(function, *settings.clock) : read_clock(function, *settings.clock);
  }

  // The seed is applied once per RndState; later calls carry on from the generator.
  if (!state.generator) state.generator = *settings.rnd_seed % state_count;
  const BuiltinCall call(spelling, arguments, settings, CompareMode::binary);
  if (function == ClockFunction::rnd) return rnd(call, *state.generator);
  return fail(feature_pending(call.has(0) ? "randomize-mixing-function-is-not-measured"
                                          : "randomize-without-an-argument-reads-the-system-timer"));
}

std::optional<std::string> environ_lookup(const LibrarySettings& settings, std::string_view name) {
  if (!settings.environment) return std::nullopt;
  // The name is looked up in upper case, so the keys of `variables` must be upper case to be
  // found. An absent name gives an empty text only if the settings are complete; otherwise the
  // answer is unknown.
  if (const std::string* value = find_value(settings.environment->variables, ascii_uppercase(name))) return *value;
  return settings.environment->complete ? std::optional<std::string>("") : std::nullopt;
}

std::optional<std::string> environ_entry(const LibrarySettings& settings, std::int64_t position) {
  // Positions mean nothing in a partial list, since one absent variable would shift those after
  // it.
  if (!settings.environment || !settings.environment->complete) return std::nullopt;
  const auto& variables = settings.environment->variables;
  if (position < 1 || position > std::ssize(variables)) return "";
  const auto& [name, value] = *std::next(variables.begin(), position - 1);
  return name + '=' + value;
}

}  // namespace korvelin::vba
