// The work that one statement can do beyond its step, charged to the run's instruction budget.
#pragma once

#include <cstdint>

#include "vba/runtime/run_error.h"

namespace korvelin::vba {

// A step pays for this many characters, elements or bytes: a million steps then take about as long as a million
// small statements, whatever they touch.
inline constexpr std::uint64_t work_per_step = 16;

// While it lives, work charged on this thread adds to the run's step counter.
class WorkMeter {
 public:
  WorkMeter(std::uint64_t& steps, std::uint64_t budget);
  WorkMeter(const WorkMeter&) = delete;
  WorkMeter& operator=(const WorkMeter&) = delete;
  ~WorkMeter();

 private:
  friend Fallible<void> charge_work(std::uint64_t units);

  WorkMeter* outer_;
  std::uint64_t& steps_;
  std::uint64_t budget_;
};

// To be called before the work is done: the budget's stop once the steps exceed it, so the work never starts.
Fallible<void> charge_work(std::uint64_t units);

// The stop of a run whose steps went past its budget.
RunFailure budget_failure(std::uint64_t budget);

}  // namespace korvelin::vba
