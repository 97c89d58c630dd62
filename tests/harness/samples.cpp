/*
 * Finds the sample decks and the package checker under one root folder and reads and writes whole
 * files as bytes. The lists of names are empty where the samples are missing, and each name is
 * relative to the folder that its reader starts from, so it can be passed straight on.
 */
#include "harness/samples.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace korvelin::test {
namespace {

namespace fs = std::filesystem;

fs::path samples() { return KORVELIN_SAMPLES; }

std::vector<std::string> decks_in(std::initializer_list<std::string_view> folders) {
  std::vector<std::string> names;
  // Iterating over a folder that does not exist throws, so this comes first.
  if (!have_samples()) return names;
  for (const auto folder : folders) {
    for (const auto& file : fs::directory_iterator(samples() / "decks" / folder)) {
      names.push_back(folder / file.path().filename());
    }
  }
  // A directory is listed in no particular order; sorting keeps the order of the tests the same
  // between machines.
  std::ranges::sort(names);
  return names;
}

}  // namespace

bool have_samples() { return fs::exists(samples() / "decks") && fs::exists(package_checker()); }

fs::path package_checker() { return samples() / "tools/check-package"; }

std::vector<std::string> sample_decks() {
  return decks_in({"feature-samples", "field-samples", "library-samples", "strict"});
}

std::vector<std::string> damaged_decks() { return decks_in({"damaged"}); }

Bytes read_deck(std::string_view name) { return read_file(samples() / "decks" / name); }
std::vector<std::string> findings() {
  std::vector<std::string> names;
  // The findings have a folder of their own, which `have_samples` does not look for.
  if (!have_samples() || !fs::exists(samples() / "findings")) return names;
  for (const auto& file : fs::directory_iterator(samples() / "findings")) {
    if (file.path().extension() == ".pptx") names.push_back(file.path().filename());
  }
  std::ranges::sort(names);
  return names;
}

Bytes read_finding(std::string_view name) { return read_file(samples() / "findings" / name); }

fs::path project_path(std::string_view relative) { return fs::path(KORVELIN_SOURCE) / relative; }

// A file that cannot be opened gives empty bytes and no error.
Bytes read_file(const fs::path& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return std::move(bytes).str();
}

void write_file(const fs::path& path, ByteView bytes) { std::ofstream(path, std::ios::binary) << bytes; }

}  // namespace korvelin::test
