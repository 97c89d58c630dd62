#include "harness/samples.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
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
  const fs::path folder = fs::temp_directory_path() / fmt::format("korvelin-check-{}", getpid());
  fs::create_directories(folder);
  write_file(folder / "saved", saved);
  if (source) write_file(folder / "source", *source);
  const auto command = fmt::format("cd '{}' && '{}' saved {} >report 2>&1", folder.string(),
                                   (samples() / "tools/check-package").string(), source ? "source" : "");
  std::string report = std::system(command.c_str()) == 0 ? "" : "faults found:\n" + read_file(folder / "report");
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
