#include "operations/structure/rehome.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "model/element/traversal.h"
#include "model/inherited_emphasis.h"
#include "model/lookup.h"
#include "model/text/paragraph_list.h"
#include "operations/structure/inherited_values.h"
#include "theme/color_maps.h"
#include "theme/placeholder_look.h"
#include "theme/restyle.h"

namespace korvelin {

void follow_font(TextStyle& style, const TextStyle& old_inherited, const TextStyle& new_inherited) {
  // A typeface that the text names itself stays, whatever its name.
  if (style.font_theme.own || style.font_family != old_inherited.font_family) return;
  // A theme font that the text names over the one that it inherits stays its own, though both give one family.
  const std::optional<ThemeFontSlot> named = style.font_theme.slot;
  if (named && named != old_inherited.font_theme.slot) return;
  style.font_family = new_inherited.font_family;
  if (!style.font_theme.own) style.font_theme = new_inherited.font_theme;
}

void hold_what_no_slot_gives(TextStyle& style, const TextStyle& slotless, const ResolvedPlaceholder& place) {
  if (style.font_size != slotless.font_size) style.own.size = true;
  // A theme font is named as one, which follows the theme; a typeface by name is the text's own.
  if (!style.font_theme.slot && !style.font_theme.script_code && style.font_family != slotless.font_family)
    style.font_theme.own = true;
  if (style.outline) style.own.outline = true;
  if (style.gradient || style.color == slotless.color) return;
  if (!style.color_theme && style.color == theme::placeholder_color(place))
    style.color_theme = theme::look_color_reference(place);
  style.plain_color.holds = false;
  style.own.color = true;
}

namespace {

// Whether a file finds the slot on the layout, which it does as a reader of it does: by the index whatever the kind,
// else as the layout's only placeholder of the kind, else by both.
bool has_counterpart(const ResolvedPlaceholder& place) {
  if (!place.layout) return false;
  const std::vector<Placeholder>& placeholders = place.layout->placeholders;
  if (place.slot.idx != 0 && find_row(placeholders, &Placeholder::idx, place.slot.idx)) return true;
  return std::ranges::count(placeholders, place.slot.kind, &Placeholder::kind) == 1 ||
         (place.on_layout && place.on_layout->idx == place.slot.idx);
}

// A colour of the text's own stays, and goes on following the theme colour that it names, if any.
void follow_color(TextStyle& style, const std::string& before, const std::string& after) {
  if (keeps_own_color(style)) return;
  // The reference would no longer describe the colour.
  if (style.color == before && before != after) style.color_theme.reset();
  follow(style.color, before, after);
}

void follow_look(TextStyle& style, const TextStyle& before, const TextStyle& after) {
  follow_font(style, before, after);
  follow(style.font_size, style.own.size, before.font_size, after.font_size);
  for (const auto flag : {&TextStyle::bold, &TextStyle::italic, &TextStyle::caps}) {
    follow(style.*flag, before.*flag, after.*flag);
  }
}

// The body of a placeholder that states none of its own is the one that its slot gives.
std::optional<TextBody> given_body(const Inherited& place) {
  return TextBody::non_default(place.body().value_or(TextBody{}).filled());
}

void follow_body(TextElement& text, const Inherited& before, const Inherited& after) {
  const std::optional<TextBody> was = given_body(before);
  if (text.body.to_optional() != was) return;
  if (std::optional<TextBody> now = given_body(after); now != was) text.body = std::move(now);
}

void rehome(Transform& frame, TextElement& text, const Inherited& before, const Inherited& after) {
  if (text.inherited) {
    frame = after.frame().value_or(frame);
    // One that has no frame to inherit would be saved without any, and be gone when the file is opened.
    text.inherited = after.frame() && (has_counterpart(after) || !is_content_kind(after.slot.kind));
  }
  // A colour that came with the package is inherited too, and must not stay behind on a layout that lacks it. One that
  // the shape's own style gives is the shape's, and one that the text states is the text's own.
  if (!text.style.style_font_color.holds && !text.style.own.color) {
    const bool inherited = text.style.color == before.color;
    follow_color(text.style, inherited ? before.color : before.look.color, inherited ? after.color : after.look.color);
  }
  follow_look(text.style, before.look, after.look);
  follow(text.align, before.align(), after.align());
  follow(text.anchor, before.anchor(), after.anchor());
  follow_body(text, before, after);
  refit_paragraphs(text);
}

// Whether the placeholder would take nothing from `rehome`: what it inherits looks as it did, it stands where its
// layout puts it if it inherits its frame, and it has no paragraph formats to refit. Only the first needs the whole of
// the look, and it is the same for every placeholder of the slot.
bool inherits_alike(const Inherited& before, const Inherited& after) {
  const auto look = [](const Inherited& it) {
    return std::tie(it.color, it.look.color, it.look.font_family, it.look.font_size, it.look.bold, it.look.italic,
                    it.look.caps);
  };
  return look(before) == look(after) && before.align() == after.align() && before.anchor() == after.anchor() &&
         before.body() == after.body() && before.finds_no_slot == after.finds_no_slot;
}

bool stays_home(const Transform& frame, const TextElement& text, const Inherited& after) {
  if (!text.paragraphs.empty()) return false;
  return !text.inherited || (after.frame() == frame && (has_counterpart(after) || !is_content_kind(after.slot.kind)));
}

// Colours that follow the theme take those that the slide's theme and mapping now give them, as the file will show.
void follow_theme(const Deck& before, const Deck& after, const Slide& old, Shared<Slide>& slide) {
  const Shared<Theme>& from = theme_of(before, old);
  const Shared<Theme>& to = theme_of(after, *slide);
  ColorMapping mapping = theme::effective_color_map(after, slide->layout_id, slide->color_map);
  if (from == to && mapping == theme::effective_color_map(before, old.layout_id, old.color_map)) return;
  const theme::ThemeFollower follower(*from, *to, std::move(mapping));
  // A placeholder's colour that it inherits is what its place gives it, which `rehome` settled: a reference that it
  // took from its old place would turn it under the new mapping into a colour that the new place does not give.
  edit_each_element(slide, [&](Element& element) {
    auto* text = element.as<TextElement>();
    if (!text || !text->placeholder || text->style.own.color || text->style.style_font_color.holds)
      return follower(element);
    const std::string color = text->style.color;
    const auto reference = text->style.color_theme;
    follower(element);
    text->style.color = color;
    text->style.color_theme = reference;
  });
  if (slide->background_theme || slide->background_gradient) follower.follow_background(slide.edit());
}

// The runs of each placeholder show the bold, italics and capitals that their levels inherit on the slot that it now
// takes them from, where that gives other ones than the old slot did. The elements stand where they stood in `old`.
void follow_run_emphasis(const Slide& old, Shared<Slide>& slide,
                         FunctionRef<std::pair<const Inherited*, const Inherited*>(const TextElement&)> places) {
  for (std::size_t position = 0; position < old.elements.size(); ++position) {
    const auto* was = old.elements[position]->as<TextElement>();
    if (!was || !was->placeholder || was->text.empty()) continue;
    const auto [from, to] = places(*was);
    if (!inherits_other_emphasis(*was, *from, *to)) continue;
    const auto& text = *slide->elements[position]->as<TextElement>();
    RichText rich = text;
    follow_level_emphasis(rich, *from, *to, text.style);
    if (rich.runs != text.runs) slide.edit().elements[position].edit().as<TextElement>()->runs = std::move(rich.runs);
  }
}

// The kind of the layout's placeholder that a file finds by the slot's index as it stands.
std::optional<PlaceholderKind> holder_kind(const Deck& deck, const std::string& layout_id, PlaceholderSlot slot) {
  const Layout* layout = find_by_id(deck.layouts, layout_id);
  const FoundSlot found = layout ? find_layout_slot(*layout, slot, true) : FoundSlot{};
  if (!found.position) return std::nullopt;
  return layout->placeholders[*found.position].kind;
}

}  // namespace

void rehome_slides(const Deck& before, Deck& after, FunctionRef<void(std::size_t slide)> done) {
  // A slide that keeps its layout keeps its placeholders' indexes in its file, which finds their slots by them as they
  // stand, while the layout gives each to a placeholder of the same kind. One that moves onto another layout, or whose
  // index the layout now gives to another kind, names none that the layout gives only to another kind.
  InheritedValues old_values(before, true), new_values(after, true);
  InheritedValues old_moved(before), new_moved(after);
  const auto moves = [&](std::size_t index, const TextElement& text) {
    const std::string &old_id = before.slides[index]->layout_id, &new_id = after.slides[index]->layout_id;
    if (old_id != new_id) return true;
    const PlaceholderSlot slot = slot_of(text, any_placeholder_idx);
    return holder_kind(before, old_id, slot) != holder_kind(after, new_id, slot);
  };
  std::map<std::pair<const Inherited*, const Inherited*>, bool> alike;
  const auto places = [&](std::size_t index, const TextElement& text) {
    const PlaceholderSlot slot = slot_of(text, any_placeholder_idx);
    const bool moved = moves(index, text);
    return std::pair(&(moved ? old_moved : old_values).of(before.slides[index]->layout_id, slot),
                     &(moved ? new_moved : new_values).of(after.slides[index]->layout_id, slot));
  };
  const auto loses_index = [&](std::size_t index, const TextElement& text) {
    if (!moves(index, text)) return false;
    const Layout* layout = find_by_id(after.layouts, after.slides[index]->layout_id);
    return layout && gives_index_to_others(*layout, text);
  };
  const auto keeps = [&](std::size_t index, const Element& element, const TextElement& text) {
    if (loses_index(index, text)) return false;
    const auto pair = places(index, text);
    const auto [known, is_new] = alike.try_emplace(pair);
    if (is_new) known->second = inherits_alike(*pair.first, *pair.second);
    return known->second && stays_home(element.transform, text, *pair.second);
  };
  const auto edit = [&](std::size_t index, Transform& frame, TextElement& text) {
    const auto [old_place, new_place] = places(index, text);
    rehome(frame, text, *old_place, *new_place);
    if (loses_index(index, text)) text.placeholder_idx = 0;
    if (new_place->finds_no_slot) {
      const Slide& slide = *after.slides[index];
      const ColorMapping mapping = theme::effective_color_map(after, slide.layout_id, slide.color_map);
      hold_what_no_slot_gives(
          text.style, theme::slotless_text_look(*theme_of(after, slide), mapping, *text.placeholder), *new_place);
    }
  };
  edit_placeholders(after.slides, edit, keeps, [&](std::size_t index) {
    follow_run_emphasis(*before.slides[index], after.slides[index],
                        [&](const TextElement& text) { return places(index, text); });
    follow_theme(before, after, *before.slides[index], after.slides[index]);
    done(index);
  });
}

void edit_structure(Document& document, FunctionRef<void(Deck&)> edit) {
  Deck deck = document.deck();
  edit(deck);
  rehome_slides(document.deck(), deck,
                [&](std::size_t index) { document.compare_early(document.deck().slides[index], deck.slides[index]); });
  document.commit_deck(std::move(deck));
}

}  // namespace korvelin
