// What the fuzzers need to speak with libFuzzer.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "support/bytes.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_size);

namespace korvelin::fuzz {

// What a fuzzer returns for an input that is not worth keeping.
inline constexpr int rejected = -1;

inline ByteView view_of(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Ends the run as a finding when the rule is broken.
inline void require(bool holds, std::string_view rule, std::string_view evidence = "") {
  constexpr std::size_t most_evidence = 2000;
  if (holds) return;
  std::cerr << "Broken rule: " << rule << '\n' << evidence.substr(0, most_evidence) << '\n';
  std::abort();
}

// One of libFuzzer's own mutations, which know what the code has compared its input with.
inline Bytes mutate_bytes(ByteView original) {
  constexpr std::size_t most_growth = 64;
  Bytes bytes(original);
  bytes.resize(original.size() + most_growth);
  bytes.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(bytes.data()), original.size(), bytes.size()));
  return bytes;
}

// Gives the size written; zero, which makes libFuzzer ask again, when there is no room.
inline std::size_t hand_back(ByteView mutated, std::uint8_t* out, std::size_t max_size) {
  if (mutated.size() > max_size) return 0;
  std::ranges::copy(mutated, out);
  return mutated.size();
}

}  // namespace korvelin::fuzz
