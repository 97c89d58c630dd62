#include "operations/consistency/extra_cases.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "json/writer.h"

namespace korvelin::test {
namespace {

using json::Array;
using json::Object;
using json::Value;

using Aim = std::function<std::optional<Value>(Scene&)>;

Aim fixed(Value params) {
  return [params = std::move(params)](Scene&) { return params; };
}

Value gradient(std::string_view from, std::string_view to, bool scaled = false) {
  return Object{{"angle", 90},
                {"scaled", scaled},
                {"stops", Array{Object{{"position", 0}, {"color", std::string(from)}},
                                Object{{"position", 100}, {"color", std::string(to)}}}}};
}

// A rectangle whose pattern fill names theme colours, pasted onto that slide.
Aim paste_pattern(std::string_view slide_id) {
  return fixed(
      Object{{"slideId", std::string(slide_id)},
             {"elements",
              Array{Object{
                  {"kind", "shape"},
                  {"preset", "rect"},
                  {"fill", "accent1"},
                  {"text", ""},
                  {"patternFill", Object{{"preset", "dkDnDiag"}, {"foreground", "accent1"}, {"background", "lt2"}}},
                  {"transform",
                   Object{{"x", 914400}, {"y", 914400}, {"width", 1828800}, {"height", 914400}, {"rotation", 0}}}}}}});
}

// The first shape or text box of the last slide whose master has a theme of its own, filled with a gradient of theme
// slots.
Aim gradient_under_own_theme() {
  return [](Scene& scene) -> std::optional<Value> {
    const Value deck = scene.host.deck();
    const auto own_theme = [&](const Value& slide) {
      const Value& master = with_id(deck["layouts"], slide["layoutId"])["masterId"];
      return with_id(deck["masters"], master)["themeId"] != deck["theme"]["id"];
    };
    const Array& slides = deck["slides"].items();
    for (auto slide = slides.rbegin(); slide != slides.rend(); ++slide) {
      if (!own_theme(*slide)) continue;
      for (const Value& element : (*slide)["elements"].items()) {
        if (element["kind"] == "shape" || element["kind"] == "text") {
          return Object{
              {"slideId", (*slide)["id"]}, {"elementId", element["id"]}, {"gradient", gradient("accent1", "accent2")}};
        }
      }
    }
    return std::nullopt;
  };
}

// A slide of the first layout of that name, then a text typed into its first placeholder of that kind.
Aim typed_into(std::string_view layout_name, std::string_view kind, std::string_view text) {
  return [=](Scene& scene) -> std::optional<Value> {
    const Value deck = scene.host.deck();
    for (const Value& layout : deck["layouts"].items()) {
      if (layout["name"] != layout_name) continue;
      const auto added = scene.send("slide_add", Object{{"layoutId", layout["id"]}});
      if (!added) return std::nullopt;
      const Value& slide = (*added)["slide"];
      for (const Value& element : slide["elements"].items()) {
        if (element["placeholder"] == kind) {
          return Object{
              {"slideId", slide["id"]}, {"elementId", element["id"]}, {"at", 0}, {"insert", std::string(text)}};
        }
      }
    }
    return std::nullopt;
  };
}

// Every slide of the deck.
Aim every_slide() {
  return [](Scene& scene) -> std::optional<Value> {
    const Value deck = scene.host.deck();
    Array slides;
    for (const Value& slide : deck["slides"].items()) slides.push_back(slide["id"]);
    return Object{{"slideIds", std::move(slides)}};
  };
}

Aim red_to_blue(std::string_view slide_id, std::string_view element_id, bool scaled = false) {
  return fixed(Object{{"slideId", std::string(slide_id)},
                      {"elementId", std::string(element_id)},
                      {"gradient", gradient("#FF0000", "#0000FF", scaled)}});
}

const Value& layout_named(const Value& deck, std::string_view name) {
  for (const Value& layout : deck["layouts"].items()) {
    if (layout["name"] == name) return layout;
  }
  return with_id(deck["layouts"], Value());
}

// The first slide moved to the layout of that name.
Aim first_moved_to(std::string_view name) {
  return [=](Scene& scene) -> std::optional<Value> {
    const Value deck = scene.host.deck();
    const Value& layout = layout_named(deck, name);
    if (layout.is_null() || deck["slides"].items().empty()) return std::nullopt;
    return Object{{"slideId", deck["slides"][0]["id"]}, {"layoutId", layout["id"]}};
  };
}

// Words typed at the start of the first body of the first slide, where the look of an empty first paragraph shows.
std::optional<Value> typed_into_first_body(const Value& deck) {
  if (deck["slides"].items().empty()) return std::nullopt;
  const Value& slide = deck["slides"][0];
  for (const Value& element : slide["elements"].items()) {
    if (element["placeholder"] == "body") {
      return Object{
          {"op", "text_splice"},
          {"params", Object{{"slideId", slide["id"]}, {"elementId", element["id"]}, {"at", 0}, {"insert", "Words"}}}};
    }
  }
  return std::nullopt;
}

struct Entry {
  std::string_view deck;
  std::string_view op;
  Aim aim;
  std::string_view then_theme = {};  // A theme of the catalog that showed the difference later, and always follows.
  bool then_typed = false;           // Whether words typed into the first body follow that theme.
};

const std::vector<Entry>& entries() {
  static const std::vector<Entry> table{
      // Line breaks among runs that are written again.
      {"library-samples/autoshape-case007.pptx", "text_gradient_fill",
       fixed(Object{{"slideId", "slide226"},
                    {"elementId", "slide226-10"},
                    {"gradient", Object{{"angle", 90},
                                        {"scaled", true},
                                        {"stops", Array{Object{{"position", 0}, {"color", "#FF0000"}},
                                                        Object{{"position", 100}, {"color", "#0000FF"}}}}}}})},
      {"library-samples/autoshape-case007.pptx", "fonts_replace", fixed(Object{{"from", "Arial"}, {"to", "Tahoma"}})},
      {"library-samples/023.pptx", "slide_apply_layout",
       fixed(Object{{"slideId", "slide64"}, {"layoutId", "slideLayout8"}})},
      {"library-samples/autoshape-case002.pptx", "theme_apply", fixed(Object{{"themeId", "office-theme"}})},
      // A text's glow.
      {"library-samples/autoshape-case016.pptx", "text_effects",
       fixed(Object{{"slideId", "slide1"},
                    {"elementId", "slide1-7"},
                    {"effects", Object{{"glow", Object{{"color", "accent1"}, {"alpha", 40}, {"radius", 63500}}}}}})},
      // Theme slots on slides whose masters have themes of their own.
      {"library-samples/014.pptx", "slide_background_gradient",
       fixed(Object{{"slideIds", Array{"slide550"}}, {"gradient", gradient("accent1", "#FFFFFF")}})},
      {"library-samples/014.pptx", "element_paste", paste_pattern("slide549")},
      {"library-samples/032.pptx", "element_paste", paste_pattern("slide839")},
      {"library-samples/033.pptx", "shape_gradient_fill", gradient_under_own_theme()},
      {"library-samples/032.pptx", "shape_style",
       fixed(Object{{"slideId", "slide839"}, {"elementIds", Array{"slide839-10242"}}, {"style", 59}})},
      // Cleared formats.
      {"library-samples/009_table.pptx", "text_format",
       fixed(Object{{"slideId", "slide4"},
                    {"elementId", "slide4-9"},
                    {"format", Object{{"bold", nullptr}, {"color", nullptr}, {"underline", nullptr}}}})},
      // A font replaced on decks of several masters.
      {"library-samples/032.pptx", "fonts_replace", fixed(Object{{"from", "Arial"}, {"to", "Tahoma"}})},
      {"library-samples/033.pptx", "fonts_replace", fixed(Object{{"from", "Arial"}, {"to", "Tahoma"}})},
      // Sizes that another layout gives.
      {"library-samples/051_title-placeholder.pptx", "slide_apply_layout",
       fixed(Object{{"slideId", "slide70"}, {"layoutId", "slideLayout2"}})},
      {"library-samples/autoshape-case018_rotation.pptx", "slide_apply_layout",
       fixed(Object{{"slideId", "slide7"}, {"layoutId", "slideLayout2"}})},
      // A placeholder's paragraph moved to another level.
      {"library-samples/034.pptx", "paragraph_format",
       fixed(Object{{"slideId", "slide22"},
                    {"elementId", "slide22-2"},
                    {"level", 1},
                    {"range", Object{{"start", 0}, {"end", 0}}}})},
      // Text in a picture placeholder.
      {"theme orange-experience", "text_splice", typed_into("Title with Picture 2", "picture", "Words")},
      // A typeface that a reset strips from the runs.
      {"library-samples/014.pptx", "slide_reset", fixed(Object{{"slideIds", Array{"slide552"}}}), "organic"},
      // A body without a fill moved onto a layout whose slot of its index is filled.
      {"library-samples/024_chart.pptx", "slide_apply_layout",
       fixed(Object{{"slideId", "slide226"}, {"layoutId", "slideLayout26"}}), "meadow"},
      {"library-samples/032.pptx", "slide_apply_layout",
       fixed(Object{{"slideId", "slide839"}, {"layoutId", "slideLayout2"}}), "meadow"},
      // A font replaced where the own shapes of layouts take it from the default text style.
      {"library-samples/074 google slides.pptx", "fonts_replace", fixed(Object{{"from", "Arial"}, {"to", "Tahoma"}})},
      // A slide moved onto a layout of another master: one whose theme has other styles, one that maps tx1 to lt1.
      {"field-samples/themes.pptx", "slide_apply_layout",
       fixed(Object{{"slideId", "slide1"}, {"layoutId", "slideLayout23"}}), "facet"},
      {"field-samples/themes.pptx", "slide_apply_layout",
       fixed(Object{{"slideId", "slide7"}, {"layoutId", "slideLayout47"}}), "facet"},
      // Text colours that the file gives by a reference.
      {"library-samples/002.pptx", "theme_apply", fixed(Object{{"themeId", "celestial"}})},
      {"library-samples/019.pptx", "theme_apply", fixed(Object{{"themeId", "mesh"}})},
      {"library-samples/011_dt.pptx", "shape_style",
       fixed(Object{{"slideId", "slide258"}, {"elementIds", Array{"slide258-2"}}, {"style", 23}})},
      {"library-samples/040_video.pptx", "shape_style",
       fixed(Object{{"slideId", "slide1"}, {"elementIds", Array{"slide1-7"}}, {"style", 64}})},
      // What runs state, equal to what their text would inherit, under a later theme.
      {"library-samples/001.pptx", "shape_style",
       fixed(Object{{"slideId", "slide1"}, {"elementIds", Array{"slide1-2"}}, {"style", 23}}), "meadow"},
      {"library-samples/autoshape-case001.pptx", "text_format",
       fixed(Object{
           {"slideId", "slide40"}, {"elementId", "slide40-2"}, {"format", Object{{"bold", true}, {"size", 12}}}}),
       "crop"},
      // A body detached from its layout: one that the new layout has no slot for, one whose index names a subtitle.
      {"library-samples/015.pptx", "slide_apply_layout",
       fixed(Object{{"slideId", "slide2"}, {"layoutId", "slideLayout1"}})},
      {"library-samples/054_get_shape_xpath.pptx", "slide_apply_layout",
       fixed(Object{{"slideId", "slide1"}, {"layoutId", "slideLayout1"}})},
      // A title that finds no slot on a layout of another master, whose theme gives the old layout's colour and font
      // others.
      {"field-samples/themes.pptx", "slide_apply_layout",
       fixed(Object{{"slideId", "slide2"}, {"layoutId", "slideLayout7"}})},
      {"field-samples/themes.pptx", "slide_apply_layout",
       fixed(Object{{"slideId", "slide3"}, {"layoutId", "slideLayout2"}}), "facet"},
      {"field-samples/themes.pptx", "slide_apply_layout",
       fixed(Object{{"slideId", "slide1"}, {"layoutId", "slideLayout29"}}), "facet"},
  };
  return table;
}

// Where what runs state was taken for what their text inherits.
const std::vector<Entry>& own_value_entries() {
  static const std::vector<Entry> table{
      // Runs that state what a theme of the catalog gives their text, under the next theme.
      {"findings/own-size-equal-to-a-theme.pptx", "theme_apply", fixed(Object{{"themeId", "integral"}}), "shoji"},
      {"findings/own-colour-equal-to-a-theme.pptx", "theme_apply", fixed(Object{{"themeId", "office-2013-2022-theme"}}),
       "dune"},
      {"field-samples/2411-Performance_Up.pptx", "theme_apply", fixed(Object{{"themeId", "office-theme"}}), "shoji"},
      // Runs that state what their slot gives once the slide is reset, under a later theme.
      {"library-samples/014.pptx", "slide_reset", every_slide(), "circuit"},
      {"field-samples/60810.pptx", "slide_reset", fixed(Object{{"slideIds", Array{"slide223"}}}), "mesh"},
      // A gradient on texts whose runs state colours of their own.
      {"library-samples/078 textbox.pptx", "text_gradient_fill", red_to_blue("slide1", "slide1-4")},
      {"library-samples/033.pptx", "text_gradient_fill", red_to_blue("slide959", "slide959-3")},
      // A gradient's first colour, which the text shows as its own, equal to what its layout gives.
      {"library-samples/autoshape-case012.pptx", "text_gradient_fill", red_to_blue("slide79", "slide79-2", true),
       "atlas"},
  };
  return table;
}

// Where a slot states an outline, an emphasis or a size that the text takes, and a slide or a theme moves the text.
const std::vector<Entry>& slot_look_entries() {
  static const std::vector<Entry> table{
      // An outline of no width that the layout's title slot states, and one that the master's title style gives a new
      // slide's title.
      {"findings/inherited-outline-of-zero-width.pptx", "theme_fonts", fixed(Object{{"fontsId", "calibri-cambria"}})},
      {"findings/inherited-outline-of-zero-width.pptx", "text_splice",
       typed_into("Title and Content", "title", "Words"), "facet"},
      {"findings/new-slide-under-an-outlined-title.pptx", "text_splice",
       typed_into("Title and Content", "title", "Words"), "facet"},
      // A bold or an italic that only the old layout's slot gave.
      {"findings/bold-from-the-old-layout.pptx", "slide_apply_layout", first_moved_to("Blank"), "facet"},
      {"library-samples/014.pptx", "slide_apply_layout",
       fixed(Object{{"slideId", "slide550"}, {"layoutId", "slideLayout1"}}), "facet"},
      // A body that finds no slot on its new layout.
      {"findings/body-without-a-slot.pptx", "slide_apply_layout", first_moved_to("Two Bodies"), "integral"},
      // An empty first paragraph that states its size.
      {"findings/sized-empty-first-paragraph.pptx", "theme_apply", fixed(Object{{"themeId", "office-theme"}}), "shoji",
       true},
  };
  return table;
}

}  // namespace

std::optional<Value> Scene::send(std::string_view op, const Value& params) {
  Value answer = host.send(op, params);
  if (answer["ok"] != true) return std::nullopt;
  before.push_back(Object{{"op", std::string(op)}, {"params", params}});
  return answer;
}

std::vector<ExtraCase> extra_cases(std::string_view deck, const std::function<Host()>& open) {
  std::vector<ExtraCase> cases;
  for (const std::vector<Entry>* table : {&entries(), &own_value_entries(), &slot_look_entries()}) {
    for (const Entry& entry : *table) {
      if (entry.deck != deck) continue;
      Scene scene{open(), {}};
      if (auto params = entry.aim(scene)) {
        std::vector<LaterRequest> later;
        if (!entry.then_theme.empty())
          later.push_back({"theme_apply", Object{{"themeId", std::string(entry.then_theme)}}});
        if (const auto typed = entry.then_typed ? typed_into_first_body(scene.host.deck()) : std::nullopt)
          later.back().then.push_back(*typed);
        cases.push_back({std::move(scene.before), std::string(entry.op), std::move(*params), std::move(later)});
      } else {
        ADD_FAILURE() << "the case " << entry.op << " finds nothing to aim at in " << deck;
      }
    }
  }
  return cases;
}

}  // namespace korvelin::test
