/*
 * Stores the notes and handout masters and their header and footer settings in the deck where they
 * differ from the defaults. read_notes_pages finds and parses both parts first, then takes the
 * settings from one of them and the placeholders from each. A part that cannot be parsed is
 * recorded as a loss, and its placeholders are left unread.
 */
#include "pptx/read/deck/notes_pages.h"

#include "drawingml/run_properties.h"
#include "model/notes_defaults.h"
#include "pptx/read/attributes.h"
#include "pptx/read/read_state.h"
#include "pptx/read/shapes/nodes.h"
#include "pptx/read/shapes/shape_source.h"
#include "xml/names.h"

namespace korvelin::pptx {
namespace {

// The name is kept beside a failed parse so that the loss record can say which part it was.
struct MasterPart {
  std::string_view name;
  ReadResult<xml::Document> document;
};

std::optional<MasterPart> find_master_part(ReadState& state, std::string_view relationship_type) {
  const std::string_view name = TRY_OPTIONAL(state.presentation.relationships.first_part_of_type(relationship_type));
  return MasterPart{name, state.parse_embedded(name)};
}

// The text body of a placeholder that p:hf shows. Its attributes are named like the placeholder types.
xml::Node shown_text_body(xml::Node root, PlaceholderType type) {
  const xml::Node switches = root.child(p::hf);
  // Without a p:hf no text is shown. With one, a placeholder is shown unless its attribute is
  // false, as in ftr="0".
  if (!switches || is_false(switches, name_of(type))) return {};
  return find_placeholder_shape(root, type).child(p::txBody);
}

NotesHeaderFooter read_header_footer(xml::Node root) {
  NotesHeaderFooter settings;
  if (const xml::Node body = shown_text_body(root, PlaceholderType::header))
    settings.header = drawingml::text_body_plain_text(body);
  if (const xml::Node body = shown_text_body(root, PlaceholderType::footer))
    settings.footer = drawingml::text_body_plain_text(body);
  if (const xml::Node body = shown_text_body(root, PlaceholderType::date)) {
    // A date that updates itself is an a:fld, whose type is kept beside its present text. Without
    // a field the type stays empty.
    settings.date = FooterDate{drawingml::text_body_plain_text(body), body.find(a::fld).string("type")};
  }
  // A missing sldNum counts as shown, so only an explicit false hides the page number.
  settings.page_number = !is_false(root.child(p::hf), "sldNum");
  return settings;
}

void read_master(xml::Node root, PrintedPage page, Deck& deck) {
  // Both the frames that stand in for missing ones and the defaults compared at the end depend on
  // this size.
  const PageSize size = notes_page_size(deck);
  NotesMaster master;
  for (const NotesPlaceholderKind kind : placeholder_kinds(page)) {
    const xml::Node shape = find_placeholder_shape(root, parse_placeholder_type(notes_placeholder_type(kind)));
    // A placeholder that the master lacks is left out of the list, which then differs from the
    // defaults and is stored.
    if (!shape) continue;
    const auto frame = drawingml::read_xfrm(shape.child(p::spPr));
    master.placeholders.push_back({kind, frame ? to_transform(*frame) : default_notes_frame(kind, size)});
  }
  if (master != default_master_placeholders(page, size)) deck.*master_member(page) = std::move(master);
}

}  // namespace

void read_notes_pages(ReadState& state) {
  const auto root_of = [&](const std::optional<MasterPart>& part, LossKind loss) {
    // Each call records a loss, so an unreadable notes master is reported twice: once for its
    // headers and footers, once for its placeholders.
    if (part && !part->document) state.result.report.push_loss_record(part->name, loss);
    return part && part->document ? part->document->root() : xml::Node{};
  };
  const auto notes = find_master_part(state, "/notesMaster");
  const auto handout = find_master_part(state, "/handoutMaster");
  Deck& deck = state.result.deck;

  // The handout master is asked only if there is no notes master at all, not when the notes master
  // is unreadable.
  auto settings = read_header_footer(root_of(notes ? notes : handout, LossKind::notes_header_footer_unreadable));
  if (settings != default_notes_header_footer()) deck.notes_header_footer = std::move(settings);
  if (const xml::Node root = root_of(notes, LossKind::notes_master_unreadable))
    read_master(root, PrintedPage::notes, deck);
  if (const xml::Node root = root_of(handout, LossKind::handout_master_unreadable))
    read_master(root, PrintedPage::handout, deck);
}

}  // namespace korvelin::pptx
