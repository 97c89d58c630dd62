// write_seeds FOLDER: writes the first inputs of each fuzzer into a subfolder named after it. They are made from the
// tests, and from the sample decks when those are there.
#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "drawingml/list_levels.h"
#include "fuzz/harness/checked_session.h"
#include "fuzz/harness/random_requests.h"
#include "fuzz/harness/starting_deck.h"
#include "fuzz/harness/test_literals.h"
#include "harness/damaged_decks.h"
#include "harness/deck_builder.h"
#include "harness/sample_media.h"
#include "harness/samples.h"
#include "harness/vba_builder.h"
#include "json/reader.h"
#include "json/writer.h"
#include "opc/package.h"
#include "support/base64.h"
#include "support/hash.h"
#include "support/text.h"
#include "xml/editor.h"
#include "xml/names.h"

namespace korvelin::fuzz {
namespace {

using namespace std::string_literals;

constexpr std::size_t small_seed = 2048;
constexpr std::size_t largest_sample = 1 << 20;
// Each input of the package fuzzer is read twice and saved once, at a cost that follows its markup, so a large seed
// costs the run many small ones; its mutations grow what they need.
constexpr std::size_t largest_package_seed = 32 << 10;

class Seeds {
 public:
  explicit Seeds(std::filesystem::path folder) : folder_(std::move(folder)) {}

  void add(std::string_view fuzzer, ByteView seed) const {
    std::filesystem::create_directories(folder_ / fuzzer);
    test::write_file(folder_ / fuzzer / sha256_hex(seed), seed);
  }

 private:
  std::filesystem::path folder_;
};

// The text styles of a master and of the presentation state nine levels, and a theme names a font for some thirty
// scripts, each read, written and shown in a snapshot by the same code; they were half the markup of each run. Two of
// each keep those paths, and the mutations that take elements from other parts bring more back.
std::optional<std::string> shorten_markup(const xml::Document& document) {
  constexpr std::size_t kept = 2;
  xml::Editor editor(document);
  const xml::Node root = editor.root();
  const auto shorten_levels = [&](xml::Node style) {
    for (const xml::Name level : std::span(drawingml::list_level_elements).subspan(kept)) {
      editor.remove(style.child(level));
    }
  };
  if (root.is(p::sldMaster)) {
    for (const xml::Node style : root.child(p::txStyles).children()) shorten_levels(style);
  } else if (root.is(p::presentation)) {
    shorten_levels(root.child(p::defaultTextStyle));
  } else if (root.is(a::theme)) {
    for (const xml::Node font : root.child(a::themeElements, a::fontScheme).children()) {
      const std::vector<xml::Node> scripts = font.children(a::font).to_vector();
      for (std::size_t index = kept; index < scripts.size(); ++index) editor.remove(scripts[index]);
    }
  }
  if (editor.empty()) return std::nullopt;
  return editor.render();
}

// Leaves out what costs time in every run and takes no paths of its own, and passes the parts on to other fuzzers.
void add_package(const Seeds& seeds, const Bytes& archive) {
  auto package = opc::Package::open(archive);
  if (!package) return seeds.add("zip", archive);
  std::size_t markup = 0;
  for (const opc::Package whole = *package; const std::string_view name : whole.part_names()) {
    const Bytes contents(whole.get(name).value().view());
    if (name.ends_with("vbaProject.bin")) {
      seeds.add("vba_project", contents);
    } else if (!whole.parse(name)) {
      if (name.contains("/media/")) seeds.add("media", contents.substr(0, small_seed));
      package->put(name, contents.substr(0, small_seed));
    } else {
      if (contents.size() < small_seed && !name.ends_with(".rels")) seeds.add("xml", contents);
      markup += contents.size();
      if (const auto shortened = shorten_markup(whole.parse(name).value())) package->put(name, *shortened);
    }
  }
  if (markup <= largest_package_seed) seeds.add("package", package->save().value());
}

// The first slide and each of its elements, pasted into a new deck.
void add_pastes(const Seeds& seeds, const json::Value& deck) {
  const auto line = [](std::string_view op, const json::Object& params) {
    return json::to_text(json::Object{{"op", op}, {"params", params}});
  };
  const json::Value& slide = deck["slides"][0];
  seeds.add("request", line("slide_paste", {{"slides", json::Array(1, slide)}}));
  for (const json::Value& element : slide["elements"].items()) {
    seeds.add("request", line("element_paste", {{"slideId", "slide2"}, {"elements", json::Array(1, element)}}));
  }
}

void add_samples(const Seeds& seeds) {
  for (const std::string& name : test::sample_decks()) {
    const Bytes archive = test::read_deck(name);
    CheckedSession session;
    if (archive.size() > largest_sample || !session.open(archive)) continue;
    add_pastes(seeds, session.deck());
    add_package(seeds, save_shortened(session).value_or(archive));
  }
  for (const std::string& name : test::damaged_decks()) seeds.add("zip", test::read_deck(name));
}

void add_random_edits(const Seeds& seeds) {
  constexpr unsigned script_count = 40;
  constexpr std::size_t script_length = 16;
  constexpr unsigned scripts_per_package = 4;
  constexpr std::size_t further_edits = 60;
  for (unsigned seed = 0; seed < script_count; ++seed) {
    test::Dice dice(seed);
    CheckedSession session;
    session.open(starting_deck());
    std::vector<std::string> lines;
    // Some start anew, so that saving a new deck stays among the paths that the corpus takes.
    if (seed % scripts_per_package == 0) {
      session.send("deck_new");
      lines.emplace_back(R"({"op":"deck_new"})");
    }
    for (const json::Value& request : edit_at_random(session, dice, script_length))
      lines.push_back(json::to_text(request));
    seeds.add("request", join(lines, "\n"));
    // Mostly the small deck, and one new deck in the built-in theme.
    if (seed % scripts_per_package != 2 && seed != 0) continue;
    edit_at_random(session, dice, further_edits);
    add_package(seeds, save_shortened(session).value());
  }
}

void add_macros(const Seeds& seeds) {
  for (const char* folder : {"vba", "macro"}) {
    for (const std::string& text : test_literals(folder)) {
      if (!text.contains(' ')) continue;
      if (text.contains("\nEnd ")) seeds.add("vba", concat({text, "\f", text, "\f", text}));
      seeds.add("vba", concat({"Sub Main()\nOn Error Resume Next\n", text, "\nEnd Sub\n"}));
      if (!text.contains('\n')) seeds.add("vba", concat({"Sub Main()\nx = ", text, "\nEnd Sub\n"}));
    }
  }
  for (const std::uint16_t code_page : {932, 936, 949, 950, 1251, 54'936, 65'001}) {
    const test::ProjectText project{{{"M", "Sub Main()\nEnd Sub ' ж"}, {"C", "Dim x", "Class"}}, {"stdole"}, code_page};
    seeds.add("vba_project", test::compound_file(test::project_streams(project)));
    seeds.add("vba_project", test::dir_stream(project));
    seeds.add("vba_project", test::compress_container(test::dir_stream(project)));
  }
}

void add_small_files(const Seeds& seeds) {
  for (const std::string& data : {test::png_data(9, 7), test::gif_data(2, 2), test::wav_data(1), test::mp4_data()}) {
    seeds.add("media", base64_decode(data).value());
  }
  seeds.add("media",
            "\0\0\0\x0c"
            "ftypisom\0\0\0\x2cmoov\0\0\0\x24mvhd"s +
                Bytes(small_seed, '\1'));
  for (const std::string& text : test_literals("xml")) seeds.add("xml", text);
  for (const std::string_view text : {"", "Zm9vYmE=", "Zg==Zm9v", "+/+/"}) seeds.add("base64", text);
  seeds.add("base64", base64_encode(Bytes(200, '\x7F')));

  opc::Package package = opc::Package::create();
  seeds.add("zip", package.save().value());
  package.put("/é/a.xml", "<a/>");
  package.add_relationship("/", opc::standard_relationship_type("officeDocument"), "/é/a.xml").value();
  seeds.add("zip", package.save().value());
  seeds.add("zip", test::DeckBuilder().bytes());
  seeds.add("package", test::tangled_master_deck());
  seeds.add("package", test::theme_as_layout_deck());
  seeds.add("package", test::master_as_slide_deck());
  seeds.add("package", test::pictures_of_page_relationships_deck());
}

}  // namespace
}  // namespace korvelin::fuzz

int main(int argc, char** argv) {
  using namespace korvelin::fuzz;
  if (argc != 2) {
    fmt::print(stderr, "usage: write_seeds FOLDER\n");
    return 2;
  }
  const Seeds seeds(argv[1]);
  add_small_files(seeds);
  add_macros(seeds);
  add_pastes(seeds, full_deck());
  add_random_edits(seeds);
  add_samples(seeds);
}
