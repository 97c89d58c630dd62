/*
 * Supplies the notes and handout masters and the header and footer settings of a deck, building
 * defaults from one table where the deck stores nothing. Setters and getters mirror each other: a
 * setter clears a value equal to the default, and the getter later builds it again for the notes
 * size the deck then has. The same table turns kinds into type names and back.
 */
#include "model/notes_defaults.h"

#include <array>

#include "model/rescale.h"

namespace korvelin {
namespace {

using enum NotesPlaceholderKind;

struct KindRow {
  NotesPlaceholderKind kind;
  std::string_view type;
  Transform frame;  // On a page of the default size.
};

constexpr std::array<KindRow, 6> kind_rows{{
    {header, "hdr", {0, 0, 2971800, 457200}},
    {date, "dt", {3884613, 0, 2971800, 457200}},
    {slide_image, "sldImg", {685800, 1143000, 5486400, 3086100}},
    {body, "body", {685800, 4400550, 5486400, 3600450}},
    {footer, "ftr", {0, 8685213, 2971800, 457200}},
    {page_number, "sldNum", {3884613, 8685213, 2971800, 457200}},
}};
// row_of takes the enumerator's value as the index, so a row out of order would give one kind the
// frame and type of another. This stops the build instead.
static_assert(in_enumerator_order(kind_rows, &KindRow::kind));

constexpr std::array notes_kinds{header, date, slide_image, body, footer, page_number};
constexpr std::array handout_kinds{header, date, footer, page_number};

const KindRow& row_of(NotesPlaceholderKind kind) { return kind_rows[static_cast<std::size_t>(kind)]; }

}  // namespace

// The span views a constant array, so it stays valid after the call.
std::span<const NotesPlaceholderKind> placeholder_kinds(PrintedPage page) {
  if (page == PrintedPage::notes) return notes_kinds;
  return handout_kinds;
}

Transform default_notes_frame(NotesPlaceholderKind kind, PageSize size) {
  return rescaled(row_of(kind).frame, default_notes_size, size);
}

NotesMaster default_master_placeholders(PrintedPage page, PageSize size) {
  NotesMaster master;
  for (const auto kind : placeholder_kinds(page))
    master.placeholders.push_back({kind, default_notes_frame(kind, size)});
  return master;
}

NotesMaster notes_master_placeholders(const Deck& deck, PrintedPage page) {
  // A stored master comes back with the frames it holds, not fitted here to the page size. Only
  // the default depends on the present size.
  const auto& stored = deck.*master_member(page);
  return stored ? *stored : default_master_placeholders(page, notes_page_size(deck));
}

bool has_placeholder_kind(const NotesMaster& master, NotesPlaceholderKind kind) {
  return find_row(master.placeholders, &NotesPlaceholder::kind, kind);
}

NotesHeaderFooter notes_header_footer(const Deck& deck) {
  return deck.notes_header_footer.value_or(default_notes_header_footer());
}

void set_master_placeholders(Deck& deck, PrintedPage page, const NotesMaster& master) {
  // Placeholders are compared in order, so the default ones in another order are stored as a
  // master of their own. The default is that of the present notes size, so a new size has to be
  // set before this call to count.
  const bool is_default = master == default_master_placeholders(page, notes_page_size(deck));
  deck.*master_member(page) = is_default ? std::nullopt : std::optional(master);
}

void set_notes_header_footer(Deck& deck, const NotesHeaderFooter& settings) {
  // Settings with everything off differ from the default, which shows the page number, and so are
  // stored rather than taken for absent.
  deck.notes_header_footer = settings == default_notes_header_footer() ? std::nullopt : std::optional(settings);
}

std::string_view notes_placeholder_type(NotesPlaceholderKind kind) { return row_of(kind).type; }

std::optional<NotesPlaceholderKind> parse_notes_placeholder_type(std::string_view type) {
  // "sldImg" gives slide_image, and a type that no row has gives none.
  const KindRow* row = find_row(kind_rows, &KindRow::type, type);
  return row ? std::optional(row->kind) : std::nullopt;
}

}  // namespace korvelin
