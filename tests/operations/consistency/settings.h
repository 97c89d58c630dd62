// What narrows or widens a run of the consistency tests, read from the environment, and how a run spreads its sessions
// over threads.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/number_text.h"

namespace korvelin::test {

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define UNDER_SANITIZERS
#endif
#endif

// Under the sanitizers every eighth deck and theme stands for the rest.
#ifdef UNDER_SANITIZERS
inline constexpr std::size_t sample_every = 8;
#else
inline constexpr std::size_t sample_every = 1;
#endif

// The variable's value, or none where it is unset or empty.
std::optional<std::string> setting(const char* name);

// The share of requests, in percent, that the later step follows; 100 plays them all.
unsigned later_share();
std::uint64_t later_seed();

// Whether the later step follows this request: by its text, so that a narrowed run picks the requests that a whole
// one with the same seed picks.
bool follows_later(const std::string& text, unsigned share, std::uint64_t seed);

// Calls `work` with each index below `count`, on as many threads as KORVELIN_CONSISTENCY_THREADS asks or the machine
// has.
template <typename Work>
void run_parallel(std::size_t count, const Work& work) {
  const auto asked = setting("KORVELIN_CONSISTENCY_THREADS");
  const unsigned threads =
      asked ? parse_integer<unsigned>(*asked).value_or(1) : std::max(1u, std::thread::hardware_concurrency());
  std::atomic<std::size_t> next = 0;
  std::vector<std::jthread> workers;
  for (unsigned i = 0; i < threads; ++i) {
    workers.emplace_back([&] {
      for (std::size_t index = next++; index < count; index = next++) work(index);
    });
  }
}

}  // namespace korvelin::test
