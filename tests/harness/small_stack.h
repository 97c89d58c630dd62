// Runs code on a thread with the stack that a host's worker thread has.
#pragma once

#include <gtest/gtest.h>
#include <pthread.h>

#include <cstddef>

namespace korvelin::test {

// Returns when the code has; an overflow ends the test program.
template <class Code>
void run_on_small_stack(Code code) {
  constexpr std::size_t stack_bytes = std::size_t{1} << 20;
  const auto entry = [](void* argument) -> void* {
    (*static_cast<Code*>(argument))();
    return nullptr;
  };
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, stack_bytes);
  pthread_t thread;
  ASSERT_EQ(pthread_create(&thread, &attributes, entry, &code), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
}

}  // namespace korvelin::test
