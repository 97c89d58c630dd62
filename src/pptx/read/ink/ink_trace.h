// Decodes the samples of an InkML trace.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace korvelin::pptx {

// In the units of the pen's channels.
struct InkSample {
  double x = 0;
  double y = 0;
};

// Where the two coordinates stand among the values of a sample.
struct InkChannels {
  std::size_t x = 0;
  std::size_t y = 1;
};

// None when the text is no trace. Samples that lack a coordinate are left out.
std::optional<std::vector<InkSample>> decode_ink_trace(std::string_view text, InkChannels channels);

}  // namespace korvelin::pptx
