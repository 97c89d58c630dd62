/*
 * Runs a caller's edit over text runs or over elements, storing an element again only if it
 * changed. for_each_run edits in place, while edit_each_element compares an edited copy with the
 * stored element.
 */
#include "model/element/traversal.h"

#include <cstddef>
#include <utility>

namespace korvelin {

void for_each_run(Element& element, FunctionRef<void(TextRun&)> edit) {
  const auto edit_runs = [&](RichText& rich) {
    for (TextRun& run : rich.runs) edit(run);
  };
  if (auto* rich = element.as<RichText>()) edit_runs(*rich);
  if (auto* table = element.as<TableElement>()) {
    for (TableRow& row : table->rows) {
      for (TableCell& cell : row.cells) edit_runs(cell);
    }
  }
}

void edit_each_element(Shared<Slide>& slide, FunctionRef<void(Element&)> edit) {
  // Goes by index because slide.edit() may replace the slide behind the pointer, which would
  // strand an iterator.
  for (std::size_t index = 0; index < slide->elements.size(); ++index) {
    Element element = *slide->elements[index];
    edit(element);
    if (element != *slide->elements[index]) slide.edit().elements[index] = std::move(element);
  }
}

void edit_each_element(Elements& elements, FunctionRef<void(Element&)> edit) {
  for (Shared<Element>& shared : elements) {
    Element element = *shared;
    edit(element);
    if (element != *shared) shared = std::move(element);
  }
}

}  // namespace korvelin
