#include "harness/samples.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace korvelin::test {
namespace {

namespace fs = std::filesystem;

fs::path samples() { return KORVELIN_SAMPLES; }

std::vector<std::string> decks_in(std::initializer_list<std::string_view> folders) {
  std::vector<std::string> names;
  if (!have_samples()) return names;
  for (const auto folder : folders) {
    for (const auto& file : fs::directory_iterator(samples() / "decks" / folder)) {
      names.push_back(folder / file.path().filename());
    }
  }
  std::ranges::sort(names);
  return names;
}

}  // namespace

bool have_samples() { return fs::exists(samples() / "decks"); }

std::vector<std::string> sample_decks() { return decks_in({"feature-samples", "field-samples", "strict"}); }

std::vector<std::string> damaged_decks() { return decks_in({"damaged"}); }

Bytes read_deck(std::string_view name) { return read_file(samples() / "decks" / name); }

std::string package_faults(ByteView saved, std::optional<ByteView> source) {
  return package_faults(std::array{PackageToCheck{"saved", Bytes(saved), std::optional<Bytes>(source)}});
}

std::string package_faults(std::span<const PackageToCheck> packages) {
  const fs::path folder = fs::temp_directory_path() / fmt::format("korvelin-check-{}", getpid());
  for (std::size_t index = 0; const auto& [name, saved, source] : packages) {
    const fs::path own = folder / std::to_string(index++);
    fs::create_directories(own);
    write_file(own / "name", name);
    write_file(own / "saved", saved);
    if (source) write_file(own / "source", *source);
  }
  const auto command =
      fmt::format("'{0}' '{1}' '{2}'/*/ >'{2}/report' 2>&1", project_path("tests/harness/check-packages").string(),
                  (samples() / "tools/check-package").string(), folder.string());
  const bool is_sound = packages.empty() || std::system(command.c_str()) == 0;
  std::string report = is_sound ? "" : "faults found:\n" + read_file(folder / "report");
  fs::remove_all(folder);
  return report;
}

fs::path project_path(std::string_view relative) { return fs::path(KORVELIN_SOURCE) / relative; }

Bytes read_file(const fs::path& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return std::move(bytes).str();
}

void write_file(const fs::path& path, ByteView bytes) { std::ofstream(path, std::ios::binary) << bytes; }

}  // namespace korvelin::test
