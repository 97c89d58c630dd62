/*
 * Works out a playing time from container headers, without decoding any sound or video. The first
 * bytes choose between walking nested boxes and walking RIFF chunks, and both paths end in
 * to_milliseconds, which turns a count and a rate into the result or into nothing.
 */
#include "media/duration.h"

#include <limits>

#include "support/result.h"

namespace korvelin::media {
namespace {

std::optional<std::uint32_t> to_milliseconds(std::optional<std::uint64_t> ticks,
                                             std::optional<std::uint32_t> ticks_per_second) {
  constexpr std::uint64_t longest = std::numeric_limits<std::uint32_t>::max();
  const std::uint64_t rate = ticks_per_second.value_or(0);
  // Bounding the whole seconds first keeps the multiplication by 1000 below from overflowing.
  if (!ticks || rate == 0 || *ticks / rate > longest) return std::nullopt;
  // Seconds and remainder are converted apart, the latter rounded: 100000 ticks at 44100 give 2000
  // + 268 ms.
  const auto milliseconds = *ticks / rate * 1000 + (*ticks % rate * 1000 + rate / 2) / rate;
  if (milliseconds == 0 || milliseconds > longest) return std::nullopt;
  return static_cast<std::uint32_t>(milliseconds);
}

// The contents of the first box of a type among the boxes that fill `parent`.
std::optional<ByteView> find_box(ByteView parent, std::string_view type) {
  constexpr std::uint64_t runs_to_the_end = 0;
  constexpr std::uint64_t has_large_size = 1;
  for (std::uint64_t at = 0;;) {
    std::uint64_t size = TRY_OPTIONAL(read_be<std::uint32_t>(parent, at));
    std::uint64_t header = 8;
    if (size == has_large_size) {
      size = TRY_OPTIONAL(read_be<std::uint64_t>(parent, at + header));
      header += sizeof(size);
    } else if (size == runs_to_the_end) {
      size = parent.size() - at;
    }
    // A size below its own header is refused, which also guarantees that the loop moves forward.
    if (size < header) return std::nullopt;
    const auto contents = TRY_OPTIONAL(slice(parent, at + header, size - header));
    if (has_tag(parent, at + 4, type)) return contents;
    at += size;
  }
}

std::optional<std::uint32_t> movie_duration(ByteView file) {
  const auto movie = TRY_OPTIONAL(find_box(file, "moov"));
  const auto header = TRY_OPTIONAL(find_box(movie, "mvhd"));
  const bool has_64_bit_times = read_be<std::uint8_t>(header, 0) == 1;
  // Version 1 has 64-bit creation and modification times, which push the rate from 12 to 20 and
  // the duration from 16 to 24.
  if (has_64_bit_times) return to_milliseconds(read_be<std::uint64_t>(header, 24), read_be<std::uint32_t>(header, 20));
  return to_milliseconds(read_be<std::uint32_t>(header, 16), read_be<std::uint32_t>(header, 12));
}

std::optional<std::uint32_t> wave_duration(ByteView file) {
  std::optional<std::uint32_t> byte_rate;
  for (std::uint64_t at = 12;;) {
    const std::uint64_t size = TRY_OPTIONAL(read_le<std::uint32_t>(file, at + 4));
    // The data size divided by the bytes per second is the length, so "fmt " must come first;
    // without it the rate is missing and the result is none.
    if (has_tag(file, at, "data")) return to_milliseconds(size, byte_rate);
    if (has_tag(file, at, "fmt ")) byte_rate = read_le<std::uint32_t>(file, at + 16);
    // Chunks are padded to an even size.
    at += 8 + size + size % 2;
  }
}

}  // namespace

std::optional<std::uint32_t> media_duration_ms(ByteView file) {
  if (has_tag(file, 4, "ftyp")) return movie_duration(file);
  // RIFF alone is not enough, as AVI and WebP files begin with it too.
  if (has_tag(file, 0, "RIFF") && has_tag(file, 8, "WAVE")) return wave_duration(file);
  return std::nullopt;
}

}  // namespace korvelin::media
