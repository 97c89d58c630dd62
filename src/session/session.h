// The state behind one host handle.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/document.h"
#include "json/writer.h"
#include "macro/macro_project.h"
#include "opc/package.h"
#include "pptx/read/presentation.h"
#include "session/text_history.h"
#include "session/touch_index.h"

namespace korvelin {

// What the session keeps of the package that the deck was opened from, besides what the document holds of it.
struct SourcePackage {
  pptx::Presentation read;  // As first read; the save compares the deck with it.
  macro::VbaProjectState vba{};
};

// Whether the environment variable DRAVENHOL_MACROS is exactly "on".
bool macros_switched_on();

struct Session {
  Document document;
  std::optional<SourcePackage> source;
  std::optional<std::string> document_key;  // Tells the host's copies of different decks apart.
  TouchIndex touch_index;
  TextHistory text_history;
  const bool macros_enabled = macros_switched_on();
  json::KeptStorage answer_storage;  // Each answer is written where the one before it was.

  // Forgets all about the previous deck, once `document` holds another.
  void adopt_new_deck(std::optional<SourcePackage> opened_from);
};

}  // namespace korvelin
