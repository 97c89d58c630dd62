// The sample decks and the package checker, which live outside the project and may be missing.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/bytes.h"

namespace korvelin::test {

// Whether the sample decks and the package checker are both there. The tests that need them skip with this reason
// when they are not.
bool have_samples();
std::filesystem::path package_checker();  // Where the checker is looked for.
inline constexpr char no_samples[] = "the sample decks and the package checker are not in KORVELIN_SAMPLES";

// Names such as "field-samples/sample.pptx", sorted.
std::vector<std::string> sample_decks();
std::vector<std::string> damaged_decks();
Bytes read_deck(std::string_view name);
// The decks made to show a fault, such as "own-size-equal-to-a-theme.pptx", in the folder of findings beside the decks,
// sorted.
std::vector<std::string> findings();
// One of them.
Bytes read_finding(std::string_view name);

// The faults that the independent checker finds in `saved` and not in `source`; empty when there are none. Without
// the checker the test is marked as skipped, and runs on; a caller needs no guard of its own.
std::string package_faults(ByteView saved, std::optional<ByteView> source = {});

// The checker takes a second to start, so it is given many packages at once.
struct PackageToCheck {
  std::string name;
  Bytes saved;
  std::optional<Bytes> source;
};
std::string package_faults(std::span<const PackageToCheck> packages);

// A path under the root of the project.
std::filesystem::path project_path(std::string_view relative);

Bytes read_file(const std::filesystem::path& path);
void write_file(const std::filesystem::path& path, ByteView bytes);

}  // namespace korvelin::test

#define SKIP_WITHOUT_SAMPLES() \
  if (!::korvelin::test::have_samples()) GTEST_SKIP() << ::korvelin::test::no_samples
