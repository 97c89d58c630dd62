// Parsing every XML part of the sample decks, beside expat on the same parts.
#include "harness/claims.h"
#include "harness/expat.h"
#include "tests/xml/sample_parts.h"
#include "xml/document.h"

namespace korvelin::xml {
namespace {

// Both parsers go through this one loop over the same parts, so the ratio compares just the
// parsing.
template <class Parse>
void parse_samples(benchmark::State& state, Parse parse) {
  // A skipped run counts as an error, which Figures passes over, so the claim reads "not run"
  // instead of failing.
  if (!test::have_samples()) return state.SkipWithError(test::no_samples);
  static const auto parts = test::sample_xml_parts();
  std::int64_t bytes = 0;
  for (auto _ : state) {
    for (const std::string& part : parts) {
      parse(part);
      bytes += std::ssize(part);
    }
  }
  state.SetBytesProcessed(bytes);
}

void xml_parse(benchmark::State& state) {
  parse_samples(state, [](std::string_view part) { benchmark::DoNotOptimize(Document::parse(part)); });
}

void xml_parse_expat(benchmark::State& state) { parse_samples(state, bench::parse_with_expat); }

BENCHMARK(xml_parse)->Unit(benchmark::kMillisecond);
BENCHMARK(xml_parse_expat)->Unit(benchmark::kMillisecond);
// At most 0.4 of expat's time, which is 2.5 times its speed.
CLAIM_RATIO("Parsing the sample decks' XML against expat", "xml_parse", "xml_parse_expat", 1 / 2.5);

}  // namespace
}  // namespace korvelin::xml
