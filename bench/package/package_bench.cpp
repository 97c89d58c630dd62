// Adding parts with their content types and relationships, which must stay linear.
#include "harness/claims.h"
#include "opc/package.h"

namespace korvelin::opc {
namespace {

// Each iteration starts from an empty package and includes the save, so a slowdown in any of the
// steps shows in the figure.
void package_add_parts(benchmark::State& state) {
  for (auto _ : state) {
    Package package = Package::create();
    for (std::int64_t i = 0; i < state.range(0); ++i) {
      const std::string name = "/ppt/slides/slide" + std::to_string(i) + ".xml";
      package.put(name, "<slide/>");
      benchmark::DoNotOptimize(package.set_override(name, "application/x-slide"));
      benchmark::DoNotOptimize(package.add_relationship("/ppt/presentation.xml", "slide", name));
    }
    benchmark::DoNotOptimize(package.save());
  }
}

BENCHMARK(package_add_parts)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
// Four times the parts should take about 4 times as long; quadratic growth would give about 16.
// The bound of 5 leaves room for noise.
CLAIM_RATIO("Adding parts: 2,000 against 500", "package_add_parts/2000", "package_add_parts/500", 5);

}  // namespace
}  // namespace korvelin::opc
