/*
 * Gathers claims and benchmark results, then prints a verdict for each claim. Claims arrive
 * through add_claim during static initialization, before main starts. The run feeds Figures, which
 * keeps the least figure under each benchmark name, and main looks the claims up there once the
 * run is over. A missed claim shows in the table but does not change the exit status.
 */
#include "harness/claims.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace korvelin::bench {
namespace {

// A local static exists from the first call on, so static initializers in other source files can
// add claims in whatever order they run.
std::vector<Claim>& claims() {
  static std::vector<Claim> all;
  return all;
}

class Figures : public benchmark::ConsoleReporter {
 public:
  explicit Figures(bool details) : ConsoleReporter(OO_None), details_(details) {}

  // Google Benchmark runs nothing when this returns false, hence true without details.
  bool ReportContext(const Context& context) override { return !details_ || ConsoleReporter::ReportContext(context); }

  void ReportRuns(const std::vector<Run>& runs) override {
    if (details_) ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      const auto& name = run.run_name;
      const double figure = figure_of(run);
      // The key leaves out suffixes such as iterations:3, so a claim names just function and
      // arguments. Repetitions of 5, 3 and 4 leave 3.
      double& least =
          least_.emplace(name.function_name + (name.args.empty() ? "" : "/" + name.args), figure).first->second;
      least = std::min(least, figure);
    }
  }

  std::optional<double> of(const Claim& claim) const {
    const auto measured = least_.find(claim.measured);
    if (measured == least_.end()) return std::nullopt;
    if (claim.against.empty()) return measured->second;
    const auto against = least_.find(claim.against);
    if (against == least_.end()) return std::nullopt;
    return measured->second / against->second;
  }

 private:
  static double figure_of(const Run& run) {
    if (const auto counter = run.counters.find("figure"); counter != run.counters.end()) return counter->second;
    const bool manual = run.run_name.time_type == "manual_time";
    // Accumulated times are seconds over all iterations, whatever Unit a benchmark sets: 0.2 s
    // over 100 iterations gives 0.002.
    return (manual ? run.real_accumulated_time : run.cpu_accumulated_time) / static_cast<double>(run.iterations);
  }

  bool details_;
  std::map<std::string, double, std::less<>> least_;
};

}  // namespace

bool add_claim(const Claim& claim) {
  claims().push_back(claim);
  return true;
}

}  // namespace korvelin::bench

int main(int argc, char** argv) {
  // Short interleaved repetitions, so that a busy moment of the machine does not land on one side of a ratio.
  std::vector<std::string> words = {argv[0], "--benchmark_repetitions=5", "--benchmark_min_time=0.1",
                                    "--benchmark_enable_random_interleaving=true"};
  // Later flags win, so the command line can override these defaults.
  words.insert(words.end(), argv + 1, argv + argc);
  // Taken out here, since the check for unrecognized arguments would refuse it.
  korvelin::bench::Figures figures(std::erase(words, "--details") > 0);

  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
  benchmark::RunSpecifiedBenchmarks(&figures);

  for (const auto& claim : korvelin::bench::claims()) {
    const auto figure = figures.of(claim);
    const char* verdict = !figure ? "not run" : *figure <= claim.bound ? "met" : "MISSED";
    fmt::print("{:<78} {:>8} {:>6.3g}  {}\n", claim.text, figure ? fmt::format("{:.2f}", *figure) : "-", claim.bound,
               verdict);
  }
}
