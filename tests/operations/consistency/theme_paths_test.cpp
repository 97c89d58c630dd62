// Whatever path of themes and saves led to a deck, it is the same deck, and its text stands out from its ground.
// A new deck in a built-in theme, with words on its title slide and on a slide of title and content, takes a second
// theme, then a third or the first again; once without a save, once saved and reopened before each theme and after
// it, and once saved only between the second theme and the first again. Each session must show what its saved file
// reopens as, each session of the path with saves must show what the session of the same path without them shows, and
// no title, subtitle or body may stand out from the ground of its page by less than 3:1, in a session or a file, where
// a new deck in the last theme shows it clearly.
//
// Every ordered pair of themes makes such paths, and each pair one third theme. The share of pairs that
// KORVELIN_CONSISTENCY_SHARE gives plays, chosen by KORVELIN_CONSISTENCY_SEED as the later step of the other test
// chooses its requests; 100 plays every pair and then holds the ledger of the paths to what it finds.
// KORVELIN_CONSISTENCY_DECK=TEXT plays only the pairs whose name ("theme axis then dividend") holds it.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <tuple>

#include "harness/contrast.h"
#include "harness/host.h"
#include "harness/round_trip/silent_losses.h"
#include "harness/samples.h"
#include "json/writer.h"
#include "operations/consistency/extra_cases.h"
#include "operations/consistency/ledger.h"
#include "operations/consistency/settings.h"
#include "operations/consistency/snapshots.h"
#include "operations/consistency/tally.h"
#include "support/base64.h"
#include "support/text.h"

namespace korvelin::test {
namespace {

using json::Array;
using json::Object;
using json::Value;

std::string text_of(const Value& value) { return std::string(value.as_string().value_or("")); }

constexpr double least_contrast = 3;

// How far two colours stand apart; none unless both are "#RRGGBB".
std::optional<double> contrast(const std::string& a, const std::string& b) {
  const auto plain = [](const std::string& color) {
    return color.size() == 7 && color[0] == '#' &&
           color.find_first_not_of("0123456789ABCDEFabcdef", 1) == std::string::npos;
  };
  if (!plain(a) || !plain(b)) return std::nullopt;
  return contrast_ratio(a, b);
}

// A colour of the snapshot as a value: a slot names a colour of the theme of the page's master, after its mapping.
std::string resolved(const Value& deck, const Value& master, const std::string& color) {
  if (color.starts_with('#')) return color;
  const Value* theme = &deck["theme"];
  if (master["themeId"] != (*theme)["id"]) {
    if (const Value& own = with_id(deck["masterThemes"], master["themeId"]); own.is_object()) theme = &own;
  }
  return text_of((*theme)["colors"][color]);
}

// The colour of the ground that the slide draws: its own, else its layout's, else its master's; none for a ground of a
// gradient or a picture, which has no one colour.
std::optional<std::string> ground_of(const Value& deck, const Value& slide) {
  const Value& layout = with_id(deck["layouts"], slide["layoutId"]);
  const Value& master = with_id(deck["masters"], layout["masterId"]);
  for (const Value* page : {&slide, &layout, &master}) {
    if ((*page)["backgroundGradient"].is_object() || (*page)["backgroundPicture"].is_object()) return std::nullopt;
    if ((*page)["background"].is_string()) return resolved(deck, master, text_of((*page)["background"]));
  }
  return std::nullopt;
}

// The least readable colour of the text's words on the ground, with its contrast.
struct Legibility {
  std::string ink, ground;
  double ratio = 0;
};

std::optional<Legibility> legibility(const Value& deck, const Value& slide, const Value& element) {
  const auto ground = ground_of(deck, slide);
  if (!ground || text_of(element["text"]).empty()) return std::nullopt;
  const Value& master = with_id(deck["masters"], with_id(deck["layouts"], slide["layoutId"])["masterId"]);
  std::vector<std::string> inks{text_of(element["style"]["color"])};
  for (const Value& run : element["runs"].items()) {
    if (run["color"].is_string() && !text_of(run["text"]).empty()) inks.push_back(text_of(run["color"]));
  }
  std::optional<Legibility> least;
  for (const std::string& ink : inks) {
    const std::string color = resolved(deck, master, ink);
    if (const auto ratio = contrast(color, *ground); ratio && (!least || *ratio < least->ratio)) {
      least = Legibility{color, *ground, *ratio};
    }
  }
  return least;
}

bool has_words(const Value& element) {
  return element["placeholder"] == "title" || element["placeholder"] == "subtitle" || element["placeholder"] == "body";
}

// The words of a new deck: a title and a subtitle on its title slide, and a title and a body on a slide of the layout
// of title and content, as the requests that put them there.
Array words_for(const std::string& theme) {
  Scene scene{Host(), {}};
  scene.host.ok("deck_new", Object{{"themeId", theme}});
  const Value deck = scene.host.deck();
  const Value& first = deck["slides"][0];
  const Value& master = with_id(deck["layouts"], first["layoutId"])["masterId"];
  Value content;
  for (const Value& layout : deck["layouts"].items()) {
    if (layout["masterId"] != master || layout["id"] == first["layoutId"]) continue;
    if (content.is_null() || layout["layoutType"] == "obj") content = layout["id"];
    if (layout["layoutType"] == "obj") break;
  }
  const auto type_into = [&](const Value& slide) {
    for (const Value& element : slide["elements"].items()) {
      if (!has_words(element)) continue;
      scene.send("text_splice", Object{{"slideId", slide["id"]},
                                       {"elementId", element["id"]},
                                       {"at", 0},
                                       {"insert", fmt::format("Words of the {}", text_of(element["placeholder"]))}});
    }
  };
  type_into(first);
  if (const auto added = scene.send("slide_add", Object{{"layoutId", content}})) type_into((*added)["slide"]);
  return std::move(scene.before);
}

struct Pair {
  std::size_t first, second, third;
};

class ThemePaths {
 public:
  ThemePaths() {
    const Array listed = Host::with_new_deck().ok("theme_list")["themes"].items();
    for (const Value& theme : listed) {
      if (std::string id = text_of(theme["id"]); std::ranges::find(themes_, id) == themes_.end()) {
        themes_.push_back(std::move(id));
      }
    }
    words_.resize(themes_.size());
    fresh_.resize(themes_.size());
    run_parallel(themes_.size(), [&](std::size_t index) {
      words_[index] = words_for(themes_[index]);
      fresh_[index] = open(index).deck();
    });
    const unsigned share = later_share();
    const std::uint64_t seed = later_seed();
    const auto chosen = setting("KORVELIN_CONSISTENCY_DECK");
    const std::size_t count = themes_.size();
    for (std::size_t a = 0; a < count; ++a) {
      for (std::size_t b = 0; b < count; ++b) {
        if (a == b || (a * count + b) % sample_every != 0) continue;
        // A third theme that turns with the pair, so that a whole run meets each as a third often.
        std::size_t c = (a + 2 * b + 1) % count;
        while (c == a || c == b) c = (c + 1) % count;
        const Pair pair{a, b, c};
        const std::string pair_name = fmt::format("theme {} then {}", themes_[a], themes_[b]);
        if (chosen ? !pair_name.contains(*chosen) : !follows_later(pair_name, share, seed)) continue;
        pairs_.push_back(pair);
      }
    }
    whole_ = share == 100 && !chosen && sample_every == 1;
    outcomes_.resize(pairs_.size());
    fmt::print("{} of the {} ordered pairs of themes play their paths, by the share {}% and the seed {}\n",
               pairs_.size(), count * (count - 1), share, seed);
  }

  void run() {
    run_parallel(pairs_.size(), [&](std::size_t index) { outcomes_[index] = play(pairs_[index]); });
    std::vector<PackageToCheck> batch;
    std::swap(batch, unchecked_);
    check(batch);
  }

  void report() const {
    std::map<std::string, Kind> kinds;
    std::set<const KnownDifference*> matched;
    std::vector<std::string> unknown;
    for (const std::vector<Found>& found : outcomes_) {
      for (const Found& each : found) {
        const std::string fault = each.known ? std::to_string(each.known->fault) : "?";
        Kind& kind = kinds[fmt::format("fault {}: {}: {}", fault, each.op, each.where)];
        if (kind.examples.size() < 3) kind.examples.push_back(each.line);
        kind.paths.insert(each.line.substr(0, each.line.find(':')));
        if (each.known) {
          matched.insert(each.known);
        } else {
          unknown.push_back(each.line);
        }
      }
    }
    std::vector<std::pair<std::size_t, const std::string*>> commonest;
    for (const auto& [name, kind] : kinds) commonest.emplace_back(kind.paths.size(), &name);
    std::ranges::sort(commonest, std::greater());
    fmt::print("The kinds of differences on the paths of themes:\n");
    for (const auto& [count, name] : commonest) {
      fmt::print("{:5} paths, {}\n", count, *name);
      for (const std::string& example : kinds.at(*name).examples) fmt::print("        {}\n", example.substr(0, 400));
    }
    constexpr std::size_t listed = 40;
    if (unknown.size() > listed) unknown.resize(listed);
    EXPECT_TRUE(unknown.empty()) << join(unknown, "\n");
    if (whole_) {
      for (const KnownDifference& entry : known_path_differences()) {
        EXPECT_TRUE(matched.contains(&entry))
            << "no longer found: " << entry.deck << " " << entry.op << " " << entry.where;
      }
    }
    EXPECT_EQ(package_faults_, "");
  }

 private:
  struct Kind {
    std::set<std::string> paths;
    std::vector<std::string> examples;
  };

  // A session of the new deck in the theme with its words.
  Host open(std::size_t theme) const {
    Host host;
    host.ok("deck_new", Object{{"themeId", themes_[theme]}});
    for (const Value& request : words_[theme]) host.ok(text_of(request["op"]), request["params"]);
    return host;
  }

  static Host reopened(const Bytes& package) { return Host::with_package(package); }

  // The saved file of the session, and the snapshot that it reopens as.
  struct Saved {
    Bytes package;
    Value unsaved;
  };
  static std::optional<Saved> save(Host& host, std::vector<Found>& found, const std::string& path) {
    const Value saved = host.send("deck_save");
    if (saved["ok"] != true) {
      found.push_back(
          {"deck_save", "answer", fmt::format("{}: the save answered {}", path, json::to_text(saved)), nullptr});
      return std::nullopt;
    }
    return Saved{*base64_decode(*saved["data"].as_string()), saved["unsaved"]};
  }

  // What differs between two snapshots that should show the same, each difference under the name of the path.
  static void compare(const std::string& deck, const std::string& op, const Value& expected, const Value& shown,
                      const Value& unsaved, std::vector<Found>& found) {
    for (const Difference& difference : shown_differences_with_maps(expected, shown)) {
      if (!unsaved.is_null() && reported(unsaved, difference)) continue;
      std::string where = where_of(expected, difference);
      std::string line = fmt::format("{}: {}: {} ({}{}): {} became {}", deck, op, where,
                                     difference.element.empty() ? difference.page : difference.element, difference.path,
                                     json::to_text(difference.edited).substr(0, 200),
                                     json::to_text(difference.reopened).substr(0, 200));
      const KnownDifference* entry = known(deck, op, where, known_path_differences());
      found.push_back({op, std::move(where), std::move(line), entry});
    }
  }

  // Text that the deck shows faint on its ground where the new deck in its last theme shows it clearly.
  void check_contrast(const std::string& deck, const std::string& op, const Value& shown, std::size_t last,
                      std::vector<Found>& found) const {
    const Value& fresh = fresh_[last];
    const Array& slides = shown["slides"].items();
    for (std::size_t index = 0; index < slides.size() && index < fresh["slides"].items().size(); ++index) {
      const Value& slide = slides[index];
      const Value& fresh_slide = fresh["slides"][index];
      for (const Value& element : slide["elements"].items()) {
        if (!has_words(element)) continue;
        const auto seen = legibility(shown, slide, element);
        if (!seen || seen->ratio >= least_contrast) continue;
        const auto alike = std::ranges::find_if(fresh_slide["elements"].items(), [&](const Value& it) {
          return it["placeholder"] == element["placeholder"];
        });
        if (alike == fresh_slide["elements"].items().end()) continue;
        const auto clear = legibility(fresh, fresh_slide, *alike);
        if (!clear || clear->ratio < least_contrast) continue;
        std::string where = fmt::format("slides/{} contrast", text_of(element["placeholder"]));
        std::string line = fmt::format(
            "{}: {}: {} ({}): {} on {} stands out by {:.2f}:1, in a new deck {} on {} by {:.2f}:1", deck, op, where,
            text_of(element["id"]), seen->ink, seen->ground, seen->ratio, clear->ink, clear->ground, clear->ratio);
        const KnownDifference* entry = known(deck, op, where, known_path_differences());
        found.push_back({op, std::move(where), std::move(line), entry});
      }
    }
  }

  // The session at the end of a path and its file: each is checked for faint text, and the file against the session.
  // The file is kept for the package checker where asked.
  std::optional<Bytes> saved_and_reopened(Host& host, const Value& session, const std::string& deck,
                                          const std::string& path, std::size_t last, std::vector<Found>& found,
                                          bool keep = false) {
    check_contrast(deck, path, session, last, found);
    const auto saved = save(host, found, deck);
    if (!saved) return std::nullopt;
    const std::string op = path.empty() ? "saved" : path + ", saved";
    const Value shown = reopened(saved->package).deck();
    compare(deck, op, session, shown, saved->unsaved, found);
    check_contrast(deck, op, shown, last, found);
    if (keep) check_later({deck + ": " + op, saved->package, std::nullopt});
    return saved->package;
  }

  void check_later(PackageToCheck package) {
    constexpr std::size_t batch_size = 200;
    std::vector<PackageToCheck> batch;
    {
      const std::scoped_lock lock(mutex_);
      unchecked_.push_back(std::move(package));
      if (unchecked_.size() >= batch_size) std::swap(batch, unchecked_);
    }
    check(batch);
  }

  void check(const std::vector<PackageToCheck>& batch) {
    if (batch.empty() || !have_samples()) return;
    std::string faults = package_faults(batch);
    const std::scoped_lock lock(mutex_);
    package_faults_ += faults;
  }

  std::vector<Found> play(const Pair& pair) {
    std::vector<Found> found;
    const auto theme = [&](std::size_t index) { return Object{{"themeId", themes_[index]}}; };
    const std::string two = fmt::format("theme {} then {}", themes_[pair.first], themes_[pair.second]);
    const std::string three = fmt::format("{} then {}", two, themes_[pair.third]);
    const std::string again = fmt::format("{} then {}", two, themes_[pair.first]);

    // Without a save: two themes, then a third, and in another session the first again.
    Host plain = open(pair.first);
    plain.ok("theme_apply", theme(pair.second));
    const Value plain_two = plain.deck();
    const auto two_saved = saved_and_reopened(plain, plain_two, two, "theme_apply", pair.second, found);
    plain.ok("theme_apply", theme(pair.third));
    const Value plain_three = plain.deck();
    saved_and_reopened(plain, plain_three, three, "theme_apply, theme_apply", pair.third, found);
    Host back = open(pair.first);
    back.ok("theme_apply", theme(pair.second));
    back.ok("theme_apply", theme(pair.first));
    const Value plain_again = back.deck();
    saved_and_reopened(back, plain_again, again, "theme_apply, theme_apply again", pair.first, found);
    // Saved only after the second theme, before the first again.
    if (two_saved) {
      Host later = reopened(*two_saved);
      later.ok("theme_apply", theme(pair.first));
      const Value shown = later.deck();
      const std::string path = "theme_apply, saved, theme_apply again";
      compare(again, path, plain_again, shown, Value(), found);
      saved_and_reopened(later, shown, again, path, pair.first, found);
    }

    // With a save and a reopen before each theme and after it.
    Host first = open(pair.first);
    const auto package = saved_and_reopened(first, first.deck(), two, "", pair.first, found);
    if (!package) return found;
    Host file = reopened(*package);
    file.ok("theme_apply", theme(pair.second));
    const Value saved_two = file.deck();
    compare(two, "saved, theme_apply", plain_two, saved_two, Value(), found);
    const auto second = saved_and_reopened(file, saved_two, two, "saved, theme_apply", pair.second, found, true);
    if (!second) return found;
    for (const auto& [name, next, plain_deck] :
         {std::tuple{&three, pair.third, &plain_three}, std::tuple{&again, pair.first, &plain_again}}) {
      Host later = reopened(*second);
      later.ok("theme_apply", theme(next));
      const Value shown = later.deck();
      const std::string path =
          fmt::format("saved, theme_apply, saved, theme_apply{}", next == pair.first ? " again" : "");
      compare(*name, path, *plain_deck, shown, Value(), found);
      saved_and_reopened(later, shown, *name, path, next, found, true);
    }
    return found;
  }

  std::vector<std::string> themes_;
  std::vector<Array> words_;
  std::vector<Value> fresh_;  // A new deck of each theme with its words, which shows its text as the theme means.
  std::vector<Pair> pairs_;
  std::vector<std::vector<Found>> outcomes_;
  bool whole_ = false;
  std::mutex mutex_;
  std::vector<PackageToCheck> unchecked_;
  std::string package_faults_;
};

TEST(ThemePaths, EveryPathOfThemesAndSavesGivesOneDeckThatReads) {
  ThemePaths paths;
  paths.run();
  paths.report();
}

}  // namespace
}  // namespace korvelin::test
