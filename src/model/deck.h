// An open presentation. A copy shares everything large with the original until one of them is edited.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/geometry.h"
#include "model/notes.h"
#include "model/page.h"
#include "model/text/style.h"
#include "model/theme/table_style.h"
#include "model/theme/theme.h"
#include "support/shared.h"

namespace korvelin {

inline constexpr PageSize default_page_size{12192000, 6858000};
inline constexpr PageSize default_notes_size{6858000, 9144000};

struct Section {
  std::string id;
  std::string name;
  std::vector<std::string> slide_ids;  // In deck order.
  bool operator==(const Section&) const = default;
};

struct CustomShow {
  std::uint64_t id = 0;
  std::string name;
  std::vector<std::string> slide_ids;
  bool operator==(const CustomShow&) const = default;
};

// Slide numbers from 1, the end included.
struct ShowRange {
  std::uint64_t from = 0;
  std::uint64_t to = 0;
  bool operator==(const ShowRange&) const = default;
};

// ShowSettings{} are the defaults, which a deck does not store.
struct ShowSettings {
  bool use_timings = true;
  bool loop = false;
  bool show_narration = true;
  bool show_animation = true;
  bool show_media_controls = true;
  std::optional<ShowRange> range;
  std::optional<std::uint64_t> custom_show;
  bool operator==(const ShowSettings&) const = default;
};

// The ids by which the members name each other are kept consistent by the operations, not by the type.
struct Deck {
  std::string id;
  std::string title;
  PageSize page_size = default_page_size;
  std::optional<std::uint32_t> first_slide_number;  // Absent: 1.
  std::optional<PageSize> notes_size;               // Absent: default_notes_size.
  std::vector<Shared<Slide>> slides;
  Shared<Theme> theme;
  std::vector<Shared<Theme>> master_themes;  // Of the masters that do not use `theme`.
  std::vector<Shared<Master>> masters;
  std::vector<Shared<Layout>> layouts;
  std::optional<ShowSettings> show;
  std::optional<NotesHeaderFooter> notes_header_footer;
  std::optional<NotesMaster> notes_master;
  std::optional<NotesMaster> handout_master;
  Shared<std::vector<Section>> sections;
  Shared<std::vector<CustomShow>> custom_shows;
  Shared<std::vector<TableStyle>> table_styles;
  std::optional<bool> read_only_recommended;
  DefaultTextLook default_text;  // Read from the file; not part of the JSON form.
  // The typefaces that the file's default text style names, each once, in the order of the file; a theme's font, which
  // it names by its slot, is not among them. Not part of the JSON form.
  std::vector<std::string> default_text_fonts;
  std::uint64_t rev = 0;
  bool operator==(const Deck&) const = default;
};

// A copy of the deck that holds `slides` in place of its own. Copying a whole deck touches every slide, which is what
// this spares.
Deck with_slides(const Deck& deck, std::vector<Shared<Slide>> slides);

}  // namespace korvelin
