// What a placeholder on a slide inherits from its layout and, behind that, from the layout's master.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "model/deck.h"
#include "model/slot_rule.h"

namespace korvelin {

// Asks for a placeholder by its kind alone.
inline constexpr std::uint32_t any_placeholder_idx = std::numeric_limits<std::uint32_t>::max();

struct PlaceholderSlot {
  std::uint32_t idx = 0;
  PlaceholderKind kind = PlaceholderKind::body;
  // Where several placeholders of a layout share the index and kind, which of them, counting from 1. No placeholder of
  // a slide can name one of them, so this only serves those that build a slide's placeholders from the layout's.
  std::uint8_t nth = 0;
  auto operator<=>(const PlaceholderSlot&) const = default;
};

// Where a slide usually has its date, footer and number.
inline constexpr std::array<PlaceholderSlot, 3> footer_slots{
    {{10, PlaceholderKind::date}, {11, PlaceholderKind::footer}, {12, PlaceholderKind::number}}};

// The slot of an element that is a placeholder; `missing_idx` stands in for an index that it does not state.
inline PlaceholderSlot slot_of(const TextElement& text, std::uint32_t missing_idx) {
  return {text.placeholder_idx.value_or(missing_idx), *text.placeholder};
}

// Title, subtitle, body and picture: the kinds for which a new slide gets an element.
constexpr bool is_content_kind(PlaceholderKind kind) { return kind <= PlaceholderKind::picture; }

// The first with the slot's index and kind, else the first of its kind, else null.
const Placeholder* find_placeholder(std::span<const Placeholder> placeholders, PlaceholderSlot slot);

// The layout's placeholder that a placeholder of the slot's index and kind inherits from, by the rule of `find_slot`
// that its file is read by; index 0 stands for none. An index that only placeholders of other kinds have counts as
// none, since the file does not name it; `as_read`, it counts as a file read as it stands names it. With
// `any_placeholder_idx`, the first of the kind; with `nth`, that one.
FoundSlot find_layout_slot(const Layout& layout, PlaceholderSlot slot, bool as_read = false);

const LevelStyle* top_level_style(std::span<const LevelStyle> levels);

// The master's styles for the text of a kind of placeholder.
const std::vector<LevelStyle>& text_styles_for(const Master& master, PlaceholderKind kind);

// The colour that those styles give the kind's text, where the master holds the colours of its text styles.
const ListColor* text_color_for(const Master& master, PlaceholderKind kind);

// The colour that those styles give the kind's text at a level below the first, where it is not the first level's.
const LevelColor* level_color_for(const Master& master, PlaceholderKind kind, std::uint8_t level);

// One slot of one layout, looked up in a deck that must outlive it. Any of the pointers may be null.
struct ResolvedPlaceholder {
  // `as_read` as for `find_layout_slot`.
  ResolvedPlaceholder(const Deck& deck, std::string_view layout_id, PlaceholderSlot slot, bool as_read = false);
  // A body on no layout, which inherits only from the theme.
  explicit ResolvedPlaceholder(const Deck& deck) : deck(deck) {}

  std::optional<Transform> frame() const;
  ParagraphAlign align() const;
  TextAnchor anchor() const;
  // That of the layout's placeholder where there is one, which has the master's behind it.
  std::optional<TextBody> body() const;
  double font_size() const;
  // None where neither the placeholders nor the master's text styles state one.
  std::optional<double> stated_font_size() const;
  // Bold, italic or caps of the first text level.
  std::optional<bool> top_level_flag(std::optional<bool> LevelStyle::* flag) const;
  // The outline that the first text level gives, as the file states it; null where none does.
  const TextOutline* outline() const;
  // The bold, italics and capitals that text at the level inherits, each from the first level style that states it.
  RunFormat level_emphasis(std::uint8_t level) const;
  // The styles of the level that the text inherits, most specific first: those of the layout's placeholder, of the
  // master's, and of the master's text styles for the kind. Null where one has no style of the level.
  std::array<const LevelStyle*, 3> level_styles(std::uint8_t level) const;

  // The frame, scaled into the page when it reaches beyond it.
  std::optional<Transform> fitted_frame() const;

  const Deck& deck;
  PlaceholderSlot slot;
  const Layout* layout = nullptr;
  const Master* master = nullptr;
  const Placeholder* on_layout = nullptr;
  const Placeholder* on_master = nullptr;
  // The layout cannot tell which of its slots a file's placeholder of the slot names, so that it inherits from neither
  // page, nor from the master's text styles.
  bool finds_no_slot = false;
};

inline constexpr double default_font_size = 18;

// Hands out the content slots of a layout to the placeholder elements of one slide.
class SlotMatcher {
 public:
  explicit SlotMatcher(const Layout* layout);

  // The slot of that very index and kind, a free one where several have both, even when it is taken; else the first
  // free one of the kind.
  std::optional<PlaceholderSlot> match_layout_placeholder(PlaceholderKind kind, std::optional<std::uint32_t> idx);

  std::vector<PlaceholderSlot> free_slots() const;

 private:
  std::vector<PlaceholderSlot> slots_;
  // A title and a body may share an index, which then does not tell them apart; `nth` tells apart those that share
  // both.
  std::vector<PlaceholderSlot> taken_;
};

// Pins the font that an element without runs shows, when its placeholder would now give `inherited_font` instead.
void keep_font(TextElement& element, std::string_view inherited_font);

}  // namespace korvelin
