// The constants of the PNG file format and the predictor that its reader and writer share.
#pragma once

#include <cstdint>
#include <string_view>

namespace korvelin::media::png {

inline constexpr std::string_view signature = "\x89PNG\r\n\x1A\n";

// A chunk's length, type and CRC.
inline constexpr std::uint64_t chunk_overhead = 12;

enum class ColorType : std::uint8_t { grey = 0, rgb = 2, palette = 3, grey_alpha = 4, rgba = 6 };

enum class Filter : std::uint8_t { none, sub, up, average, paeth };

// The neighbour nearest to left + above - upper_left, ties going to left and then to above. Comparing against one
// threshold gives the standard's choice without its three distances, and works on vectors of samples too.
template <class Sample>
constexpr Sample paeth_predictor(Sample left, Sample above, Sample upper_left) {
  const Sample threshold = 3 * upper_left - left - above;
  const Sample low = left < above ? left : above;
  const Sample high = left < above ? above : left;
  const Sample unless_high = high <= threshold ? low : upper_left;
  return threshold <= low ? high : unless_high;
}

}  // namespace korvelin::media::png
