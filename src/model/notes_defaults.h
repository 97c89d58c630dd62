// The notes and handout masters and the notes settings of a deck, with the defaults for a deck that stores none.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "model/deck.h"

namespace korvelin {

enum class PrintedPage : std::uint8_t { notes, handout };

// The deck's member for the master of such pages.
constexpr std::optional<NotesMaster> Deck::* master_member(PrintedPage page) {
  return page == PrintedPage::notes ? &Deck::notes_master : &Deck::handout_master;
}

// Handouts are printed at this size too.
inline PageSize notes_page_size(const Deck& deck) { return deck.notes_size.value_or(default_notes_size); }

// The kinds that the master of such pages can hold, in their fixed order.
std::span<const NotesPlaceholderKind> placeholder_kinds(PrintedPage page);

Transform default_notes_frame(NotesPlaceholderKind kind, PageSize size);
NotesMaster default_master_placeholders(PrintedPage page, PageSize size);

// The deck's own master, or the default one for its notes page.
NotesMaster notes_master_placeholders(const Deck& deck, PrintedPage page);

bool has_placeholder_kind(const NotesMaster& master, NotesPlaceholderKind kind);

// By default only the page number shows.
inline NotesHeaderFooter default_notes_header_footer() { return {.page_number = true}; }
NotesHeaderFooter notes_header_footer(const Deck& deck);

// These two store nothing for the defaults, which then go on following the notes page.
void set_master_placeholders(Deck& deck, PrintedPage page, const NotesMaster& master);
void set_notes_header_footer(Deck& deck, const NotesHeaderFooter& settings);

// The `type` of a `p:ph` on a notes or handout master, and back.
std::string_view notes_placeholder_type(NotesPlaceholderKind kind);
std::optional<NotesPlaceholderKind> parse_notes_placeholder_type(std::string_view type);

}  // namespace korvelin
