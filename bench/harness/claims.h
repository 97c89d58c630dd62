// What the project claims about its speed and size: ratios between benchmarks of one run, each with its bound.
//
//   BENCHMARK(typing)->Arg(10)->Arg(500);
//   CLAIM_RATIO("Typing: 500 slides against 10", "typing/500", "typing/10", 2);
//
// A benchmark's figure is its least processor time for an iteration. It is the manual time under `UseManualTime`,
// and the counter "figure" when the benchmark sets one. Pass --details to see Google Benchmark's own report.
#pragma once

#include <benchmark/benchmark.h>

#include <string_view>

namespace korvelin::bench {

struct Claim {
  std::string_view text;
  std::string_view measured;  // a benchmark's name with its arguments
  std::string_view against;   // empty when the figure stands alone
  double bound = 0;
};

bool add_claim(const Claim& claim);

}  // namespace korvelin::bench

#define CLAIM_RATIO(text, measured, against, at_most)                \
  [[maybe_unused]] static const bool BENCHMARK_PRIVATE_NAME(claim) = \
      ::korvelin::bench::add_claim({text, measured, against, at_most})
#define CLAIM_FIGURE(text, measured, at_most) CLAIM_RATIO(text, measured, "", at_most)
