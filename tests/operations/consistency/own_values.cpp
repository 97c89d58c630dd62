#include "operations/consistency/own_values.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace korvelin::test {
namespace {

using json::Array;
using json::Object;
using json::Value;

// A text on a slide to play on.
struct Target {
  Value slide_id, element_id;
  Value style;          // What it shows as the deck opens.
  bool empty = false;   // Whether it has no words yet, which it is given first.
  bool states = false;  // Whether some run shows a colour, size and typeface of its own.

  Object on(Object params) const {
    params["slideId"] = slide_id;
    params["elementId"] = element_id;
    return params;
  }
};

bool holds_text(const Value& element) {
  return (element["kind"] == "text" || element["kind"] == "shape") && element["style"].is_object() &&
         element["groupId"].is_null();
}

bool in_slot(const Value& element) {
  return element["placeholder"] == "title" || element["placeholder"] == "body" || element["placeholder"] == "subtitle";
}

bool states_own(const Value& element) {
  return std::ranges::any_of(element["runs"].items(), [](const Value& run) {
    return run["size"].is_number() && run["color"].is_string() && run["font"].is_string();
  });
}

// Of the texts that `fits` takes, the first whose runs state their own colour, size and typeface; else the first with
// words, a body before others; else the first without.
std::optional<Target> target(const Value& deck, bool (*fits)(const Value&)) {
  const Value* chosen = nullptr;
  const Value* chosen_slide = nullptr;
  int best = 0;
  for (const Value& slide : deck["slides"].items()) {
    for (const Value& element : slide["elements"].items()) {
      if (!holds_text(element) || !fits(element)) continue;
      const bool words = !element["text"].as_string().value_or("").empty();
      const int score = states_own(element) ? 4 : !words ? 1 : element["placeholder"] == "body" ? 3 : 2;
      if (score > best) chosen = &element, chosen_slide = &slide, best = score;
    }
  }
  if (!chosen) return std::nullopt;
  return Target{(*chosen_slide)["id"], (*chosen)["id"], (*chosen)["style"], best == 1, best == 4};
}

bool any_text(const Value& element) { return !element.is_null(); }

// The colour, size and typeface that a text shows, as a format of its own.
Object own_format(const Value& style) {
  Object format;
  if (style["fontSize"].is_number()) format["size"] = style["fontSize"];
  if (style["color"].is_string()) format["color"] = style["color"];
  if (style["fontFamily"].is_string()) format["font"] = style["fontFamily"];
  return format;
}

// A scene of the target's deck in which it has words.
Scene scene_of(const Target& target, const std::function<Host()>& open) {
  Scene scene{open(), {}};
  if (target.empty) scene.send("text_splice", target.on(Object{{"at", 0}, {"insert", "Words"}}));
  return scene;
}

// What the target's text shows after the request once its runs state nothing, in a session that is then dropped.
std::optional<Object> given_after(const Target& target, const std::function<Host()>& open, std::string_view op,
                                  const Value& params) {
  Scene scene = scene_of(target, open);
  const Object cleared{{"size", nullptr}, {"color", nullptr}, {"font", nullptr}};
  if (!scene.send("text_format", target.on(Object{{"format", cleared}})) || !scene.send(op, params)) {
    return std::nullopt;
  }
  const Value element = scene.host.element(*target.element_id.as_string());
  if (!element.is_object()) return std::nullopt;
  return own_format(element["style"]);
}

// The case whose runs state what the request gives their text, followed by a theme.
std::optional<ExtraCase> stating_what_it_gives(const Target& target, const std::function<Host()>& open, std::string op,
                                               Value params, const std::string& then_theme) {
  const auto given = given_after(target, open, op, params);
  if (!given) return std::nullopt;
  Scene scene = scene_of(target, open);
  if (!scene.send("text_format", target.on(Object{{"format", *given}}))) return std::nullopt;
  return ExtraCase{
      std::move(scene.before), std::move(op), std::move(params), {{"theme_apply", Object{{"themeId", then_theme}}}}};
}

// The themes at the turn and after it that are not the deck's own.
std::vector<std::string> themes_from(std::span<const std::string> themes, std::size_t turn, const Value& own) {
  std::vector<std::string> chosen;
  for (std::size_t i = 0; i < themes.size() && chosen.size() < 2; ++i) {
    if (const std::string& theme = themes[(turn + i) % themes.size()]; own != theme) chosen.push_back(theme);
  }
  return chosen;
}

// Another layout of the slide's master with a slot of the target's kind, one of another type if there is one.
std::optional<Value> other_layout(const Value& deck, const Target& target) {
  const Value& slide = with_id(deck["slides"], target.slide_id);
  const Value& kind = with_id(slide["elements"], target.element_id)["placeholder"];
  const Value& current = with_id(deck["layouts"], slide["layoutId"]);
  const Value* chosen = nullptr;
  for (const Value& layout : deck["layouts"].items()) {
    if (layout["masterId"] != current["masterId"] || layout["id"] == current["id"]) continue;
    if (std::ranges::none_of(layout["placeholders"].items(), [&](const Value& it) { return it["kind"] == kind; })) {
      continue;
    }
    if (!chosen || ((*chosen)["layoutType"] == current["layoutType"] && layout["layoutType"] != current["layoutType"]))
      chosen = &layout;
  }
  return chosen ? std::optional<Value>((*chosen)["id"]) : std::nullopt;
}

}  // namespace

std::vector<ExtraCase> own_value_cases(const Value& deck, std::size_t turn, std::span<const std::string> themes,
                                       const std::function<Host()>& open) {
  std::vector<ExtraCase> cases;
  // The looks of the whole text, where the runs state what the text shows unless they state values of their own.
  if (const auto text = target(deck, any_text)) {
    Scene scene = scene_of(*text, open);
    if (!text->states) scene.send("text_format", text->on(Object{{"format", own_format(text->style)}}));
    const Object looks[] = {
        text->on(Object{{"gradient", Object{{"angle", 90},
                                            {"scaled", false},
                                            {"stops", Array{Object{{"position", 0}, {"color", "#FF0000"}},
                                                            Object{{"position", 100}, {"color", "#0000FF"}}}}}}}),
        text->on(Object{{"line", Object{{"color", "accent2"}, {"width", 12700}}}}),
        text->on(Object{{"effects", Object{{"glow", Object{{"color", "accent1"}, {"alpha", 40}, {"radius", 63500}}}}}}),
        Object{{"slideId", text->slide_id}, {"elementIds", Array{text->element_id}}, {"style", 23}},
    };
    const std::string_view ops[] = {"text_gradient_fill", "text_outline", "text_effects", "shape_style"};
    for (std::size_t i = 0; i < std::size(ops); ++i) cases.push_back({scene.before, std::string(ops[i]), looks[i], {}});
  }
  // Runs that state what the first theme gives their text, a placeholder's where there is one, and a placeholder's
  // that state what a reset or another layout gives them.
  const std::vector<std::string> chosen = themes_from(themes, turn + themes.size() / 3, deck["theme"]["id"]);
  const auto slot = target(deck, in_slot);
  const auto themed = slot ? slot : target(deck, any_text);
  if (!themed || chosen.size() < 2) return cases;
  std::optional<ExtraCase> found[] = {
      stating_what_it_gives(*themed, open, "theme_apply", Object{{"themeId", chosen[0]}}, chosen[1]),
      std::nullopt,
      std::nullopt,
  };
  if (slot) {
    found[1] =
        stating_what_it_gives(*slot, open, "slide_reset", Object{{"slideIds", Array{slot->slide_id}}}, chosen[1]);
    if (const auto layout = other_layout(deck, *slot)) {
      found[2] = stating_what_it_gives(*slot, open, "slide_apply_layout",
                                       Object{{"slideId", slot->slide_id}, {"layoutId", *layout}}, chosen[1]);
    }
  }
  for (auto& it : found) {
    if (it) cases.push_back(std::move(*it));
  }
  return cases;
}

}  // namespace korvelin::test
