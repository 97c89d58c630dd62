/*
 * Supplies the deck's table styles, read on demand, and turns a used-up content budget into an
 * error.
 */
#include "pptx/read/read_state.h"

#include "pptx/read/part_context.h"

namespace korvelin::pptx {
namespace {

ReadResult<drawingml::TableStyles> read_table_styles_part(ReadState& state) {
  const auto part = state.presentation.relationships.first_part_of_type("/tableStyles");
  // A presentation without this part gets empty styles, not an error.
  if (!part) return drawingml::TableStyles{};
  const xml::Document document = TRY(parse_part_xml(state.package, *part, state.budget.page_markup));
  const opc::RelationshipIndex none;
  // Theme and colour map come from the first master, so masters must not be empty here.
  const PartContext context(state, "tableStyles", none, state.deck_theme(), state.masters.front().color_map);
  return drawingml::read_table_styles(document.root(), context);
}

}  // namespace

const ReadResult<drawingml::TableStyles>& ReadState::table_styles() {
  // A failure is kept as well, so the part is not parsed again.
  if (!known_table_styles) known_table_styles = read_table_styles_part(*this);
  return *known_table_styles;
}

ReadResult<> ReadState::check_budget(std::string_view part) const {
  if (budget.content.has_refused()) return fail(too_large(part));
  return {};
}

}  // namespace korvelin::pptx
