#include "operations/consistency/snapshots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <utility>

#include "harness/host.h"
#include "harness/round_trip/format_limits.h"
#include "model/json.h"
#include "theme/color_maps.h"

namespace korvelin::test {
namespace {

using json::Array;
using json::Value;

std::string text_of(const Value& value) { return std::string(value.as_string().value_or("")); }

// The colour map in force on each page, as the engine resolves it: a snapshot gives colours by slot after the mapping,
// so the map shows only where a later colour resolves through it.
std::vector<std::pair<std::string, Value>> color_maps(const Value& snapshot) {
  const auto deck = json::read<Deck>(snapshot);
  std::vector<std::pair<std::string, Value>> maps;
  if (!deck) {
    ADD_FAILURE() << "the snapshot does not read as a deck: " << deck.error();
    return maps;
  }
  for (const auto& master : deck->masters) {
    maps.emplace_back(master->id, json::to_value(theme::master_color_map(*deck, master.get())));
  }
  for (const auto& layout : deck->layouts) {
    maps.emplace_back(layout->id, json::to_value(theme::layout_map_in_force(*deck, *layout)));
  }
  for (const auto& slide : deck->slides) {
    maps.emplace_back(slide->id, json::to_value(theme::effective_color_map(*deck, slide->layout_id, slide->color_map)));
  }
  return maps;
}

// A colour of the snapshot as a value: a slot names a colour of the theme of the slide's master, after its mapping.
std::string as_value(const Value& deck, const Value& slide, const Value& color) {
  const std::string text = text_of(color);
  if (text.empty() || text.starts_with('#')) return text;
  const Value& master = with_id(deck["masters"], with_id(deck["layouts"], slide["layoutId"])["masterId"]);
  const Value& own = with_id(deck["masterThemes"], master["themeId"]);
  return text_of((own.is_object() ? own : deck["theme"])["colors"][text]);
}

// The colour that each text beneath a gradient holds as its own, by slide and element. A file draws no such colour, so
// `shown` leaves it out; but the text shows it once the gradient goes, and a later theme must move it alike in the
// session and in the file.
std::vector<Difference> colors_under_gradients(const Value& edited, const Value& reopened) {
  std::vector<Difference> found;
  const Array& ours = edited["slides"].items();
  const Array& theirs = reopened["slides"].items();
  for (std::size_t page = 0; page < std::min(ours.size(), theirs.size()); ++page) {
    const Array& mine = ours[page]["elements"].items();
    const Array& other = theirs[page]["elements"].items();
    for (std::size_t index = 0; index < std::min(mine.size(), other.size()); ++index) {
      const Value& style = mine[index]["style"];
      if (!style["gradient"].is_object() || !other[index]["style"]["gradient"].is_object()) continue;
      if (as_value(edited, ours[page], style["color"]) !=
          as_value(reopened, theirs[page], other[index]["style"]["color"])) {
        found.push_back({text_of(ours[page]["id"]), text_of(mine[index]["id"]), ".style.color", nullptr, style["color"],
                         other[index]["style"]["color"]});
      }
    }
  }
  return found;
}

}  // namespace

std::string where_of(const Value& deck, const Difference& it) {
  std::string where = "deck";
  const Value* element = nullptr;
  for (const char* list : {"masters", "layouts", "slides"}) {
    if (const Value& page = with_id(deck[list], Value(it.page)); !page.is_null() && !it.page.empty()) {
      where = list;
      if (!it.element.empty()) element = &with_id(page["elements"], Value(it.element));
    }
  }
  if (element) where += "/" + text_of((*element)["kind"]);
  bool in_index = false;
  for (const char c : it.path) {
    in_index = c == '[' || (in_index && c != ']');
    if (!in_index && c != ']') where += c;
  }
  return where;
}

std::vector<Difference> shown_differences_with_maps(const Value& edited, const Value& reopened) {
  std::vector<Difference> found = differences(shown(edited, Reading::exact), shown(reopened, Reading::exact));
  const auto ours = color_maps(edited), theirs = color_maps(reopened);
  for (std::size_t i = 0; i < std::min(ours.size(), theirs.size()); ++i) {
    if (ours[i].second != theirs[i].second) {
      found.push_back({ours[i].first, "", ".colorMap", nullptr, ours[i].second, theirs[i].second});
    }
  }
  std::ranges::move(colors_under_gradients(edited, reopened), std::back_inserter(found));
  return found;
}

}  // namespace korvelin::test
