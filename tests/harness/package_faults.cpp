// The package checker, apart from the decks so that programs that only read decks, such as the seed writer, link no
// test framework.
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdlib>

#include "harness/samples.h"

namespace korvelin::test {
namespace {

namespace fs = std::filesystem;

void note_skipped() {
  if (!::testing::Test::IsSkipped()) GTEST_SKIP() << no_samples;
}

}  // namespace

std::string package_faults(ByteView saved, std::optional<ByteView> source) {
  return package_faults(std::array{PackageToCheck{"saved", Bytes(saved), std::optional<Bytes>(source)}});
}

std::string package_faults(std::span<const PackageToCheck> packages) {
  if (!have_samples()) {
    note_skipped();
    return "";
  }
  // Of its own, since several threads may check at once.
  static std::atomic<unsigned> checks = 0;
  const fs::path folder = fs::temp_directory_path() / fmt::format("korvelin-check-{}-{}", getpid(), checks++);
  for (std::size_t index = 0; const auto& [name, saved, source] : packages) {
    const fs::path own = folder / std::to_string(index++);
    fs::create_directories(own);
    write_file(own / "name", name);
    write_file(own / "saved", saved);
    if (source) write_file(own / "source", *source);
  }
  const auto command =
      fmt::format("'{0}' '{1}' '{2}'/*/ >'{2}/report' 2>&1", project_path("tests/harness/check-packages").string(),
                  package_checker().string(), folder.string());
  const bool is_sound = packages.empty() || std::system(command.c_str()) == 0;
  std::string report = is_sound ? "" : "faults found:\n" + read_file(folder / "report");
  fs::remove_all(folder);
  return report;
}

}  // namespace korvelin::test
