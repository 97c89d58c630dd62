// The functions that would consult the machine, answered from the run's settings alone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "vba/runtime/values/variant.h"

namespace korvelin::vba {

enum class ClockFunction : std::uint8_t { now, date, time, timer, rnd, randomize };

// The 24-bit state of Rnd in one run; absent until the first Rnd or Randomize.
struct RndState {
  std::optional<std::uint32_t> generator{};
};

std::optional<ClockFunction> find_clock_function(std::string_view lower_name);

// `spelling` is the name as the call wrote it, for the failure of a run that has no clock or no seed.
Fallible<Variant> clock_builtin(ClockFunction function, std::string_view spelling, Arguments arguments,
                                const LibrarySettings& settings, RndState& state);

// Environ by name and by position from 1; none when the settings cannot say.
std::optional<std::string> environ_lookup(const LibrarySettings& settings, std::string_view name);
std::optional<std::string> environ_entry(const LibrarySettings& settings, std::int64_t position);

}  // namespace korvelin::vba
