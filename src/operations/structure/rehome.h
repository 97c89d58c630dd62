// Bringing the placeholders on slides up to date with changed layouts and masters.
#pragma once

#include "document/document.h"
#include "model/inheritance.h"
#include "support/function_ref.h"

namespace korvelin {

// Rebuilds the slides of `after`, which are those of `before` except that they may name other layouts. Whatever a
// placeholder still inherited in `before` follows; what was set on it stays. `done` is told each slide as soon as it is
// rebuilt.
void rehome_slides(const Deck& before, Deck& after, FunctionRef<void(std::size_t slide)> done);

// Commits an edit of the layouts or masters, and what follows from it on the slides, as one undo step.
void edit_structure(Document& document, FunctionRef<void(Deck&)> edit);

// Edits the layout or master at `index`, and any other that a file gave the same id.
template <class Page, class Edit>
void edit_namesakes(std::vector<Shared<Page>>& pages, std::size_t index, const Edit& edit) {
  const std::string id = pages[index]->id;
  for (Shared<Page>& page : pages) {
    if (page->id == id) edit(page.edit());
  }
}

// A value follows a change of what it inherits only while it equals what it inherited before.
template <class T>
void follow(T& value, const T& old_inherited, const T& new_inherited) {
  if (value == old_inherited) value = new_inherited;
}

// A look of a text's style that is the text's own stays, whatever it inherits before and after; one that is not
// follows. Where the model built the style, or a request's form gave it, nothing tells, and its value follows while
// it equals what it inherited before, since it came from there.
template <class T>
void follow(T& value, bool own, const T& old_inherited, const T& new_inherited) {
  if (!own) follow(value, old_inherited, new_inherited);
}

// So does a font, which takes the theme font that names what it inherits now along, unless the text names its own.
void follow_font(TextStyle& style, const TextStyle& old_inherited, const TextStyle& new_inherited);

// Where its file can tell no slot of the layout for a placeholder, the text inherits only `slotless`, and its runs
// state the rest of what it shows: its file then reads that as the text's own, and so it is in the session from here
// on, to stay under whatever the layout, master and theme come to give. A colour is stated by the theme colour that
// gives it on the placeholder's `place`, where one does.
void hold_what_no_slot_gives(TextStyle& style, const TextStyle& slotless, const ResolvedPlaceholder& place);

}  // namespace korvelin
