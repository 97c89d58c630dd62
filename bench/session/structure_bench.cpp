// Operations on the whole deck take time in proportion to its size.
#include <array>
#include <string>

#include "harness/claims.h"
#include "harness/decks.h"
#include "harness/engine.h"
#include "json/reader.h"

namespace korvelin::bench {
namespace {

// Takes turns between two sets of parameters, so that every request changes something.
void whole_deck(benchmark::State& state, std::string_view op, std::string_view first, std::string_view second) {
  Engine engine;
  engine.run(open_request(talk(static_cast<std::size_t>(state.range(0)))));
  engine.send("section_add", json::Object{{"slideId", "slide100"}});
  engine.send("placeholder_insert", json::Object{{"layoutId", "slideLayout1"}, {"kind", "footer"}});
  const std::array requests{request_text(op, *json::parse(first)), request_text(op, *json::parse(second))};
  for (auto _ : state) {
    for (const std::string& request : requests) engine.run(request);
  }
}

// A run is a few requests, and a deck of 2,000 slides outgrows the processor's caches: the best of ten runs rather than
// of five, so that a busy moment of the machine seldom spoils every run of one size.
#define WHOLE_DECK(op, first, second)                                                                         \
  BENCHMARK_CAPTURE(whole_deck, op, #op, first, second)->Arg(500)->Arg(2000)->Iterations(3)->Repetitions(10); \
  CLAIM_RATIO(#op ": 2,000 slides against 500", "whole_deck/" #op "/2000", "whole_deck/" #op "/500", 5)

WHOLE_DECK(layout_rename, R"({"layoutId":"slideLayout1","name":"A"})", R"({"layoutId":"slideLayout1","name":"B"})");
WHOLE_DECK(placeholder_update, R"({"target":{"kind":"master","id":"slideMaster1"},"kind":"body","fontSize":20})",
           R"({"target":{"kind":"master","id":"slideMaster1"},"kind":"body","fontSize":24})");
WHOLE_DECK(page_orientation_set, R"({"slides":"portrait"})", R"({"slides":"landscape"})");
WHOLE_DECK(header_footer_set, R"({"footer":"Draft"})", R"({"footer":null})");
WHOLE_DECK(slide_reorder, R"({"slideId":"slide2","index":499})", R"({"slideId":"slide2","index":0})");

}  // namespace
}  // namespace korvelin::bench
