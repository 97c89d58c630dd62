// The JSON forms of the deck and of its settings.
#pragma once

#include "model/deck.h"
#include "model/forms/vocabulary.h"
#include "model/json.h"

namespace korvelin {

// A section and a custom show are both a named list of slides.
template <class T>
constexpr auto named_slide_list(std::string_view name) {
  // Works for any type with the members id, name and slide_ids. All three are required, so a list
  // without slides still carries an empty slideIds.
  return record(name, required("id", &T::id), required("name", &T::name), required("slideIds", &T::slide_ids));
}

// The template argument picks whose members are bound, and the string is the record's own name;
// the two must be changed together.
constexpr auto describe(Tag<Section>) { return named_slide_list<Section>("Section"); }
constexpr auto describe(Tag<CustomShow>) { return named_slide_list<CustomShow>("CustomShow"); }

// An unsigned 64-bit member that errors call a count.
struct CountForm : json::Codec<std::uint64_t> {
  // Hides the reader of the base codec and inherits the rest of it. The limit is the largest
  // 64-bit value, so no number that fits is refused for its size. When reading fails, TRY returns
  // before the assignment and `count` keeps its old value. The nesting goes unused because a
  // number contains nothing deeper.
  static json::Status read(const json::Value& json, std::uint64_t& count, json::Nesting) {
    count = TRY(json::read_unsigned(json, std::numeric_limits<std::uint64_t>::max(), "usize"));
    return {};
  }
};

// Both ends go through CountForm, so a bad value in either one is reported in the same words.
constexpr auto describe(Tag<ShowRange>) {
  using T = ShowRange;
  return record(
      "ShowRange", required("from", &T::from).through<CountForm>(), required("to", &T::to).through<CountForm>());
}

// The first four flags must be present. showMediaControls may be missing, and so may the range and
// the custom show, as a show need not be limited to some slides.
constexpr auto describe(Tag<ShowSettings>) {
  using T = ShowSettings;
  return record("ShowSettings",
                required("useTimings", &T::use_timings),
                required("loop", &T::loop),
                required("showNarration", &T::show_narration),
                required("showAnimation", &T::show_animation),
                defaulted("showMediaControls", &T::show_media_controls),
                omit_default("range", &T::range),
                omit_default("customShow", &T::custom_show));
}

constexpr auto describe(Tag<NotesPlaceholder>) {
  using T = NotesPlaceholder;
  return record("NotesPlaceholder", required("kind", &T::kind), required("transform", &T::transform));
}

// The list is required, so a master without placeholders is written with an empty one.
constexpr auto describe(Tag<NotesMaster>) {
  using T = NotesMaster;
  return record("NotesMaster", required("placeholders", &T::placeholders));
}

constexpr auto describe(Tag<FooterDate>) {
  using T = FooterDate;
  return record("FooterDate", required("text", &T::text), omit_default("field", &T::field));
}

// The page number flag must be present, while header, footer and date are left out when unset.
constexpr auto describe(Tag<NotesHeaderFooter>) {
  using T = NotesHeaderFooter;
  return record("NotesHeaderFooter",
                omit_default("header", &T::header),
                omit_default("footer", &T::footer),
                omit_default("date", &T::date),
                required("pageNumber", &T::page_number));
}

// Identity, page size, slides, theme, masters, layouts and revision are required; a deck without
// any of these is refused. The other parts are optional, so a deck that lacks them reads with
// their defaults.
constexpr auto describe(Tag<Deck>) {
  using T = Deck;
  return record("Deck",
                required("id", &T::id),
                required("title", &T::title),
                required("pageSize", &T::page_size),
                omit_default("firstSlideNumber", &T::first_slide_number),
                omit_default("notesSize", &T::notes_size),
                required("slides", &T::slides),
                required("theme", &T::theme),
                omit_default("masterThemes", &T::master_themes),
                required("masters", &T::masters),
                required("layouts", &T::layouts),
                omit_default("show", &T::show),
                omit_default("notesHeaderFooter", &T::notes_header_footer),
                omit_default("notesMaster", &T::notes_master),
                omit_default("handoutMaster", &T::handout_master),
                omit_default("sections", &T::sections),
                omit_default("customShows", &T::custom_shows),
                omit_default("tableStyles", &T::table_styles),
                omit_default("readOnlyRecommended", &T::read_only_recommended),
                required("rev", &T::rev));
}

// Takes over the rows of Deck and appends one, so a row added to Deck appears in snapshots too.
constexpr auto describe(Tag<DeckSnapshot>) {
  return json::extend(describe(Tag<Deck>{}), defaulted("slideRevisions", &DeckSnapshot::slide_revisions));
}

}  // namespace korvelin
