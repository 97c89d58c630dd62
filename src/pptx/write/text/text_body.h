// Writes a changed text into a source shape or table cell. The paragraphs are generated anew, but whatever the model
// does not carry is taken over from the source: the list style, the properties of each paragraph and of the first run,
// and the fonts of each character.
#pragma once

#include "pptx/write/slide/site.h"
#include "pptx/write/text/body_patch.h"
#include "pptx/write/text/run_lists.h"

namespace korvelin::pptx {

// The properties that the source's runs state and that the text is now to inherit instead, and a colour that the
// style has taken and that the text does not inherit, which the runs must now state. So must an emphasis that the runs
// inherited from a layout or master that no longer gives it, and a font, a size or an emphasis other than what the new
// one gives.
struct ReleasedStyle {
  bool size = false;
  bool color = false;
  bool stated_color = false;
  bool emphasis = false;
  bool font = false;
  // The style no longer names as its own the typeface that its runs named, though it may show the same family: the
  // runs stop naming it, and name what the text now follows or nothing.
  bool own_font = false;
  bool stated_size = false;
  // The style's size is the one that the text inherits in the saved deck, which a run shows without stating it.
  bool inherits_size = false;
  // The same of its colour, which runs that state none then leave to the placeholder, as they leave it in the model.
  bool inherits_color = false;
  PinnedEmphasis pinned;

  bool changes_runs() const {
    return size || color || stated_color || emphasis || font || own_font || stated_size || pinned.any();
  }
};

struct TextChange {
  const RichText& source;
  const RichText& model;
  bool formats_paragraphs = false;  // The model holds paragraph formats for this kind of text.
  bool formats_runs = true;         // The model holds the formats of this kind of text's runs.
  // Only text elements have styles.
  const TextStyle* source_style = nullptr;
  const TextStyle* style = nullptr;
  ReleasedStyle released = {};
  // The family that a placeholder's text shows in the saved deck where nothing of its own names a typeface: what its
  // layout, its master and their theme give it.
  std::optional<std::string> placeholder_font = {};
  // The theme colour that gives a placeholder the colour of its look, where its style shows that colour.
  std::optional<ThemeColorRef> look_theme = {};
  InheritedRuns inherited = {};
  BodyPatch body = {};

  bool changes_font() const {
    return style && (style->font_family != source_style->font_family || changes_theme_font());
  }
  // Both follow a theme font, but not the same one, so that their families agree under one theme only.
  bool changes_theme_font() const {
    const FontReference &now = style->font_theme, &was = source_style->font_theme;
    return now.slot && was.slot && !now.own && !was.own && *now.slot != *was.slot;
  }
  bool changes_decorations() const {
    return style && (style->outline != source_style->outline || style->own.outline != source_style->own.outline ||
                     style->effects != source_style->effects || style->gradient != source_style->gradient);
  }
  // Every run is written with another look than its source had, whatever its own format.
  bool restyles_runs() const { return changes_font() || changes_decorations() || released.changes_runs(); }
};

// While the text, its runs and its style are the same, only the body patch is applied.
void write_text_body(const ElementSite& site, const TextChange& change);

}  // namespace korvelin::pptx
