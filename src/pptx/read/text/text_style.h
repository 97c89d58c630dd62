// Condenses a chain of inherited run properties into the one style of a text element.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "model/text/style.h"
#include "pptx/read/part_context.h"
#include "pptx/read/text/run_summary.h"

namespace korvelin::pptx {

// The most specific first.
using StyleSources = std::span<const drawingml::DmlRunProperties* const>;

template <class Value>
const std::optional<Value>& first_stated(StyleSources sources,
                                         std::optional<Value> drawingml::DmlRunProperties::* member) {
  static const std::optional<Value> unstated;
  for (const drawingml::DmlRunProperties* source : sources) {
    if (source->*member) return source->*member;
  }
  return unstated;
}

struct StyleRequest {
  StyleSources inherited;
  bool is_title = false;          // falls back to the theme's heading font
  bool reports_defaults = false;  // a size or a colour that no source states is a loss
  // Past the first run, the typefaces that the sources name are the layouts' and the master's, not the text's own.
  bool inherits_typefaces = false;
  // The run properties that the shape's style gives its text, where they are among `inherited`.
  const drawingml::DmlRunProperties* font_reference = nullptr;
  std::string_view name;  // the detail of the loss records
};

// Where the style holds what the text inherits rather than what all of its runs state. There a run keeps as its own
// what it states, even where that equals the style's.
struct OwnRunValues {
  bool size = false;
  bool color = false;
  // A text of fields alone, such as a slide number, states its look on them alone, and the style holds none of it: a
  // colour that a field states is its own even where it names the theme colour that the text inherits.
  bool field_color = false;
  // Some run states no colour, so the text's colour is not stated on each run that has none of its own.
  bool uncolored_run = false;
};

// The first run lends its size, font and colour to the element, as far as all runs agree in them and it differs from
// what the text inherits. `own`, where given, is told which of them the runs keep.
TextStyle read_text_style(const PartContext& context, const RunSummary& runs, const StyleRequest& request,
                          OwnRunValues* own = nullptr);

// How the file states `color` for text, as the model keeps it.
StatedColor stated_color(const PartContext& context, drawingml::Color color);
// A colour that the model keeps as the file stated it, in the file's form again: a theme colour by its alias or slot,
// else the fixed `value`. None where nothing stated one.
std::optional<drawingml::Color> file_color(const StatedColor& stated, std::string_view value);

// An outline of text as the model keeps it, its colour resolved where the style is read, and in the file's form again,
// for the page that shows the text to resolve anew.
TextOutline text_outline(const PartContext& context, const drawingml::DmlLine& line);
drawingml::DmlLine file_outline(const TextOutline& outline);

// The style of body text that states nothing itself. No loss is recorded. Where `stated` is given and a source states a
// colour, it is how the first one states it, as `stated_color` gives it.
TextStyle inherited_text_style(const PartContext& context, StyleSources sources, StatedColor* stated = nullptr);

}  // namespace korvelin::pptx
