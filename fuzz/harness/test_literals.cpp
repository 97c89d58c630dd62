/*
 * Collects string literals by scanning sources for double quotes rather than parsing C++.
 * test_literals finds each opening quote and passes the text after it to one of two takers, which
 * shorten that same view past the closing quote, so the search resumes behind the literal.
 * full_deck is separate and parses a JSON file of the tests.
 */
#include "fuzz/harness/test_literals.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "harness/samples.h"
#include "json/reader.h"

namespace korvelin::fuzz {
namespace {

// Each takes the text after the opening quote, and leaves what follows the closing one.
std::string take_raw_literal(std::string_view& rest) {
  const std::size_t open = rest.find('(');
  // For R"x(ab)x" the view starts at x(ab)x", so open is 1, the closer is )x" and the literal is
  // ab.
  const std::string closer = ")" + std::string(rest.substr(0, open)) + '"';
  const std::size_t close = std::min(rest.find(closer), rest.size());
  const std::string literal(open < close ? rest.substr(open + 1, close - open - 1) : "");
  // Clamped because a closer that is not found leaves close at the end of the text, and the scan
  // then ends.
  rest.remove_prefix(std::min(close + closer.size(), rest.size()));
  return literal;
}

std::string take_plain_literal(std::string_view& rest) {
  std::string literal;
  for (bool escaped = false; !rest.empty();) {
    const char c = rest.front();
    rest.remove_prefix(1);
    if (c == '\n' || (c == '"' && !escaped)) break;
    // The letter n after a backslash becomes a line break; any other escaped character stands for
    // itself, so \" gives a quote and does not end the literal.
    if (escaped || c != '\\') literal += escaped && c == 'n' ? '\n' : c;
    escaped = !escaped && c == '\\';
  }
  return literal;
}

}  // namespace

std::vector<std::string> test_literals(std::string_view folder) {
  namespace fs = std::filesystem;
  const fs::recursive_directory_iterator walk(test::project_path("tests") / folder);
  std::vector<std::string> literals;
  // The set sorts the paths, since a directory walk comes in no specified order.
  for (const fs::path& path : std::set<fs::path>(fs::begin(walk), fs::end(walk))) {
    if (path.extension() != ".cpp") continue;
    const Bytes source = test::read_file(path);
    std::string_view rest = source;
    for (std::size_t quote = 0; (quote = rest.find('"')) != std::string_view::npos;) {
      const bool raw = rest.substr(0, quote).ends_with('R');
      rest.remove_prefix(quote + 1);
      literals.push_back(raw ? take_raw_literal(rest) : take_plain_literal(rest));
    }
  }
  return literals;
}

json::Value full_deck() {
  return json::parse(test::read_file(test::project_path("tests/model/full_deck.json"))).value();
}

}  // namespace korvelin::fuzz
