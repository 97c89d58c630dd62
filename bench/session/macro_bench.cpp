// What a macro pays for asking about the deck does not depend on the size of the deck.
#include <cstdlib>

#include "harness/claims.h"
#include "harness/decks.h"
#include "harness/engine.h"
#include "harness/vba_builder.h"
#include "support/hash.h"

namespace korvelin::bench {
namespace {

// Reads from the last slide, where a search through the slides would cost most. Shapes count from
// 1, so the fifth is the third box, after title and bullets. Many reads outweigh the cost of
// starting the macro.
constexpr std::string_view read_left = R"(
Sub Main()
  last = ActivePresentation.Slides.Count
  For i = 1 To 10000: x = ActivePresentation.Slides(last).Shapes(5).Left: Next
End Sub)";

void macro_reads_left(benchmark::State& state) {
  const Bytes project = test::compound_file(test::project_streams({{{"M", std::string(read_left)}}}));
  setenv("DRAVENHOL_MACROS", "on", 1);
  Engine engine;
  engine.run(open_request(test::with_vba_project(talk(static_cast<std::size_t>(state.range(0))), project)));
  // The grant is the hash of the very bytes embedded in the deck, so both must come from the same
  // project.
  const std::string request =
      request_text("macro_run", json::Object{{"macro", "M.Main"}, {"grant", sha256_hex(project)}});
  for (auto _ : state) engine.run(request);
}

BENCHMARK(macro_reads_left)->Arg(10)->Arg(500)->Unit(benchmark::kMillisecond);
CLAIM_RATIO("A macro reading a shape's Left: 500 slides against 10", "macro_reads_left/500", "macro_reads_left/10", 2);

}  // namespace
}  // namespace korvelin::bench
