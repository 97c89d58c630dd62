/*
 * Builds a deck from another's members and a new slide list, reading the old slides only through a
 * reference, so that no slide's count of holders is touched for them.
 */
#include "model/deck.h"

#include <utility>

namespace korvelin {

// Sections, custom shows and the revision come over unchanged, so a caller that adds or removes
// slides must bring the ids in them into line itself.
Deck with_slides(const Deck& deck, std::vector<Shared<Slide>> slides) {
  // Binding every member by name makes a new member fail to compile here until it is copied too.
  [[maybe_unused]] const auto& [id, title, page_size, first_slide_number, notes_size, own_slides, theme, master_themes,
                                masters, layouts, show, notes_header_footer, notes_master, handout_master, sections,
                                custom_shows, table_styles, read_only_recommended, default_text, default_text_fonts,
                                rev] = deck;
  // The bindings go by position: exchanging two names of one type, such as notes_master and
  // handout_master, would still compile and swap their values.
  return Deck{.id = id,
              .title = title,
              .page_size = page_size,
              .first_slide_number = first_slide_number,
              .notes_size = notes_size,
              .slides = std::move(slides),
              .theme = theme,
              .master_themes = master_themes,
              .masters = masters,
              .layouts = layouts,
              .show = show,
              .notes_header_footer = notes_header_footer,
              .notes_master = notes_master,
              .handout_master = handout_master,
              .sections = sections,
              .custom_shows = custom_shows,
              .table_styles = table_styles,
              .read_only_recommended = read_only_recommended,
              .default_text = default_text,
              .default_text_fonts = default_text_fonts,
              .rev = rev};
}

}  // namespace korvelin
