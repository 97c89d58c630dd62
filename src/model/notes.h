// The notes and handout masters, and the headers and footers of notes pages.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/geometry.h"
#include "support/names.h"

namespace korvelin {

enum class NotesPlaceholderKind : std::uint8_t { header, date, slide_image, body, footer, page_number };
constexpr auto names(Tag<NotesPlaceholderKind>) {
  using enum NotesPlaceholderKind;
  return name_rows<NotesPlaceholderKind>({{header, "header"},
                                          {date, "date"},
                                          {slide_image, "slideImage"},
                                          {body, "body"},
                                          {footer, "footer"},
                                          {page_number, "pageNumber"}});
}

struct NotesPlaceholder {
  NotesPlaceholderKind kind = NotesPlaceholderKind::body;
  Transform transform;
  bool operator==(const NotesPlaceholder&) const = default;
};

// A notes master or a handout master.
struct NotesMaster {
  std::vector<NotesPlaceholder> placeholders;
  bool operator==(const NotesMaster&) const = default;
};

struct FooterDate {
  std::string text;
  std::optional<std::string> field;  // The field type, when the date updates itself.
  bool operator==(const FooterDate&) const = default;
};

// What is absent is not shown.
struct NotesHeaderFooter {
  std::optional<std::string> header;
  std::optional<std::string> footer;
  std::optional<FooterDate> date;
  bool page_number = false;
  bool operator==(const NotesHeaderFooter&) const = default;
};

}  // namespace korvelin
