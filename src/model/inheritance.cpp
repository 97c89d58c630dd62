#include "model/inheritance.h"

#include <algorithm>

#include "model/lookup.h"
#include "model/slot_rule.h"
#include "support/result.h"
#include "support/saturating.h"

namespace korvelin {
namespace {

template <class T>
std::optional<T> inherited(const ResolvedPlaceholder& place, std::optional<T> Placeholder::* member) {
  if (place.on_layout && place.on_layout->*member) return place.on_layout->*member;
  return place.on_master ? place.on_master->*member : std::nullopt;
}

std::vector<Transform> placeholder_frames(std::span<const Placeholder> placeholders) {
  std::vector<Transform> frames;
  for (const Placeholder& placeholder : placeholders) {
    if (placeholder.transform) frames.push_back(*placeholder.transform);
  }
  return frames;
}

struct Axis {
  Emu Transform::* start;
  Emu Transform::* extent;
  Emu PageSize::* page;

  Emu end(const Transform& frame) const { return saturating_add(frame.*start, frame.*extent); }
  bool fits(const Transform& frame, PageSize size) const { return frame.*start >= 0 && end(frame) <= size.*page; }
};

constexpr Axis across{&Transform::x, &Transform::width, &PageSize::width};
constexpr Axis down{&Transform::y, &Transform::height, &PageSize::height};

// The page that `references` were made for is taken to have the same margin on both sides of them.
void scale_into_page(Transform& frame, Axis axis, PageSize size, std::span<const Transform> references) {
  Emu first = references.front().*axis.start;
  Emu last = axis.end(references.front());
  for (const Transform& reference : references) {
    first = std::min(first, reference.*axis.start);
    last = std::max(last, axis.end(reference));
  }
  const Emu page = size.*axis.page;
  const Emu made_for = last > page ? saturating_add(last, std::max<Emu>(first, 0)) : page;
  frame.*axis.extent = std::clamp<Emu>(mul_div(frame.*axis.extent, page, made_for), 1, page);
  frame.*axis.start = std::clamp<Emu>(mul_div(frame.*axis.start, page, made_for), 0, page - frame.*axis.extent);
}

// Other types, such as charts, have no kind; no placeholder of the model asks for them.
using SlotType = std::optional<PlaceholderKind>;

std::vector<SlotName<SlotType>> slot_names(std::span<const Placeholder> placeholders,
                                           std::span<const std::uint32_t> other_indexes = {}) {
  std::vector<SlotName<SlotType>> names;
  names.reserve(placeholders.size() + other_indexes.size());
  for (const Placeholder& placeholder : placeholders) {
    names.push_back({placeholder.kind, placeholder.idx == 0 ? std::nullopt : std::optional(placeholder.idx)});
  }
  for (const std::uint32_t idx : other_indexes) names.push_back({std::nullopt, idx});
  return names;
}

const Placeholder* found_in(std::span<const Placeholder> placeholders, FoundSlot found) {
  return found.position && *found.position < placeholders.size() ? &placeholders[*found.position] : nullptr;
}

// A master is searched by kind alone. Masters have no subtitle: a subtitle takes after the master's body, as it takes
// the body's text styles.
const Placeholder* master_placeholder(const Master& master, PlaceholderSlot slot) {
  const auto names = slot_names(master.placeholders);
  const FoundSlot own = find_slot(std::span<const SlotName<SlotType>>(names), SlotType(slot.kind), std::nullopt);
  if (own.position || own.ambiguous || slot.kind != PlaceholderKind::subtitle)
    return found_in(master.placeholders, own);
  return found_in(master.placeholders,
                  find_slot(std::span<const SlotName<SlotType>>(names), SlotType(PlaceholderKind::body), std::nullopt));
}

const LevelStyle* style_of_level(std::span<const LevelStyle> levels, std::uint8_t level) {
  const auto style = std::ranges::find(levels, level, &LevelStyle::level);
  return style == levels.end() ? nullptr : &*style;
}

// Of the master's lists for titles, bodies and other text, the one for the kind. A picture's text is styled as that of
// dates and footers is, as a file reads it.
template <class Lists>
const auto& list_for(const Lists& lists, PlaceholderKind kind) {
  if (kind == PlaceholderKind::title) return lists.title;
  return kind == PlaceholderKind::body || kind == PlaceholderKind::subtitle ? lists.body : lists.other;
}

// The level styles that the placeholder's text inherits, most specific first: those of the layout's placeholder, of the
// master's, and the master's text styles for the kind. Any may be null.
std::array<const std::vector<LevelStyle>*, 3> level_lists(const ResolvedPlaceholder& place) {
  return {place.on_layout ? &place.on_layout->levels : nullptr, place.on_master ? &place.on_master->levels : nullptr,
          place.master ? &text_styles_for(*place.master, place.slot.kind) : nullptr};
}

// The first text level of those that states the member.
template <class T>
const LevelStyle* first_stating(const ResolvedPlaceholder& place, std::optional<T> LevelStyle::* member) {
  for (const LevelStyle* style : place.level_styles(0)) {
    if (style && style->*member) return style;
  }
  return nullptr;
}

}  // namespace

const Placeholder* find_placeholder(std::span<const Placeholder> placeholders, PlaceholderSlot slot) {
  for (const Placeholder& placeholder : placeholders) {
    if (placeholder.idx == slot.idx && placeholder.kind == slot.kind) return &placeholder;
  }
  return find_row(placeholders, &Placeholder::kind, slot.kind);
}

FoundSlot find_layout_slot(const Layout& layout, PlaceholderSlot slot, bool as_read) {
  const std::span<const Placeholder> placeholders = layout.placeholders;
  if (slot.idx == any_placeholder_idx || slot.nth != 0) {
    std::size_t seen = 0;
    for (std::size_t position = 0; position < placeholders.size(); ++position) {
      const Placeholder& it = placeholders[position];
      if (it.kind != slot.kind || (slot.idx != any_placeholder_idx && it.idx != slot.idx)) continue;
      if (++seen >= slot.nth) return {position};
    }
    return {};
  }
  const auto names = slot_names(placeholders, layout.other_placeholder_indexes);
  const std::optional<std::uint32_t> idx = slot.idx == 0 ? std::nullopt : std::optional(slot.idx);
  const std::span<const SlotName<SlotType>> all(names);
  FoundSlot found = find_slot(all, SlotType(slot.kind), idx);
  // An index that the layout gives only to a placeholder of another kind is not written, so that the placeholder
  // inherits from the layout's own of its kind, as the model has it.
  if (!as_read && found.position && names[*found.position].type != SlotType(slot.kind)) {
    found = find_slot(all, SlotType(slot.kind), std::nullopt);
  }
  // One of a type that the model does not hold.
  if (found.position >= placeholders.size()) found.position.reset();
  return found;
}

const LevelStyle* top_level_style(std::span<const LevelStyle> levels) { return style_of_level(levels, 0); }

const std::vector<LevelStyle>& text_styles_for(const Master& master, PlaceholderKind kind) {
  return list_for(master.text_styles, kind);
}

const ListColor* text_color_for(const Master& master, PlaceholderKind kind) {
  return master.text_styles.colors ? &list_for(*master.text_styles.colors, kind) : nullptr;
}

const LevelColor* level_color_for(const Master& master, PlaceholderKind kind, std::uint8_t level) {
  const ListColor* list = text_color_for(master, kind);
  if (!list || level == 0) return nullptr;
  const auto found = std::ranges::find(list->deeper, level, &LevelColor::level);
  return found == list->deeper.end() ? nullptr : &*found;
}

ResolvedPlaceholder::ResolvedPlaceholder(const Deck& deck, std::string_view layout_id, PlaceholderSlot slot,
                                         bool as_read)
    : deck(deck), slot(slot), layout(find_by_id(deck.layouts, layout_id)), master(master_of(deck, layout)) {
  const FoundSlot found = layout ? find_layout_slot(*layout, slot, as_read) : FoundSlot{};
  // Where the layout cannot tell which slot is meant, a file's placeholder inherits from neither page.
  finds_no_slot = found.ambiguous;
  if (found.ambiguous) return;
  if (found.position) on_layout = &layout->placeholders[*found.position];
  if (master) on_master = master_placeholder(*master, slot);
}

std::optional<Transform> ResolvedPlaceholder::frame() const { return inherited(*this, &Placeholder::transform); }

ParagraphAlign ResolvedPlaceholder::align() const {
  if (const auto align = inherited(*this, &Placeholder::align)) return *align;
  // A master without a placeholder of the kind still aligns its text through its text styles.
  const LevelStyle* style = master ? top_level_style(text_styles_for(*master, slot.kind)) : nullptr;
  return style && style->align ? *style->align : ParagraphAlign::left;
}

TextAnchor ResolvedPlaceholder::anchor() const {
  return inherited(*this, &Placeholder::anchor).value_or(TextAnchor::top);
}

std::optional<TextBody> ResolvedPlaceholder::body() const {
  if (on_layout) return on_layout->body;
  return on_master ? on_master->body : std::nullopt;
}

double ResolvedPlaceholder::font_size() const { return stated_font_size().value_or(default_font_size); }

std::optional<double> ResolvedPlaceholder::stated_font_size() const {
  if (const auto size = inherited(*this, &Placeholder::font_size)) return size;
  if (!master) return std::nullopt;
  // A master without a placeholder of the kind still sizes its text through its text styles.
  const LevelStyle* style = top_level_style(text_styles_for(*master, slot.kind));
  return style ? style->size : std::nullopt;
}

std::optional<bool> ResolvedPlaceholder::top_level_flag(std::optional<bool> LevelStyle::* flag) const {
  const LevelStyle* style = first_stating(*this, flag);
  return style ? style->*flag : std::nullopt;
}

const TextOutline* ResolvedPlaceholder::outline() const {
  const LevelStyle* style = first_stating(*this, &LevelStyle::outline);
  return style ? &*style->outline : nullptr;
}

RunFormat ResolvedPlaceholder::level_emphasis(std::uint8_t level) const {
  RunFormat emphasis;
  for (const LevelStyle* style : level_styles(level)) {
    if (!style) continue;
    if (!emphasis.bold) emphasis.bold = style->bold;
    if (!emphasis.italic) emphasis.italic = style->italic;
    if (!emphasis.cap && style->caps) {
      emphasis.cap = *style->caps ? TextCap::all : style->small_caps ? TextCap::small : TextCap::none;
    }
  }
  return emphasis;
}

std::array<const LevelStyle*, 3> ResolvedPlaceholder::level_styles(std::uint8_t level) const {
  std::array<const LevelStyle*, 3> styles{};
  std::ranges::transform(level_lists(*this), styles.begin(), [&](const std::vector<LevelStyle>* levels) {
    return levels ? style_of_level(*levels, level) : nullptr;
  });
  return styles;
}

std::optional<Transform> ResolvedPlaceholder::fitted_frame() const {
  Transform fitted = TRY_OPTIONAL(frame());
  const PageSize page = deck.page_size;
  if (page.width <= 0 || page.height <= 0 || (across.fits(fitted, page) && down.fits(fitted, page))) return fitted;
  // The frame itself is on one of the two, so the list is never empty.
  std::vector<Transform> references = master ? placeholder_frames(master->placeholders) : std::vector<Transform>{};
  if (references.empty()) references = placeholder_frames(layout->placeholders);
  for (const Axis axis : {across, down}) scale_into_page(fitted, axis, page, references);
  return fitted;
}

SlotMatcher::SlotMatcher(const Layout* layout) {
  if (!layout) return;
  for (const Placeholder& placeholder : layout->placeholders) {
    if (is_content_kind(placeholder.kind)) slots_.push_back({placeholder.idx, placeholder.kind});
  }
  // Those that share an index and a kind are told apart by which of them they are.
  for (auto slot = slots_.begin(); slot != slots_.end(); ++slot) {
    const auto same = [&](PlaceholderSlot it) { return it.idx == slot->idx && it.kind == slot->kind; };
    if (std::ranges::count_if(slots_, same) < 2) continue;
    const std::ptrdiff_t before = std::count_if(slots_.begin(), slot, same);
    slot->nth =
        static_cast<std::uint8_t>(std::min<std::ptrdiff_t>(before + 1, std::numeric_limits<std::uint8_t>::max()));
  }
}

std::optional<PlaceholderSlot> SlotMatcher::match_layout_placeholder(PlaceholderKind kind,
                                                                     std::optional<std::uint32_t> idx) {
  const auto is_free = [&](PlaceholderSlot it) { return !contains(taken_, it); };
  const auto has_index = [&](PlaceholderSlot it) { return idx && it.idx == *idx && it.kind == kind; };
  auto slot = std::ranges::find_if(slots_, [&](PlaceholderSlot it) { return has_index(it) && is_free(it); });
  if (slot == slots_.end()) slot = std::ranges::find_if(slots_, has_index);
  if (slot == slots_.end()) {
    slot = std::ranges::find_if(slots_, [&](PlaceholderSlot it) { return it.kind == kind && is_free(it); });
  }
  if (slot == slots_.end()) return std::nullopt;
  taken_.push_back(*slot);
  return *slot;
}

std::vector<PlaceholderSlot> SlotMatcher::free_slots() const {
  std::vector<PlaceholderSlot> slots = slots_;
  std::erase_if(slots, [&](PlaceholderSlot slot) { return contains(taken_, slot); });
  return slots;
}

void keep_font(TextElement& element, std::string_view inherited_font) {
  if (element.style.font_family == inherited_font || !element.runs.empty()) return;
  element.runs.push_back({{.font = element.style.font_family}, element.text});
}

}  // namespace korvelin
