// The size and orientation of slides and of notes pages.
#include <fmt/format.h>

#include "model/notes_defaults.h"
#include "model/rescale.h"
#include "operations/checks/transform.h"
#include "operations/structure/handlers.h"
#include "operations/structure/inherited_values.h"
#include "support/text.h"

namespace korvelin {
namespace {

enum class Orientation : std::uint8_t { portrait, landscape };
constexpr auto names(Tag<Orientation>) {
  using enum Orientation;
  return name_rows<Orientation>({{portrait, "portrait"}, {landscape, "landscape"}});
}

// A missing key gives an empty optional rather than an error, which lets the caller tell "not
// asked for" from a wrong name.
Result<std::optional<Orientation>> parse_orientation(const Params& params, std::string_view key) {
  return params[key].named<Orientation>().if_present(
      fmt::format("{} must be one of {}", key, join(names_of<Orientation>, ", ")));
}

PageSize turned(PageSize size, Orientation orientation) {
  // A square page counts as portrait. Turning 1600 by 900 to portrait gives 900 by 1600, while
  // asking for landscape returns it untouched.
  const bool is_landscape = size.width > size.height;
  return is_landscape == (orientation == Orientation::landscape) ? size : PageSize{size.height, size.width};
}

// Tells whether any frame moved.
template <class Page>
bool rescale_placeholder_frames(std::vector<Shared<Page>>& pages, PageSize from, PageSize to) {
  bool moved = false;
  for (Shared<Page>& page : pages) {
    // Works on a copy, so that a page whose placeholders have no frames of their own compares
    // equal and is not reported as moved.
    Page scaled = *page;
    for (Placeholder& placeholder : scaled.placeholders) {
      if (placeholder.transform) placeholder.transform = rescaled(*placeholder.transform, from, to);
    }
    // The compound assignment evaluates its right side every time. Writing this with a
    // short-circuiting "or" would stop rescaling after the first page that moved.
    moved |= replace_if_changed(page, std::move(scaled));
  }
  return moved;
}

// Of all that is on a slide, only the placeholders that follow their layout move. Each slide that changes is compared
// as soon as it has.
void resize_slides(Document& document, Deck& deck, PageSize size) {
  const PageSize old_size = std::exchange(deck.page_size, size);
  // Both results are stored before they are tested, so the layouts are rescaled even when the
  // masters have already moved.
  const bool masters_moved = rescale_placeholder_frames(deck.masters, old_size, size);
  const bool layouts_moved = rescale_placeholder_frames(deck.layouts, old_size, size);
  if (!masters_moved && !layouts_moved) return;
  // The slides keep their layouts, and their files the indexes of their placeholders.
  InheritedValues values(deck, true);
  // Resolved frames are kept per layout and slot, so they may be asked for only now that masters
  // and layouts have their new frames. Asked for earlier, they would hand slides the old ones.
  const auto frame = [&](std::size_t slide, const TextElement& text) -> std::optional<Transform> {
    // A placeholder that does not inherit keeps its frame, even where it then fits the new page
    // poorly.
    if (!text.inherited) return std::nullopt;
    return values.of(deck.slides[slide]->layout_id, slot_of(text, any_placeholder_idx)).frame();
  };
  const auto done = [&](std::size_t slide) {
    document.compare_early(document.deck().slides[slide], deck.slides[slide]);
  };
  move_placeholders(deck.slides, frame, done);
}

// A placeholder on its default frame lands exactly on that of the new page, which scaling it would miss.
NotesMaster refit_notes_placeholders(NotesMaster master, PageSize from, PageSize to) {
  for (auto& [kind, frame] : master.placeholders) {
    frame = frame == default_notes_frame(kind, from) ? default_notes_frame(kind, to) : rescaled(frame, from, to);
  }
  return master;
}

void resize_notes(Deck& deck, PageSize size) {
  // Read before the stored size is exchanged below, since it is worked out from the deck and would
  // otherwise already be the new size, leaving nothing to scale from.
  const PageSize old_size = notes_page_size(deck);
  // The default size is stored as no size at all, so setting it on a deck that names none counts
  // as no change and returns early.
  const auto stored = size == default_notes_size ? std::nullopt : std::optional(size);
  if (std::exchange(deck.notes_size, stored) == stored) return;
  // Notes pages and handouts share this one size, so the masters of both are refitted. A deck may
  // lack either, and that one is skipped.
  for (const PrintedPage page : {PrintedPage::notes, PrintedPage::handout}) {
    if (const auto& master = deck.*master_member(page)) {
      set_master_placeholders(deck, page, refit_notes_placeholders(*master, old_size, size));
    }
  }
}

}  // namespace

Result<Answer> page_size_set(Document& document, const Params& params) {
  // Both keys are tested for sign before either is tested for wholeness, so that the more telling
  // code wins: a width of 1.5 with a height of -1 is reported as not positive, and 0.5 passes here
  // but fails as not whole below.
  for (const std::string_view key : {"width", "height"}) {
    TRY(params[key]
            .number()
            .where([](double extent) { return extent > 0; })
            .required("page size must be positive", Code::size_not_positive));
  }
  constexpr std::string_view not_whole = "page size must be a whole number of EMU";
  PageSize size;
  size.width = TRY(params["width"].whole_number(1, highest_coordinate).required(not_whole));
  size.height = TRY(params["height"].whole_number(1, highest_coordinate).required(not_whole));
  edit_deck(document, [&](Deck& deck) { resize_slides(document, deck, size); });
  return Answer("pageSize", size);
}

Result<Answer> page_orientation_set(Document& document, const Params& params) {
  const auto slides = TRY(parse_orientation(params, "slides"));
  const auto notes = TRY(parse_orientation(params, "notes"));
  if (!slides && !notes) return refuse(Code::invalid_params, "name slides or notes orientation");
  // Both turns are made within one edit. An orientation that was not named leaves its size alone,
  // and one that already holds passes the same size on.
  edit_deck(document, [&](Deck& deck) {
    if (slides) resize_slides(document, deck, turned(deck.page_size, *slides));
    if (notes) resize_notes(deck, turned(notes_page_size(deck), *notes));
  });
  return Answer("pageSize", document.deck().page_size).with("notesSize", notes_page_size(document.deck()));
}

}  // namespace korvelin
