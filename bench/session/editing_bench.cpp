// The cost of an edit follows the change: neither the size of the deck nor the length of the history shows in it.
#include <fmt/format.h>

#include <string>

#include "harness/claims.h"
#include "harness/decks.h"
#include "harness/engine.h"
#include "json/writer.h"

namespace korvelin::bench {
namespace {

using json::Array;
using json::Object;

// The bullets of the last slide.
struct Target {
  std::string slide_id;
  std::string element_id = slide_id + "-3";
};

// Types a letter or deletes it again, so that the text keeps its length however long a benchmark runs.
Object keystroke(const Target& target, bool types, int at = 4) {
  return {{"slideId", target.slide_id},
          {"elementId", target.element_id},
          {"at", at},
          {"insert", types ? "x" : ""},
          {"remove", types ? 0 : 1}};
}

Object own_step(Object keystroke) {
  keystroke["fresh"] = true;
  return keystroke;
}

std::string by(std::string_view author, std::string_view op, const Object& params) {
  return json::to_text(Object{{"author", author}, {"op", op}, {"params", params}});
}

// A session with that many slides, and that many undo entries by two authors, all on the text that is typed into.
struct Bench {
  explicit Bench(const benchmark::State& state) : target{fmt::format("slide{}", state.range(0))}, rev(state.range(1)) {
    engine.run(open_request(talk(static_cast<std::size_t>(state.range(0)))));
    for (std::int64_t entry = 0; entry < rev; ++entry) {
      engine.run(by(entry % 4 < 2 ? "ann" : "bob", "text_splice", own_step(keystroke(target, entry % 2 == 0))));
    }
  }

  Engine engine;
  Target target;
  std::int64_t rev;
};

void typing(benchmark::State& state) {
  Bench bench(state);
  const std::string type = by("ann", "text_splice", keystroke(bench.target, true));
  const std::string erase = by("ann", "text_splice", keystroke(bench.target, false));
  for (auto _ : state) {
    bench.engine.run(type);
    bench.engine.run(erase);
  }
}

// Both keystrokes were prepared at the same revision, so the second is carried over the first.
void stale_typing(benchmark::State& state) {
  Bench bench(state);
  const std::string stale = by("bob", "text_splice", keystroke(bench.target, true, 20)).substr(1);
  const std::string type = by("ann", "text_splice", keystroke(bench.target, true));
  const std::string erase_stale = by("bob", "text_splice", keystroke(bench.target, false, 21));
  const std::string erase = by("ann", "text_splice", keystroke(bench.target, false));
  for (auto _ : state) {
    bench.engine.run(type);
    bench.engine.run(fmt::format("{{\"expectedRevision\":{},{}", bench.rev, stale));
    bench.engine.run(erase_stale);
    bench.engine.run(erase);
    bench.rev += 4;
  }
}

// A fixed number of iterations, since each adds an undo entry.
void batch(benchmark::State& state) {
  Bench bench(state);
  const auto step = [&](bool types) {
    return Object{{"op", "text_splice"}, {"params", own_step(keystroke(bench.target, types))}};
  };
  const std::string request = by("ann", "history_batch", {{"steps", Array{step(true), step(false)}}});
  for (auto _ : state) bench.engine.run(request);
}

void undo_memory(benchmark::State& state) {
  constexpr int steps = 1000;
  Bench bench(state);
  const std::size_t before = allocated_bytes();
  for (auto _ : state) {
    for (int step = 0; step < steps; ++step) {
      bench.engine.run(by("ann", "element_alt_text",
                          {{"slideId", bench.target.slide_id},
                           {"elementId", bench.target.element_id},
                           {"altText", std::to_string(step)}}));
    }
  }
  state.counters["figure"] = static_cast<double>(allocated_bytes() - before) / 1e6;
}

void sizes(benchmark::internal::Benchmark* benchmark) { benchmark->Args({10, 0})->Args({500, 0})->Args({10, 2000}); }

BENCHMARK(typing)->Apply(sizes);
BENCHMARK(stale_typing)->Apply(sizes);
BENCHMARK(batch)->Apply(sizes)->Iterations(200);
BENCHMARK(undo_memory)->Args({500, 0})->Iterations(1);

CLAIM_RATIO("Typing: 500 slides against 10", "typing/500/0", "typing/10/0", 2);
CLAIM_RATIO("Typing: 2,000 undo entries against none", "typing/10/2000", "typing/10/0", 2);
CLAIM_RATIO("Rebased typing: 500 slides against 10", "stale_typing/500/0", "stale_typing/10/0", 2);
CLAIM_RATIO("Rebased typing: 2,000 undo entries against none", "stale_typing/10/2000", "stale_typing/10/0", 2);
CLAIM_RATIO("A batch of two: 500 slides against 10", "batch/500/0", "batch/10/0", 2);
CLAIM_RATIO("A batch of two: 2,000 undo entries against none", "batch/10/2000", "batch/10/0", 2);
CLAIM_FIGURE("Megabytes held by 1,000 undo steps in 500 slides", "undo_memory/500/0", 10);

}  // namespace
}  // namespace korvelin::bench
