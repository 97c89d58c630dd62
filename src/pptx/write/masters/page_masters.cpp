/*
 * Brings the notes and handout masters of the output in line with the deck: which placeholders
 * they have, their frames, and the header and footer. `write_page_masters` first stores the names
 * of the masters that exist, since an empty name is what tells the other functions to create one.
 * It then compares placeholders, and after that the header and footer settings. A missing master
 * is created on first need by `ensure_master_part`, which records it in the context so that later
 * calls reuse it. `ensure_notes_master_part` relies on the same names, so they have to be looked
 * up before it is called.
 */
#include "pptx/write/masters/page_masters.h"

#include <algorithm>
#include <set>
#include <utility>

#include "pptx/read/shapes/nodes.h"
#include "pptx/write/markup/geometry.h"
#include "pptx/write/markup/paragraphs.h"
#include "pptx/write/masters/master_parts.h"
#include "pptx/write/masters/page_master_markup.h"
#include "pptx/write/masters/rising_ids.h"

namespace korvelin::pptx {
namespace {

using xml::element;
using Kind = NotesPlaceholderKind;

PageMasterPart& master_part(SaveContext& context, PrintedPage page) {
  return page == PrintedPage::notes ? context.notes_master : context.handout_master;
}

// Gives the name of the page's master, creating it with default placeholders, a theme and a
// relationship from the presentation if there is none. The theme is found before the first part is
// added, so a deck without one fails with the package still unchanged.
WriteResult<std::string> ensure_master_part(SaveContext& context, PrintedPage page) {
  PageMasterPart& master = master_part(context, page);
  if (master.name) return *master.name;
  const PartKind& kind = page == PrintedPage::notes ? part_kind::notes_master : part_kind::handout_master;
  const PageSize size = notes_page_size(context.deck);
  const opc::Package& output = context.output();
  const auto slide_masters = TRY(slide_master_parts(context));
  std::optional<std::string> original_theme;
  // The first slide master lends its theme, as a new notes or handout master has none to start
  // from.
  if (!slide_masters.empty()) original_theme = TRY(output.find_relationship_target(slide_masters.front(), "/theme"));
  if (!original_theme) return fail(SaveError::not_a_presentation("у мастера нет темы"));

  const std::string part = context.new_part_name(kind.name_prefix);
  const std::string theme = context.new_part_name(part_kind::theme.name_prefix);
  TRY(context.add_part(part, notes_master_part_xml(page, default_master_placeholders(page, size)), kind.content_type));
  // The theme is copied, not shared, so that the new master has a theme part of its own.
  TRY(context.copy_part(output, *original_theme, theme));
  TRY(context.set_content_type(theme, part_kind::theme.content_type));
  TRY(context.relate(part, part_kind::theme.relationship, theme));
  // The name is recorded last, once each step has succeeded; from here on the early return above
  // finds it.
  master = {part, TRY(context.relate(context.presentation_part, kind.relationship, part))};
  return part;
}

// Nothing for a shape that is no placeholder, or whose type is not one of a notes page. Such a
// shape never equals a wanted kind, so the searches below pass over it.
std::optional<Kind> kind_of(xml::Node shape) {
  const xml::Node placeholder = find_placeholder_mark(shape);
  return placeholder ? parse_notes_placeholder_type(name_of(placeholder_type(placeholder))) : std::nullopt;
}

void replace_paragraphs(xml::Editor& editor, xml::Node shape, xml::Markup paragraphs) {
  const xml::Node body = shape.child(p::txBody);
  // The run from the first to the last paragraph is replaced as one, which leaves the body's own
  // properties and list style as they were. A body without paragraphs gets them appended, and a
  // shape without a body gets a new one.
  if (const auto old = body.children(a::p).to_vector(); !old.empty()) {
    editor.replace_run(old.front(), old.back(), std::move(paragraphs));
  } else if (body) {
    editor.append_child(body, std::move(paragraphs));
  } else {
    editor.insert_child(shape, text_body_markup(p::txBody, element(a::bodyPr), std::move(paragraphs)));
  }
}

void write_flags(SaveContext& context, xml::Editor& editor, std::string_view part, const NotesHeaderFooter& settings) {
  const xml::Node root = editor.root();
  // A root with none of these children offers no place for the flags, so the loss is recorded and
  // the part keeps what it has.
  if (!root.child(p::hf) && !root.child(p::clrMap) && !root.child(p::cSld)) {
    return context.record_loss(part, LossKind::notes_header_footer);
  }
  const xml::Target flags = editor.ensure_child(root, p::hf);
  // Each flag is stated whether true or false, because the schema takes a missing one as true:
  // leaving out `hdr` would turn the header on.
  editor.set_attribute(flags, "hdr", settings.header.has_value());
  editor.set_attribute(flags, "ftr", settings.footer.has_value());
  editor.set_attribute(flags, "dt", settings.date.has_value());
  editor.set_attribute(flags, "sldNum", settings.page_number);
}

WriteResult<> apply_header_footer(SaveContext& context, PrintedPage page) {
  const std::string part = TRY(ensure_master_part(context, page));
  const PageSize size = notes_page_size(context.deck);
  const NotesHeaderFooter settings = notes_header_footer(context.deck);
  const NotesMaster master = notes_master_placeholders(context.deck, page);
  xml::Editor editor = TRY(context.edit(part));
  write_flags(context, editor, part, settings);

  const xml::Node tree = shape_tree_node(editor.root());
  RisingIds shape_ids = RisingIds::of_shapes(tree);
  // An existing shape keeps its frame and looks and changes only its paragraphs. A missing one is
  // added, with the default frame, only if the deck's master has that kind; otherwise the user of
  // the deck sees no such placeholder and none is written.
  const auto write_text = [&](Kind kind, xml::Markup paragraphs) {
    if (const xml::Node shape = *std::ranges::find(tree.children(p::sp), kind, kind_of)) {
      replace_paragraphs(editor, shape, std::move(paragraphs));
    } else if (has_placeholder_kind(master, kind)) {
      if (!tree) context.record_loss(part, LossKind::notes_header_footer, notes_placeholder_type(kind));
      editor.insert_child(
          tree, notes_master_placeholder_markup(page, shape_ids.next(), {kind, default_notes_frame(kind, size)},
                                                std::move(paragraphs)));
    }
  };
  // A setting that is absent writes no text, so an old text stays in its shape and only the flag
  // turns it off. The page number has no text to write, only its flag.
  if (settings.header) write_text(Kind::header, text_paragraphs_markup(*settings.header));
  if (settings.footer) write_text(Kind::footer, text_paragraphs_markup(*settings.footer));
  if (settings.date) write_text(Kind::date, date_paragraphs_markup(*settings.date));
  context.store(part, editor);
  return {};
}

// The header and footer of notes pages are read from their master, or from that of the handouts where there is none, so
// a master that the save adds states the deck's when they may have come from the handouts.
bool states_header_footer(const SaveContext& context, PrintedPage page) {
  return page == PrintedPage::handout || context.deck.notes_header_footer;
}

// A master that does not exist counts as the default one for the notes page, whatever the size of that.
WriteResult<> write_master_placeholders(SaveContext& context, PrintedPage page) {
  const NotesMaster master = notes_master_placeholders(context.deck, page);
  // This has to be read before `ensure_master_part`, which fills in the name.
  const bool is_new = !master_part(context, page).name;
  const NotesMaster before = is_new ? default_master_placeholders(page, notes_page_size(context.deck))
                                    : notes_master_placeholders(context.source_deck, page);
  // Returning here also keeps a master from being created just to hold what the defaults already
  // say.
  if (master == before) return {};
  // A new master starts with all default placeholders, so the steps below treat it like an
  // existing one: if the deck has no header, the default header is added here and then removed.
  const std::string part = TRY(ensure_master_part(context, page));
  xml::Editor editor = TRY(context.edit(part));
  const xml::Node tree = shape_tree_node(editor.root());
  if (!tree) {
    context.record_loss(part, LossKind::page_master);
    return {};
  }
  std::set<Kind> present;
  for (const xml::Node shape : tree.children(p::sp)) {
    const auto kind = kind_of(shape);
    if (!kind) continue;
    // A kind that the deck no longer has loses its shapes, while shapes that are no notes
    // placeholders are left alone.
    const NotesPlaceholder* wanted = find_row(master.placeholders, &NotesPlaceholder::kind, *kind);
    if (!wanted) {
      editor.remove(shape);
    } else if (present.insert(*kind).second && !contains(before.placeholders, *wanted)) {
      // Only the first shape of a kind is moved, and only if its placeholder differs from before,
      // so that an unchanged frame keeps its markup. The kind counts as present either way, which
      // stops the loop below from adding it again.
      editor.set_child(editor.ensure_child(shape, p::spPr), xfrm_markup(a::xfrm, wanted->transform));
    }
  }
  RisingIds shape_ids = RisingIds::of_shapes(tree);
  for (const NotesPlaceholder& placeholder : master.placeholders) {
    if (present.contains(placeholder.kind)) continue;
    editor.insert_child(tree, notes_master_placeholder_markup(page, shape_ids.next(), placeholder));
  }
  // The part is stored first because `apply_header_footer` opens it with an editor of its own and
  // has to see the placeholders as they are now.
  context.store(part, editor);
  return is_new && states_header_footer(context, page) ? apply_header_footer(context, page) : WriteResult<>();
}

}  // namespace

WriteResult<std::string> ensure_notes_master_part(SaveContext& context) {
  // Only a master added by this call gets the header and footer here; one that exists is left as
  // it is.
  const bool is_new = !context.notes_master.name;
  std::string part = TRY(ensure_master_part(context, PrintedPage::notes));
  if (is_new && states_header_footer(context, PrintedPage::notes))
    TRY(apply_header_footer(context, PrintedPage::notes));
  return part;
}

WriteResult<> write_page_masters(SaveContext& context) {
  const opc::Package& output = context.output();
  // A master that the presentation does not have leaves its name empty. Without these two lookups,
  // existing masters would be taken as missing and created a second time.
  context.notes_master.name = TRY(output.find_relationship_target(context.presentation_part, "/notesMaster"));
  context.handout_master.name = TRY(output.find_relationship_target(context.presentation_part, "/handoutMaster"));
  TRY(write_master_placeholders(context, PrintedPage::notes));
  TRY(write_master_placeholders(context, PrintedPage::handout));
  if (context.deck.notes_header_footer == context.source_deck.notes_header_footer) return {};
  // Changed settings need a notes master to hold them, so one is created if necessary, while the
  // handout master receives them only if it exists by now.
  TRY(apply_header_footer(context, PrintedPage::notes));
  return context.handout_master.name ? apply_header_footer(context, PrintedPage::handout) : WriteResult<>();
}

}  // namespace korvelin::pptx
