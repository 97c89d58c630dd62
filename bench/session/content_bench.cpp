// Moving or formatting one element costs the same in a deck of any size.
#include <string>

#include "harness/claims.h"
#include "harness/decks.h"
#include "harness/engine.h"

namespace korvelin::bench {
namespace {

using json::Object;

// Sends two requests in turn, so that each changes the element.
void alternate(benchmark::State& state, std::string_view op, std::string_view key, const Object& one,
               const Object& other) {
  Engine engine;
  const auto slide_count = static_cast<std::size_t>(state.range(0));
  engine.run(open_request(talk(slide_count)));
  const std::string last_slide = "slide" + std::to_string(slide_count);
  const auto request = [&](const Object& value) {
    return request_text(op,
                        Object{{"slideId", last_slide}, {"elementId", last_slide + "-3"}, {std::string(key), value}});
  };
  const std::string first = request(one);
  const std::string second = request(other);
  for (auto _ : state) {
    engine.run(first);
    engine.run(second);
  }
}

void moving(benchmark::State& state) { alternate(state, "element_update", "transform", {{"x", 0}}, {{"x", 12700}}); }
void formatting(benchmark::State& state) {
  alternate(state, "text_format", "format", {{"bold", true}}, {{"bold", nullptr}});
}

// A fixed number of iterations, since each adds to the history.
BENCHMARK(moving)->Arg(10)->Arg(500)->Iterations(2000);
BENCHMARK(formatting)->Arg(10)->Arg(500)->Iterations(2000);

CLAIM_RATIO("Moving an element: 500 slides against 10", "moving/500", "moving/10", 2);
CLAIM_RATIO("Formatting an element: 500 slides against 10", "formatting/500", "formatting/10", 2);

}  // namespace
}  // namespace korvelin::bench
