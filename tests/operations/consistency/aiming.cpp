/*
 * Rewrites the ids in a request's params, written for one deck, the scene, so that they name
 * matching items of another deck. aimed_at gathers the ids with named_ids, lets Aiming pair the
 * scene's items with the deck's, and puts the results into a copy with rename. Slides that hold a
 * named element, comment or animation are paired first, together with those contents; slides,
 * layouts, masters and sections named on their own come after. An id that the scene lacks stays as
 * it is, while a scene item without a partner makes the whole call return nullopt.
 */
#include "operations/consistency/aiming.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "harness/host.h"

namespace korvelin::test {
namespace {

using json::Array;
using json::Object;
using json::Value;

std::string text_of(const Value& value) { return std::string(value.as_string().value_or("")); }

bool holds_ids(std::string_view key) {
  // The suffixes are case-sensitive: slideId and elementIds count, grid does not.
  return key == "id" || key == "after" || key == "triggeredBy" || key.ends_with("Id") || key.ends_with("Ids");
}

// The ids that the params name, each as the first string found under a key that holds ids.
void named_ids(const Value& value, std::string_view key, std::vector<std::string>& ids) {
  if (const auto text = value.as_string(); text && holds_ids(key)) {
    if (std::ranges::find(ids, *text) == ids.end()) ids.emplace_back(*text);
  } else if (const Array* items = value.as_array()) {
    // Items take the key of their array, so each string under elementIds counts as an id.
    for (const Value& item : *items) named_ids(item, key, ids);
  } else if (const Object* members = value.as_object()) {
    for (const json::Member& member : *members) named_ids(member.value, member.key, ids);
  }
}

void rename(Value& value, std::string_view key, const std::map<std::string, std::string>& names) {
  // Each string is looked up once, by its old text, so names that swap two ids work without one
  // undoing the other.
  if (const auto named = names.find(text_of(value)); value.is_string() && holds_ids(key) && named != names.end()) {
    value = named->second;
  } else if (Array* items = value.as_array()) {
    for (Value& item : *items) rename(item, key, names);
  } else if (Object* members = value.as_object()) {
    // The loop gives const members, so each value is found again by its key to be changed. Keys
    // themselves stay.
    for (const json::Member& member : *members) rename(*members->find(member.key), member.key, names);
  }
}

// Where an id of the scene stands in it.
struct Place {
  enum Kind { slide, element, layout, master, section, comment, animation } kind;
  const Value* item;
  const Value* on = nullptr;  // The slide that holds an element, a comment or an animation.
  std::size_t index = 0;      // Of a section, comment or animation in its list.
};

// Slides and their contents are searched before layouts, masters and sections, and the first hit
// wins if an id occurs twice.
std::optional<Place> place_in(const Value& deck, const std::string& id) {
  const auto indexed = [&](const Value& list) -> std::optional<std::size_t> {
    for (std::size_t i = 0; i < list.items().size(); ++i)
      if (list[i]["id"] == id) return i;
    return std::nullopt;
  };
  for (const Value& slide : deck["slides"].items()) {
    if (slide["id"] == id) return Place{Place::slide, &slide};
    for (const Value& element : slide["elements"].items())
      if (element["id"] == id) return Place{Place::element, &element, &slide};
    if (const auto at = indexed(slide["comments"])) return Place{Place::comment, &slide["comments"][*at], &slide, *at};
    if (const auto at = indexed(slide["animations"]))
      return Place{Place::animation, &slide["animations"][*at], &slide, *at};
  }
  if (const auto at = indexed(deck["layouts"])) return Place{Place::layout, &deck["layouts"][*at]};
  if (const auto at = indexed(deck["masters"])) return Place{Place::master, &deck["masters"][*at]};
  if (const auto at = indexed(deck["sections"])) return Place{Place::section, &deck["sections"][*at], nullptr, *at};
  return std::nullopt;
}

// An element fits another of the same kind, and fits it best in the same kind of placeholder.
int fit(const Value& wanted, const Value& element) {
  if (wanted["kind"] != element["kind"] || wanted["part"] != element["part"]) return 0;
  return wanted["placeholder"] == element["placeholder"] ? 2 : 1;
}

// Pairs scene ids with deck ids greedily: a slide once taken is not given up later. After a failed
// aim names_ may be partly filled. The class keeps references, so scene and deck must outlive it.
class Aiming {
 public:
  Aiming(const Value& scene, const Value& deck) : scene_(scene), deck_(deck) {}

  bool aim(const std::vector<std::string>& ids) {
    std::vector<Place> places;
    for (const std::string& id : ids) {
      if (auto place = place_in(scene_, id)) places.push_back(*place);
    }
    // This pass comes first because the named contents limit which slide fits. If the second pass
    // met the slide first, it would pair it with no regard to them, and they would be left without
    // names.
    for (const Place& place : places) {
      if (place.on && !names_.contains(text_of((*place.on)["id"])) && !aim_slide(*place.on, places)) {
        return false;
      }
    }
    for (std::size_t i = 0; i < places.size(); ++i) {
      if (!names_.contains(ids_of(places[i])) && !aim_other(places[i])) return false;
    }
    return true;
  }

  const std::map<std::string, std::string>& names() const { return names_; }

 private:
  static std::string ids_of(const Place& place) { return text_of((*place.item)["id"]); }

  // The first free slide of the deck that has a fitting element for each that the request names on the scene's, and
  // enough comments and animations; one with the best fits wins.
  bool aim_slide(const Value& slide, const std::vector<Place>& places) {
    const Value* best = nullptr;
    std::map<std::string, std::string> best_names;
    // Below the lowest real score, so a slide with only comments or animations named, which scores
    // 0, can still win.
    int best_score = -1;
    for (const Value& candidate : deck_["slides"].items()) {
      if (taken_.contains(text_of(candidate["id"]))) continue;
      std::map<std::string, std::string> names;
      std::set<std::string> used;
      int score = 0;
      bool fits = true;
      for (const Place& place : places) {
        if (place.on != &slide) continue;
        if (place.kind == Place::comment || place.kind == Place::animation) {
          // Comments and animations are matched by position alone: the third needs a list of at
          // least three.
          const Value& list = candidate[place.kind == Place::comment ? "comments" : "animations"];
          if (place.index >= list.items().size())
            fits = false;
          else
            names[ids_of(place)] = text_of(list[place.index]["id"]);
          continue;
        }
        const Value* chosen = nullptr;
        int chosen_fit = 0;
        for (const Value& element : candidate["elements"].items()) {
          // An element already used counts as no fit, so two named elements do not share one.
          const int how = used.contains(text_of(element["id"])) ? 0 : fit(*place.item, element);
          if (how > chosen_fit) chosen = &element, chosen_fit = how;
        }
        if (!chosen) {
          fits = false;
          continue;
        }
        used.insert(text_of((*chosen)["id"]));
        names[ids_of(place)] = text_of((*chosen)["id"]);
        score += chosen_fit;
      }
      // Fits of 2 and 1 score 3 and beat two fits of 1. The strict comparison keeps the earliest
      // of equal slides.
      if (fits && score > best_score) best = &candidate, best_names = std::move(names), best_score = score;
    }
    if (!best) return false;
    names_[text_of(slide["id"])] = text_of((*best)["id"]);
    taken_.insert(text_of((*best)["id"]));
    names_.merge(best_names);
    return true;
  }

  // A layout of the same type, else one that no slide named so far has; the master of the first slide's layout; the
  // section at the same place.
  bool aim_other(const Place& place) {
    const std::string id = ids_of(place);
    switch (place.kind) {
      case Place::slide:
        // With no places to satisfy, each free slide scores 0, so the first one is taken.
        return aim_slide(*place.item, {});
      case Place::layout: {
        const Array& layouts = deck_["layouts"].items();
        const auto same = std::ranges::find(layouts, (*place.item)["layoutType"],
                                            [](const Value& layout) { return layout["layoutType"]; });
        // Without the string check, layouts that both lack a type could pass as being of the same
        // type.
        if (same != layouts.end() && (*place.item)["layoutType"].is_string()) return name(id, (*same)["id"]);
        for (const Value& layout : layouts) {
          if (!std::ranges::any_of(deck_["slides"].items(),
                                   [&](const Value& s) { return s["layoutId"] == layout["id"]; }))
            return name(id, layout["id"]);
        }
        return !layouts.empty() && name(id, layouts.back()["id"]);
      }
      case Place::master:
        return !deck_["masters"].items().empty() && name(id, deck_["masters"][0]["id"]);
      case Place::section:
        return place.index < deck_["sections"].items().size() && name(id, deck_["sections"][place.index]["id"]);
      default:
        // Contents of a slide get their names in aim_slide, so one that arrives here has no
        // partner.
        return false;
    }
  }

  bool name(const std::string& id, const Value& as) {
    names_[id] = text_of(as);
    return true;
  }

  const Value& scene_;
  const Value& deck_;
  // From scene id to deck id.
  std::map<std::string, std::string> names_;
  // Ids of deck slides already paired, so two scene slides never get the same one.
  std::set<std::string> taken_;
};

}  // namespace

std::optional<Value> aimed_at(const Value& params, const Value& scene, const Value& deck) {
  std::vector<std::string> ids;
  named_ids(params, "", ids);
  Aiming aiming(scene, deck);
  if (!aiming.aim(ids)) return std::nullopt;
  Value aimed = params;
  rename(aimed, "", aiming.names());
  return aimed;
}

}  // namespace korvelin::test
