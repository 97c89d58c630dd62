// Opening a deck through the C interface, answer included: its time, how that grows, and its memory.
#include <malloc.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <vector>

#include "harness/claims.h"
#include "harness/decks.h"
#include "harness/engine.h"
#include "harness/expat.h"
#include "opc/package.h"

namespace korvelin::bench {
namespace {

// Left to itself, the allocator keeps the pages of a small deck for the next iteration and gives back those of a large
// one. Sizes compare only when both get fresh pages.
enum class Pages { reused, fresh };

void open_slides(benchmark::State& state, Pages pages) {
  const std::string request = open_request(talk(static_cast<std::size_t>(state.range(0))));
  std::optional<Engine> engine;
  for (auto _ : state) {
    state.PauseTiming();
    engine.emplace();
    if (pages == Pages::fresh) malloc_trim(0);
    state.ResumeTiming();
    engine->run(request);
  }
}

void open_talk(benchmark::State& state) { open_slides(state, Pages::reused); }
void open_talk_afresh(benchmark::State& state) { open_slides(state, Pages::fresh); }

void parse_talk_with_expat(benchmark::State& state) {
  const auto package = opc::Package::open(talk()).value();
  std::vector<opc::Blob> parts;
  for (const std::string_view name : package.part_names()) parts.push_back(package.get(name).value());
  for (auto _ : state) {
    for (const opc::Blob& part : parts) parse_with_expat(part.view());
  }
}

// The kernel keeps the high-water mark of the resident set, and resets it on request.
class PeakMemory {
 public:
  PeakMemory() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    at_start_ = high_water_mark();
  }

  double growth() const { return high_water_mark() - at_start_; }

 private:
  static double high_water_mark() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes * 1024;
  }

  double at_start_ = 0;
};

// What any host must pay at least: its request copied once into memory it has not touched yet.
void copy_album_request(benchmark::State& state) {
  const std::string request = open_request(album());
  std::unique_ptr<char[]> copy;
  for (auto _ : state) {
    state.PauseTiming();
    copy.reset();
    malloc_trim(0);
    state.ResumeTiming();
    copy.reset(new char[request.size()]);
    std::memcpy(copy.get(), request.data(), request.size());
    benchmark::DoNotOptimize(copy.get());
  }
}

void open_album(benchmark::State& state) {
  const std::string request = open_request(album());
  std::optional<Engine> engine;
  for (auto _ : state) {
    state.PauseTiming();
    engine.emplace();
    malloc_trim(0);
    state.ResumeTiming();
    engine->run(request);
  }
}

void open_album_peak(benchmark::State& state) {
  const std::string request = open_request(album());
  for (auto _ : state) {
    const PeakMemory peak;
    Engine().run(request);
    if (peak.growth() <= 0) return state.SkipWithError("the kernel does not report the peak of memory");
    state.counters["figure"] = peak.growth() / static_cast<double>(album().size());
  }
}

void open_album_held(benchmark::State& state) {
  const std::string request = open_request(album());
  for (auto _ : state) {
    const std::size_t before = allocated_bytes();
    Engine engine;
    engine.run(request);
    state.counters["figure"] = static_cast<double>(allocated_bytes() - before) / static_cast<double>(album().size());
  }
}

BENCHMARK(open_talk)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(open_talk_afresh)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(parse_talk_with_expat)->Unit(benchmark::kMillisecond);
BENCHMARK(copy_album_request)->Unit(benchmark::kMillisecond);
BENCHMARK(open_album)->Unit(benchmark::kMillisecond);
BENCHMARK(open_album_peak)->Unit(benchmark::kMillisecond);
BENCHMARK(open_album_held)->Unit(benchmark::kMillisecond);
CLAIM_RATIO("Opening 500 slides against expat merely parsing them", "open_talk/500", "parse_talk_with_expat", 2.5);
CLAIM_RATIO("Opening: 2,000 slides against 500", "open_talk_afresh/2000", "open_talk_afresh/500", 5);
CLAIM_RATIO("Opening 50 MB of pictures against copying its request once into fresh memory", "open_album",
            "copy_album_request", 2);
CLAIM_FIGURE("Opening 50 MB of pictures: peak memory growth against the file", "open_album_peak", 1.3);
CLAIM_FIGURE("Opening 50 MB of pictures: memory then held against the file", "open_album_held", 1.5);

}  // namespace
}  // namespace korvelin::bench
