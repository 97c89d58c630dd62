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

bool holds_letters(const ShapeElement& shape) { return shape.text.find_first_not_of('\n') != std::string::npos; }

}  // namespace

Elements keep_default_typeface(const Deck& before, const Deck& after, Elements elements) {
  const std::optional<std::string> was = stated_typeface(before.default_text);
  if (!was || stated_typeface(after.default_text) == was) return elements;
  edit_each_element(elements, [&](Element& element) {
    auto* shape = element.as<ShapeElement>();
    // A shape without letters, drawn without a text body or with an empty one, has no run that could name it.
    if (!shape || !holds_letters(*shape)) return;
    std::vector<TextRun> runs = runs_or_plain_run(*shape);
    for (TextRun& run : runs) {
      if (!run.font) run.font = *was;
    }
    shape->runs = normalize_runs(shape->text, std::move(runs));
  });
  return elements;
}

}  // namespace korvelin::theme
