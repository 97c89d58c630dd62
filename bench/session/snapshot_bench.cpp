// Describing a large deck, against the least that an engine with a JSON tree would pay: printing a ready-made one.
#include "harness/claims.h"
#include "harness/decks.h"
#include "harness/engine.h"
#include "json/writer.h"

namespace korvelin::bench {
namespace {

void snapshot(benchmark::State& state) {
  Engine engine;
  engine.run(open_request(talk()));
  const std::string request = request_text("deck_snapshot");
  for (auto _ : state) engine.run(request);
}

void print_snapshot_tree(benchmark::State& state) {
  Engine engine;
  engine.run(open_request(talk()));
  const json::Value tree = engine.send("deck_snapshot");
  for (auto _ : state) benchmark::DoNotOptimize(json::to_text(tree));
}

BENCHMARK(snapshot);
BENCHMARK(print_snapshot_tree);
CLAIM_RATIO("Snapshot of 500 slides against printing a ready-made JSON tree of it", "snapshot", "print_snapshot_tree",
            1.5);

}  // namespace
}  // namespace korvelin::bench
