// Lets another thread watch a run and stop it.
#pragma once

#include <atomic>
#include <cstdint>

namespace korvelin::vba {

enum class CancelReason : std::uint8_t { unset, user_request, host_shutdown, step_trigger };
enum class CancelState : std::uint8_t { not_started, running, finished };

struct CancelToken {
  std::atomic<std::uint64_t> step_count = 0;
  std::atomic<std::uint64_t> threshold = 0;  // The run cancels itself at this step; 0 for never.
  std::atomic<bool> cancelled = false;
  std::atomic<CancelReason> reason = CancelReason::unset;
  std::atomic<CancelState> state = CancelState::not_started;

  // The run stops at its next step. The first reason given stays.
  void cancel(CancelReason why) {
    auto expected = CancelReason::unset;
    reason.compare_exchange_strong(expected, why);
    cancelled.store(true, std::memory_order_release);
  }
};

}  // namespace korvelin::vba
