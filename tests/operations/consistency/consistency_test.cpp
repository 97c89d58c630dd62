// What the session shows after one edit is what its saved file reopens as, unless the save's `unsaved` says otherwise.
// Every sample deck, and a new deck in every built-in theme, takes each editing request of the protocol's examples,
// aimed at it, the edits that change its look, the requests of the extra cases for it, and requests on a text whose
// runs state their own values, each alone in a session of its own; every deck made to show a fault, in the folder of
// findings beside the decks, takes all but the examples. The snapshots are compared by what they show, and every
// difference must be reported by the save or stand in the ledger of known ones.
//
// A later step then holds what follows the theme to the same account: the session and the session opened from its
// saved file each take a new theme, new colours and new fonts, one at a time, and must still show the same. That step
// plays the request again for each later one, so the whole of it about doubles the time of the test; it follows a share
// of the requests, chosen by a seed, unless the whole is asked for, and every request on a deck made to show a fault.
//
// KORVELIN_CONSISTENCY_DECK=TEXT plays only the decks whose name holds it ("theme harbor" for a new deck),
// KORVELIN_CONSISTENCY_OP=NAME only the requests of that operation, and KORVELIN_CONSISTENCY_THREADS=N sets how many
// sessions run at once. KORVELIN_CONSISTENCY_SHARE=PERCENT sets the share of requests that the later step follows (100
// for all, 0 for none) and KORVELIN_CONSISTENCY_SEED=N which ones. A run so narrowed does not hold the ledger to what
// it finds; a share holds only the entries of the first step.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <ranges>

#include "harness/host.h"
#include "harness/protocol_examples.h"
#include "harness/round_trip/differences.h"
#include "harness/round_trip/silent_losses.h"
#include "harness/samples.h"
#include "json/writer.h"
#include "operations/consistency/aiming.h"
#include "operations/consistency/extra_cases.h"
#include "operations/consistency/later_requests.h"
#include "operations/consistency/ledger.h"
#include "operations/consistency/own_values.h"
#include "operations/consistency/settings.h"
#include "operations/consistency/snapshots.h"
#include "operations/consistency/tally.h"
#include "support/base64.h"
#include "support/number_text.h"
#include "support/text.h"

namespace korvelin::test {
namespace {

using json::Array;
using json::Object;
using json::Value;

std::string text_of(const Value& value) { return std::string(value.as_string().value_or("")); }

// The edits that change the look of a whole deck or page.
constexpr std::string_view look_edits[] = {"theme_apply",   "theme_colors",       "theme_fonts",
                                           "fonts_replace", "slide_apply_layout", "slide_background_alpha"};

bool changes_looks(std::string_view op) { return std::ranges::find(look_edits, op) != std::end(look_edits); }

// A sample deck, or a new one in a built-in theme.
struct Source {
  std::string name;
  std::optional<Bytes> package;
  std::string theme;
  std::size_t turn;   // Its place among all decks or all themes, which a narrowed run keeps.
  std::size_t place;  // Its place among all decks and then all themes, which a narrowed run keeps too.
  std::vector<LaterRequest> later = {};
  // A deck made to show a fault: it takes the look edits and its extra cases but not the examples, it meets every
  // layout, and the later step follows each of its requests.
  bool finding = false;

  Host open() const {
    if (package) return Host::with_package(*package);
    Host host;
    host.ok("deck_new", Object{{"themeId", theme}});
    return host;
  }
};

// A request of an example, with the deck that it was written against.
struct Written {
  std::string op;
  Value params;
  Value scene;
};

std::vector<std::string> replicable_operations() {
  std::vector<std::string> names;
  const Value ready = Host().ready();
  for (const Value& operation : ready["operations"].items()) {
    if (operation["replicable"] == true) names.push_back(text_of(operation["name"]));
  }
  return names;
}

// Each block of a page starts from its first one, so each request is written against the deck that the first block
// and the requests before it in its own block leave.
std::vector<Written> written_requests() {
  const std::vector<std::string> editing = replicable_operations();
  std::vector<Written> requests;
  std::set<std::string> seen;
  for (const std::string& page : protocol_pages()) {
    const auto blocks = code_blocks(page, "js");
    for (std::size_t index = 0; index < blocks.size(); ++index) {
      Host host;
      if (index > 0) {
        for (const Exchange& exchange : read_example(blocks.front())) host.request(with_payloads(exchange.request));
      }
      for (const Exchange& exchange : read_example(blocks[index])) {
        const Value request = with_payloads(exchange.request);
        const std::string op = text_of(request["op"]);
        if (std::ranges::find(editing, op) != editing.end() && seen.insert(exchange.request).second) {
          const Value params = request["params"].is_object() ? request["params"] : Value(Object());
          requests.push_back({op, params, host.ready()["documentKey"].is_string() ? host.deck() : Value()});
        }
        host.request(request);
      }
    }
  }
  return requests;
}

// The built-in themes, each once, in the order that the list gives them.
std::vector<std::string> theme_ids() {
  std::vector<std::string> ids;
  const Array listed = Host::with_new_deck().ok("theme_list")["themes"].items();
  for (const Value& theme : listed) {
    if (std::string id = text_of(theme["id"]); std::ranges::find(ids, id) == ids.end()) ids.push_back(std::move(id));
  }
  return ids;
}

std::vector<Source> sources() {
  std::vector<Source> found;
  const auto chosen = setting("KORVELIN_CONSISTENCY_DECK");
  const auto wanted = [&](std::size_t index, const std::string& name) {
    return chosen ? name.contains(*chosen) : index % sample_every == 0;
  };
  const std::vector<std::string> decks = sample_decks();
  for (std::size_t index = 0; index < decks.size(); ++index) {
    if (wanted(index, decks[index])) found.push_back({decks[index], read_deck(decks[index]), "", index, index});
  }
  const std::vector<std::string> made = findings();
  for (std::size_t index = 0; index < made.size(); ++index) {
    if (const std::string name = "findings/" + made[index]; wanted(0, name)) {
      found.push_back({name, read_finding(made[index]), "", index, index, {}, true});
    }
  }
  std::set<std::string> themes;
  const Array listed = Host::with_new_deck().ok("theme_list")["themes"].items();
  for (std::size_t index = 1; index < listed.size(); ++index) {
    const std::string id = text_of(listed[index]["id"]);
    const std::size_t turn = themes.size();
    if (themes.insert(id).second && wanted(index, "theme " + id)) {
      found.push_back({"theme " + id, std::nullopt, id, turn, decks.size() + turn});
    }
  }
  return found;
}

// The look-changing edits with values chosen for the deck: themes of light and dark layouts and one more that each deck
// takes in turn, so that every built-in theme meets some decks; colours, fonts, the deck's own fonts replaced, other
// layouts for its first slide, and a see-through background on every slide; an instant effect; and new slides of its
// first slide's master, whose placeholders take what the slots state. A deck made to show a fault moves its first
// slide to each other layout and adds a slide of each, so that it meets whatever slot shows the fault; others meet a
// few layouts of their first slide's master, of other types.
std::vector<std::pair<std::string, Value>> chosen_edits(const Value& deck, const std::string& turn_theme,
                                                        bool every_layout) {
  std::vector<std::pair<std::string, Value>> edits;
  for (const std::string theme : {"harbor", "vapor-trail"})
    edits.emplace_back("theme_apply", Object{{"themeId", theme}});
  if (turn_theme != "harbor" && turn_theme != "vapor-trail")
    edits.emplace_back("theme_apply", Object{{"themeId", turn_theme}});
  edits.emplace_back("theme_colors", Object{{"colorsId", "green"}});
  edits.emplace_back("theme_fonts", Object{{"fontsId", "garamond"}});
  const Value& fonts = deck["theme"]["fonts"];
  edits.emplace_back("fonts_replace", Object{{"from", fonts["minor"]}, {"to", "Carlito"}});
  if (fonts["major"] != fonts["minor"])
    edits.emplace_back("fonts_replace", Object{{"from", fonts["major"]}, {"to", "Georgia"}});
  const Value& first = deck["slides"][0];
  const Value& master = with_id(deck["layouts"], first["layoutId"])["masterId"];
  std::set<std::string> types{text_of(with_id(deck["layouts"], first["layoutId"])["layoutType"])};
  std::vector<Value> added{first["layoutId"]};
  for (const Value& layout : deck["layouts"].items()) {
    constexpr std::size_t most = 4;
    if (every_layout) {
      if (layout["id"] == first["layoutId"]) continue;
      edits.emplace_back("slide_apply_layout", Object{{"slideId", first["id"]}, {"layoutId", layout["id"]}});
      added.push_back(layout["id"]);
      continue;
    }
    if (layout["masterId"] != master || !types.insert(text_of(layout["layoutType"])).second || types.size() > most) {
      continue;
    }
    edits.emplace_back("slide_apply_layout", Object{{"slideId", first["id"]}, {"layoutId", layout["id"]}});
    added.push_back(layout["id"]);
  }
  if (first.is_object()) {
    for (const Value& layout : added) edits.emplace_back("slide_add", Object{{"layoutId", layout}});
  }
  // The examples animate only with effects that take time.
  if (const Value& element = first["elements"][0]; element.is_object()) {
    edits.emplace_back("animation_add",
                       Object{{"slideId", first["id"]}, {"elementId", element["id"]}, {"effect", "appear"}});
  }
  Array slides;
  for (const Value& slide : deck["slides"].items()) slides.push_back(slide["id"]);
  edits.emplace_back("slide_background_alpha", Object{{"slideIds", slides}, {"transparency", 40}});
  return edits;
}

struct Case {
  std::size_t source;
  std::string op;
  Value params;
  Array before = {};                         // Requests that set the scene.
  bool extra = false;                        // Of the extra cases, which must be taken.
  bool later = false;                        // Whether the later step follows it.
  std::vector<LaterRequest> own_later = {};  // The later requests that an extra case names, which always follow it.
};

struct Outcome {
  std::vector<Found> first, later;
  std::string fault;  // Of the save, or of the package.
};

class Consistency {
 public:
  Consistency() : sources_(sources()) {}

  void prepare(const std::vector<Written>& written) {
    std::vector<std::string> unplayed = replicable_operations();
    for (const Written& request : written) std::erase(unplayed, request.op);
    EXPECT_EQ(join(unplayed, " "), "") << "editing operations that no example plays";
    const auto op = setting("KORVELIN_CONSISTENCY_OP");
    std::vector<std::vector<Case>> per_source(sources_.size());
    const std::vector<std::string> themes = theme_ids();
    run_parallel(sources_.size(), [&](std::size_t index) {
      Source& source = sources_[index];
      const Value deck = source.open().deck();
      const auto open = [&] { return source.open(); };
      std::vector<ExtraCase> extra = extra_cases(source.name, open);
      for (const Written& request : written) {
        if (request.scene.is_null() || source.finding) continue;
        if (auto aimed = aimed_at(request.params, request.scene, deck)) {
          per_source[index].push_back({index, request.op, std::move(*aimed)});
        }
      }
      for (auto& [name, params] : chosen_edits(deck, themes[source.place % themes.size()], source.finding))
        per_source[index].push_back({index, name, std::move(params)});
      std::ranges::move(own_value_cases(deck, source.turn, themes, open), std::back_inserter(extra));
      for (ExtraCase& it : extra) {
        per_source[index].push_back(
            {index, std::move(it.op), std::move(it.params), std::move(it.before), true, false, std::move(it.later)});
      }
      source.later = later_requests(deck, source.turn, themes);
    });
    const unsigned share = later_share();
    const std::uint64_t seed = later_seed();
    for (auto& cases : per_source) {
      for (Case& it : cases) {
        if (op && it.op != *op) continue;
        it.later = sources_[it.source].finding ||
                   follows_later(fmt::format("{} {} {}", sources_[it.source].name, it.op, json::to_text(it.params)),
                                 share, seed);
        cases_.push_back(std::move(it));
      }
    }
    outcomes_.resize(cases_.size());
    whole_ = have_samples() && !setting("KORVELIN_CONSISTENCY_DECK") && !op && sample_every == 1;
    whole_later_ = whole_ && share == 100;
    if (share < 100) fmt::print("The later step follows {}% of the requests, by the seed {}\n", share, seed);
  }

  void run() {
    run_parallel(cases_.size(), [&](std::size_t index) { outcomes_[index] = play(cases_[index]); });
    check_packages();
  }

  // Every difference that neither the save nor the ledger names fails, as does every entry of the ledger that no
  // difference matches when all was played.
  void report() {
    Tally tally;
    std::size_t later = 0;
    for (const Source& source : sources_) tally.play(source.name);
    for (std::size_t index = 0; index < cases_.size(); ++index) {
      const Case& it = cases_[index];
      const Outcome& outcome = outcomes_[index];
      const std::string& name = sources_[it.source].name;
      const std::string request = fmt::format("{}: {} {}", name, it.op, json::to_text(it.params).substr(0, 300));
      EXPECT_EQ(outcome.fault, "") << request;
      later += it.later || !it.own_later.empty();
      for (const auto& [step, found] :
           {std::pair{Step::first, &outcome.first}, std::pair{Step::later, &outcome.later}}) {
        std::vector<std::string> unknown;
        for (const Found& each : *found) {
          if (!each.known) unknown.push_back(fmt::format("{}: {}", each.op, each.line));
          tally.count(name, step, each);
        }
        EXPECT_TRUE(unknown.empty()) << request << "\n  " << join(unknown, "\n  ");
        if (!found->empty() || !outcome.fault.empty()) tally.fail(name, step, changes_looks(it.op));
      }
    }
    for (const KnownDifference& entry : known_differences()) {
      if (entry.op.contains(" then ") ? whole_later_ : whole_) {
        EXPECT_TRUE(tally.matched(entry)) << "no longer found: " << entry.deck << " " << entry.op << " " << entry.where;
      }
    }
    tally.print(cases_.size(), later);
    EXPECT_EQ(package_faults_, "");
  }

 private:
  // A session of the case's deck after the requests that set its scene.
  Host staged(const Case& it) const {
    Host host = sources_[it.source].open();
    for (const Value& request : it.before) host.ok(text_of(request["op"]), request["params"]);
    return host;
  }

  Outcome play(const Case& it) {
    const Source& source = sources_[it.source];
    Host host = staged(it);
    const Value answer = host.send(it.op, it.params);
    if (it.extra && answer["ok"] != true)
      return {{}, {}, fmt::format("the request answered {}", json::to_text(answer))};
    if (answer["ok"] != true || !answer.find("changed")) return {};
    const Value edited = host.deck(), saved = host.send("deck_save");
    if (saved["ok"] != true) return {{}, {}, fmt::format("the save answered {}", json::to_text(saved))};
    Bytes package = *base64_decode(*saved["data"].as_string());
    // A file that does not open is a difference of its own, which leaves nothing more to compare.
    Host reopened;
    if (const Value opened = reopened.open(package); opened["ok"] != true) {
      std::string line = fmt::format("the saved file does not open: {}", json::to_text(opened));
      return {{{it.op, "open", line.substr(0, 600), known(source.name, it.op, "open")}}, {}, ""};
    }
    Outcome outcome;
    outcome.first = unreported(source.name, it.op, edited, reopened.deck(), saved["unsaved"], Step::first);
    std::vector<LaterRequest> later = it.own_later;
    if (it.later) later.insert(later.end(), source.later.begin(), source.later.end());
    if (!later.empty()) {
      // The first later request takes the sessions at hand; each other one, sessions played again to the same point.
      follow(it, later.front(), std::move(host), std::move(reopened), saved["unsaved"], outcome);
      for (const LaterRequest& each : later | std::views::drop(1)) {
        Host again = staged(it);
        again.send(it.op, it.params);
        follow(it, each, std::move(again), Host::with_package(package), saved["unsaved"], outcome);
      }
    }
    check_later({fmt::format("{}: {}", source.name, it.op), std::move(package), source.package});
    return outcome;
  }

  // The later request sent to the session and to its file, and what then differs.
  void follow(const Case& it, const LaterRequest& later, Host session, Host file, const Value& unsaved,
              Outcome& outcome) const {
    const std::string& deck = sources_[it.source].name;
    const std::string op = fmt::format("{} then {}", it.op, later.op);
    Value ours = session.send(later.op, later.params), theirs = file.send(later.op, later.params);
    for (const Value& request : later.then) {
      if (ours["ok"] != true || theirs["ok"] != true) break;
      ours = session.send(text_of(request["op"]), request["params"]);
      theirs = file.send(text_of(request["op"]), request["params"]);
    }
    if (ours["ok"] != theirs["ok"]) {
      std::string line =
          fmt::format("the session answered {} and its file {}", json::to_text(ours), json::to_text(theirs));
      outcome.later.push_back({op, "answer", line.substr(0, 600), known(deck, op, "answer")});
    } else if (ours["ok"] == true) {
      for (Found& each : unreported(deck, op, session.deck(), file.deck(), unsaved)) {
        each.line = fmt::format("{} {}", json::to_text(later.params), each.line);
        outcome.later.push_back(std::move(each));
      }
    }
  }

  // The differences between the two snapshots that the save did not report, and for the saved file itself the losses
  // that it reported where none happened. After a later request a loss may no longer show, since the request can
  // give session and file the same look again.
  static std::vector<Found> unreported(const std::string& deck, const std::string& op, const Value& edited,
                                       const Value& reopened, const Value& unsaved, Step step = Step::later) {
    std::vector<Found> unreported;
    const std::vector<Difference> found = shown_differences_with_maps(edited, reopened);
    for (const Value& loss : step == Step::first ? unfounded(unsaved, edited, found) : std::vector<Value>()) {
      std::string where = fmt::format("unsaved {}", text_of(loss["kind"]));
      const KnownDifference* entry = known(deck, op, where);
      std::string line = fmt::format("{} names {} {}, which the file shows as the session does", where,
                                     text_of(loss["location"]), text_of(loss["name"]));
      unreported.push_back({op, std::move(where), std::move(line), entry});
    }
    for (const Difference& difference : found) {
      if (reported(unsaved, difference)) continue;
      std::string where = where_of(edited, difference);
      const KnownDifference* entry = known(deck, op, where);
      std::string line = fmt::format("{} ({}{}): {} became {}", where,
                                     difference.element.empty() ? difference.page : difference.element, difference.path,
                                     json::to_text(difference.edited).substr(0, 300),
                                     json::to_text(difference.reopened).substr(0, 300));
      unreported.push_back({op, std::move(where), std::move(line), entry});
    }
    return unreported;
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

  void check_packages() {
    std::vector<PackageToCheck> batch;
    std::swap(batch, unchecked_);
    check(batch);
  }

  void check(const std::vector<PackageToCheck>& batch) {
    if (batch.empty() || !have_samples()) return;
    std::string faults = package_faults(batch);
    const std::scoped_lock lock(mutex_);
    package_faults_ += faults;
  }

  std::vector<Source> sources_;
  std::vector<Case> cases_;
  bool whole_ = false, whole_later_ = false;  // Whether all was played, in the first step and in the later one.
  std::vector<Outcome> outcomes_;
  std::mutex mutex_;
  std::vector<PackageToCheck> unchecked_;
  std::string package_faults_;
};

TEST(Consistency, TheFileReopensAsTheSessionShowedIt) {
  if (!have_samples()) fmt::print("{}: only new decks are played\n", no_samples);
  Consistency consistency;
  consistency.prepare(written_requests());
  consistency.run();
  consistency.report();
}

}  // namespace
}  // namespace korvelin::test
