// Saving through the C interface, answer included: it must cost what the change costs, apart from copying bytes.
#include <zlib.h>

#include <vector>

#include "harness/claims.h"
#include "harness/decks.h"
#include "harness/engine.h"
#include "opc/package.h"

namespace korvelin::bench {
namespace {

// Expects a session with its deck ready. Nothing is edited between iterations, so each saves the
// same content.
void save_repeatedly(benchmark::State& state, Engine& engine) {
  const std::string request = request_text("deck_save");
  for (auto _ : state) engine.run(request);
}

// Needs a deck of at least seven slides, which both callers give. The edit goes into the bullets
// of slide 7 and stays outside the timed loop.
void save_after_one_word(benchmark::State& state, const Bytes& package) {
  Engine engine;
  engine.run(open_request(package));
  engine.send("text_splice",
              json::Object{{"slideId", "slide7"}, {"elementId", "slide7-3"}, {"at", 0}, {"insert", "word "}});
  save_repeatedly(state, engine);
}

void save_talk(benchmark::State& state) { save_after_one_word(state, talk()); }

void save_album(benchmark::State& state) { save_after_one_word(state, album()); }

void deflate_album_with_zlib(benchmark::State& state) {
  constexpr int level = 6;
  const auto package = opc::Package::open(album()).value();
  std::vector<opc::Blob> parts;
  for (const std::string_view name : package.part_names()) parts.push_back(package.get(name).value());
  // One buffer serves every part. Its size covers the worst case for the whole album, far more
  // than a single picture needs.
  std::vector<Bytef> output(compressBound(album().size()));
  for (auto _ : state) {
    for (const opc::Blob& part : parts) {
      // compress2 reads the capacity here and overwrites it with the compressed length, so it is
      // set again for each part.
      uLongf size = output.size();
      compress2(output.data(), &size, reinterpret_cast<const Bytef*>(part.view().data()), part.size(), level);
    }
  }
}

void save_new_slides(benchmark::State& state) {
  Engine engine;
  engine.send("deck_new");
  const std::string add_slide = request_text("slide_add");
  // Counting starts at 1, so an argument of 500 sends 499 additions on top of what deck_new makes.
  for (std::int64_t count = 1; count < state.range(0); ++count) engine.run(add_slide);
  save_repeatedly(state, engine);
}

BENCHMARK(save_talk)->Unit(benchmark::kMillisecond);
BENCHMARK(save_album)->Unit(benchmark::kMillisecond);
BENCHMARK(deflate_album_with_zlib)->Unit(benchmark::kMillisecond);
BENCHMARK(save_new_slides)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
// The other side is measured in another source file; a filter that leaves it out makes this claim
// "not run". The bound is written 1.0 / 5 because 1 / 5 in integers is 0.
CLAIM_RATIO("Saving one word in 500 slides against opening them", "save_talk", "open_talk/500", 1.0 / 5);
CLAIM_RATIO("Saving one word in 50 MB of pictures against zlib", "save_album", "deflate_album_with_zlib", 1.0 / 3);
CLAIM_RATIO("Saving 50 MB of pictures after one edit against copying their opening request", "save_album",
            "copy_album_request", 1.5);
CLAIM_RATIO("Saving new slides: 2,000 against 500", "save_new_slides/2000", "save_new_slides/500", 5);

}  // namespace
}  // namespace korvelin::bench
