/*
 * Keeps one current meter for each thread. A new meter takes the place of the current one and its
 * destructor puts that one back, so meters must end in the reverse order of their creation.
 */
#include "vba/runtime/work_meter.h"

#include <string>
#include <utility>

#include "support/saturating.h"

namespace korvelin::vba {
namespace {

thread_local WorkMeter* current_meter = nullptr;

}  // namespace

WorkMeter::WorkMeter(std::uint64_t& steps, std::uint64_t budget)
    : outer_(std::exchange(current_meter, this)), steps_(steps), budget_(budget) {}

WorkMeter::~WorkMeter() { current_meter = outer_; }

Fallible<void> charge_work(std::uint64_t units) {
  auto* meter = current_meter;
  if (!meter || units < work_per_step) return {};
  // Only whole steps are charged: 40 units cost 40 / 16 = 2, and the other 8 are dropped.
  meter->steps_ = saturating_add(meter->steps_, units / work_per_step);
  if (meter->steps_ > meter->budget_) return fail(budget_failure(meter->budget_));
  return {};
}

RunFailure budget_failure(std::uint64_t budget) {
  return RunFailure{RuntimeErrorKind::instruction_budget, std::to_string(budget)};
}

}  // namespace korvelin::vba
