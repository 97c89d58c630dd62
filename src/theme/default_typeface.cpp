#include "theme/default_typeface.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/element/traversal.h"
#include "model/text/run_list.h"

namespace korvelin::theme {
namespace {

// The typeface itself, which a replacement reaches; a theme font's code is the theme's.
std::optional<std::string> stated_typeface(const DefaultTextLook& look) {
  if (look.font_theme.slot || look.font_theme.script_code) return std::nullopt;
  return look.font;
}

}  // namespace

Elements keep_default_typeface(const Deck& before, const Deck& after, Elements elements) {
  const std::optional<std::string> was = stated_typeface(before.default_text);
  if (!was || stated_typeface(after.default_text) == was) return elements;
  edit_each_element(elements, [&](Element& element) {
    auto* shape = element.as<ShapeElement>();
    if (!shape) return;
    // An empty text keeps its one run, for what is typed into it.
    std::vector<TextRun> runs = runs_or_plain_run(*shape);
    for (TextRun& run : runs) {
      if (!run.font) run.font = *was;
    }
    shape->runs = normalize_runs(shape->text, std::move(runs));
  });
  return elements;
}

}  // namespace korvelin::theme
