/*
 * Parses theme parts into records that the read state keeps by part name, and builds the model's
 * themes from them. A part is parsed, charged and reported on at its first use, and later calls
 * find the stored record. The deck's themes are added from the masters in the state, so those have
 * to be read before.
 */
#include "pptx/read/pages/themes.h"

#include <string>
#include <unordered_set>
#include <utility>

#include "drawingml/theme/format_scheme.h"
#include "pptx/vocabulary/design_marks.h"
#include "theme/format_schemes.h"

namespace korvelin::pptx {
namespace {

ReadError theme_error(const drawingml::ThemeError& error) { return {ReadError::Kind::theme, error.message()}; }

Theme to_model(const ThemeRecord& record) {
  const std::string id(part_stem(record.part.name));
  Theme model{.id = id,
              .name = record.theme.name,
              .colors = record.theme.colors,
              .fonts = record.theme.fonts,
              .colors_id = id,
              .fonts_id = id};
  // The mark can replace the id and set the variant, and both are used for the catalogue lookup
  // below, so it is read first. `colors_id` and `fonts_id` start from the part's stem.
  read_theme_mark(design_mark(record.part.root()), model);
  model.formats = drawingml::read_format_scheme(record.part.root());
  const ThemeFormats* catalog = theme::find_catalog_format_scheme(model.id, model.variant);
  // Formats equal to the catalogue's are left out, since the id and the variant are enough to find
  // them again.
  if (catalog && model.formats == *catalog) model.formats.reset();
  return model;
}

}  // namespace

// Takes the same steps to an id as to_model, so that the duplicate test in add_deck_themes agrees
// with the ids that the model gets.
std::string theme_id_of(const ThemeRecord& record) {
  Theme theme{.id = std::string(part_stem(record.part.name))};
  read_theme_mark(design_mark(record.part.root()), theme);
  return std::move(theme.id);
}

ReadResult<const ThemeRecord*> read_theme(ReadState& state, std::string_view part) {
  if (const ThemeRecord* known = find_value(state.themes_by_part, part)) return known;

  const opc::Blob text = TRY(state.package.part_text(part));
  auto document = xml::Document::parse(text.view(), text.owner());
  if (!document) return fail(theme_error({drawingml::ThemeError::Kind::not_xml, document.error()}));
  auto theme = drawingml::read_theme_part(document->root());
  if (!theme) return fail(theme_error(theme.error()));
  for (const std::string& slot : theme->approximated_slots) {
    state.result.report.push_loss_record(part_stem(part), LossKind::theme_slot_approximated, slot);
  }
  auto relationships = TRY(read_relationships(state.package, part, state.budget.page_markup));
  ThemeRecord record{{part, std::move(*document), std::move(relationships)}, std::move(*theme)};
  // Masters refer to the record and themes are compared by address, so records must stay in place
  // while the map grows.
  return &state.themes_by_part.emplace(part, std::move(record)).first->second;
}

void add_deck_themes(ReadState& state) {
  Deck& deck = state.result.deck;
  deck.theme = to_model(state.deck_theme());
  std::unordered_set<std::string> ids{deck.theme->id};
  for (const MasterRecord& master : state.masters) {
    // The address test skips masters that share the deck's theme; the set skips different parts
    // that give the same id. Masters with the ids theme1, theme2 and theme2 add one master theme.
    if (&master.theme == &state.deck_theme() || !ids.insert(theme_id_of(master.theme)).second) continue;
    deck.master_themes.emplace_back(to_model(master.theme));
  }
}

}  // namespace korvelin::pptx
