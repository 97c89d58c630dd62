// Decoding a 12-megapixel picture, beside libpng on the same file.

#include "harness/claims.h"
#include "media/png.h"
#include "tests/media/reference_png.h"

namespace korvelin::media {
namespace {

// Smooth ramps under grain, which libpng filters and compresses much as it does a photograph.
const Bytes& photograph() {
  static const Bytes file = write_reference_png({.width = 4000, .height = 3000}, [](std::size_t x, std::size_t y) {
    return x * y / 4096 + x % 3 * 40 + noise(x / 12, y / 4) % 64 + noise(x, y) % 4;
  });
  return file;
}

void png_decode(benchmark::State& state) {
  const auto& file = photograph();
  for (auto _ : state) benchmark::DoNotOptimize(decode_png(file));
}

void png_decode_libpng(benchmark::State& state) {
  const auto& file = photograph();
  for (auto _ : state) benchmark::DoNotOptimize(read_reference_png(file));
}

BENCHMARK(png_decode)->Unit(benchmark::kMillisecond);
BENCHMARK(png_decode_libpng)->Unit(benchmark::kMillisecond);
CLAIM_RATIO("Decoding a 12-megapixel PNG: against libpng", "png_decode", "png_decode_libpng", 1);

}  // namespace
}  // namespace korvelin::media
