#include "pptx/write/masters/slide_masters.h"

#include <algorithm>
#include <utility>

#include "model/lookup.h"
#include "model/paint/color_text.h"
#include "opc/package.h"
#include "pptx/read/parts.h"
#include "pptx/vocabulary/design_marks.h"
#include "pptx/write/followed_colors.h"
#include "pptx/write/markup/picture_fill.h"
#include "pptx/write/masters/design_mark_patch.h"
#include "pptx/write/masters/master_look.h"
#include "pptx/write/masters/master_markup.h"
#include "pptx/write/masters/master_parts.h"
#include "pptx/write/masters/text_style_patch.h"
#include "pptx/write/masters/theme_part.h"
#include "support/names.h"
#include "support/text.h"
#include "theme/catalog.h"
#include "theme/color_maps.h"
#include "theme/layout_catalog.h"

namespace korvelin::pptx {
namespace {

// The styles from here on are gradients and textures, which a master's plain background cannot show.
constexpr int first_shaded_background_style = 5;

// What the theme step learnt that the masters need.
struct ThemeOutcome {
  std::optional<std::string> part;
  const theme::ThemeVariantData* variant = nullptr;  // Null for a theme that is not built in.
  bool changed = false;
  xml::Element text_styles;  // Only when another built-in theme took the place of the source's.
};

// The theme part of the first master that shows the deck's theme, else of the first master. Masters keep their order,
// so a reader finds it there again; the part of any other master may hold a theme of its own. The relationships need
// not list the masters in the presentation's order, so the part is found by the master.
WriteResult<std::optional<std::string>> deck_theme_part(const SaveContext& context,
                                                        const std::vector<std::string>& master_parts) {
  const Deck& deck = context.deck;
  const auto master = std::ranges::find(deck.masters, deck.theme->id, [](const auto& it) { return it->theme_id; });
  auto part =
      master == deck.masters.end() ? master_parts.end() : std::ranges::find(master_parts, (*master)->id, part_stem);
  if (part == master_parts.end()) part = master_parts.begin();
  if (part == master_parts.end()) return std::nullopt;
  return TRY(context.output().find_relationship_target(*part, "/theme"));
}

// A part is named after the theme that it holds, so the part that the deck's theme came from gives way to a copy named
// after the built-in theme that takes its place; the presentation names the copy too, and the old part goes with the
// last relationship to it. The masters of the deck's theme are pointed at the copy with the others.
WriteResult<std::string> move_theme_part(SaveContext& context, std::string_view part, std::string_view theme_id) {
  const std::string_view folder = part.substr(0, part.rfind('/') + 1);
  std::string copy = concat({folder, theme_id, ".xml"});
  // A package that lists no content types has none to give the copy, and keeps the part where it is.
  if (copy == part || !context.output().contains(opc::content_types_part)) return std::string(part);
  if (context.output().contains(copy) || context.source.contains_in_any_case(copy))
    copy = context.new_part_name(part_kind::theme.name_prefix);
  TRY(context.copy_part(context.source, part, copy));
  for (const opc::Relationship& relationship : TRY(context.output().relationships(context.presentation_part))) {
    if (relationship.rel_type.ends_with("/theme") && relationship.part() == part)
      TRY(context.retarget(context.presentation_part, relationship.id, copy));
  }
  return copy;
}

WriteResult<ThemeOutcome> write_theme(SaveContext& context, const std::vector<std::string>& master_parts) {
  const Theme& theme = *context.deck.theme;
  ThemeOutcome outcome{.part = TRY(deck_theme_part(context, master_parts)),
                       .variant = theme::find_catalog_theme_variant(theme.id, theme.variant),
                       .changed = context.deck.theme != context.source_deck.theme};
  const bool replaced = outcome.variant && theme.id != context.source_deck.theme->id;
  // Every built-in theme has a format scheme, which a new deck is given too.
  xml::Element format_scheme;
  if (replaced) {
    format_scheme = format_scheme_markup(theme);
    outcome.text_styles = theme::catalog_text_styles_xml(theme.id);
  }
  if (replaced && outcome.part) outcome.part = TRY(move_theme_part(context, *outcome.part, theme.id));
  if (outcome.changed && outcome.part) TRY(patch_theme_part(context, *outcome.part, theme, format_scheme));
  return outcome;
}

// Every relationship of the master to the part that its theme leaves goes with the theme, whatever type it names: one
// left behind would keep the old part, which a reader would then take for what that type says.
WriteResult<> point_at_theme(SaveContext& context, std::string_view master_part, std::string_view theme_part) {
  const auto relationships = TRY(context.output().relationships(master_part));
  const auto current = std::ranges::find_if(
      relationships, [](const opc::Relationship& relationship) { return relationship.rel_type.ends_with("/theme"); });
  if (current == relationships.end() || current->part() == theme_part) return {};
  const std::optional<std::string_view> left = current->part();
  for (const opc::Relationship& relationship : relationships) {
    // An id that the master gives several relationships names the first of them alone.
    const bool first = opc::find_relationship_by_id(relationships, relationship.id) == &relationship;
    if (relationship.part() == left && first) TRY(context.retarget(master_part, relationship.id, theme_part));
  }
  return {};
}

// The part that a theme of the source was read from: that of a master which had it.
WriteResult<std::optional<std::string>> source_theme_part(const SaveContext& context,
                                                          const std::vector<std::string>& master_parts,
                                                          std::string_view theme_id) {
  for (const auto& master : context.source_deck.masters) {
    const auto part = std::ranges::find(master_parts, master->id, part_stem);
    if (master->theme_id == theme_id && part != master_parts.end()) {
      return TRY(context.source.find_relationship_target(*part, "/theme"));
    }
  }
  return std::nullopt;
}

// A master that shows a theme other than the deck's keeps its part while that still holds the theme and no other takes
// it over. Otherwise it gets a copy of the part that its theme came from, written anew, or a new part for a theme that
// came from none, such as a built-in one that the deck had before another; masters of one theme share it.
WriteResult<> keep_own_theme(SaveContext& context, const std::vector<std::string>& master_parts, NameMap& copies,
                             std::string_view master_part, const Master& source, const Master& master,
                             const std::optional<std::string>& deck_part) {
  const Theme& theme = *theme_of(context.deck, &master);
  const auto current = TRY(context.source.find_relationship_target(master_part, "/theme"));
  if (master.theme_id == source.theme_id && theme == *theme_of(context.source_deck, &source) && current != deck_part) {
    return {};
  }
  if (!copies.contains(theme.id)) {
    const auto origin = TRY(source_theme_part(context, master_parts, theme.id));
    const std::string copy = context.new_part_name(part_kind::theme.name_prefix);
    if (origin) {
      TRY(context.copy_part(context.source, *origin, copy));
      TRY(patch_theme_part(context, copy, theme, {}));
    } else {
      TRY(context.add_part(copy, new_theme_part(theme), part_kind::theme.content_type));
    }
    copies[theme.id] = copy;
  }
  return point_at_theme(context, master_part, copies[theme.id]);
}

bool same_background(const Master& a, const Master& b) {
  return same_background_paint(a, b) && a.background_style == b.background_style;
}

WriteResult<> patch_background(SaveContext& context, xml::Editor& editor, std::string_view part, const Master& master,
                               const theme::ThemeVariantData* variant) {
  xml::Element picture = TRY(picture_fill_markup(context, part, master.background_picture, {master.id}));
  const xml::Node common = editor.root().child(p::cSld);
  if (!common) context.record_loss(master.id, LossKind::background, master.background);
  editor.set_child(
      common, master_background_markup(theme::master_color_map(context.deck, &master), master.background,
                                       master.background_theme.get(), master.background_gradient, std::move(picture)));
  auto style = master.background_style;
  if (!style && variant && variant->background == master.background) style = variant->background_style;
  if (style >= first_shaded_background_style)
    context.record_loss(master.id, LossKind::background_style, std::to_string(*style));
  return {};
}

// The text styles of a built-in theme that took the place of the master's, as that theme has them: those of the deck's
// new theme, or those that an earlier one brought and a later one, which brings none, left in place.
xml::Element built_text_styles(const SaveContext& context, const Master& source, const Master& master,
                               const ThemeOutcome& theme) {
  if (theme.text_styles && master.theme_id == context.deck.theme->id) return theme.text_styles;
  if (master.text_styles_design.empty() || alike(master.text_styles, source.text_styles)) return {};
  return theme::catalog_text_styles_xml(master.text_styles_design);
}

WriteResult<> patch_master(SaveContext& context, std::string_view part, const Master& source, const Master& master,
                           const ThemeOutcome& theme) {
  xml::Editor editor = TRY(context.edit(part));
  const xml::Node root = editor.root();
  if (xml::Element built = built_text_styles(context, source, master, theme)) {
    const xml::Node styles = root.child(p::txStyles);
    if (binds_usual_prefix(styles, xml::Ns::a) && binds_usual_prefix(styles, xml::Ns::p)) {
      editor.replace(styles, std::move(built));
    } else {
      context.record_loss(master.id, LossKind::text_styles, context.deck.theme->name);
    }
  } else if (!alike(master.text_styles, source.text_styles) &&
             !patch_text_styles(editor, root, source.text_styles, master.text_styles,
                                theme_of(context.deck, &master)->fonts)) {
    context.record_loss(master.id, LossKind::text_styles, theme_of(context.deck, &master)->name);
  }
  if (theme.variant || master.background_style != source.background_style || master.color_map != source.color_map) {
    const ColorMapping mapping = theme::master_color_map(context.deck, &master);
    for (const auto& [alias, slot] : scheme_aliases) editor.set_attribute(root.child(p::clrMap), alias, mapping.*slot);
  }
  if (master.preserve != source.preserve) editor.set_attribute(root, "preserve", xml::when(master.preserve));
  if (master.name != source.name) editor.set_attribute(root.child(p::cSld), "name", master.name);
  if (theme.variant || !same_background(master, source))
    TRY(patch_background(context, editor, part, master, theme.variant));
  context.store(part, editor);
  return {};
}

// What a built-in theme gave the masters, which their forms do not hold.
bool same_design_marks(const Deck& deck, const Deck& source) {
  return std::ranges::equal(deck.masters, source.masters, [](const auto& a, const auto& b) {
    return same(a, b) || master_mark_markup(*a) == master_mark_markup(*b);
  });
}

}  // namespace

WriteResult<> write_theme_and_masters(SaveContext& context) {
  const Deck& deck = context.deck;
  if (deck.theme == context.source_deck.theme && same_form(deck.masters, context.source_deck.masters) &&
      same_design_marks(deck, context.source_deck)) {
    return {};
  }
  const auto parts = TRY(slide_master_parts(context));
  const ThemeOutcome theme = TRY(write_theme(context, parts));
  NameMap theme_copies;
  for (const auto& master : deck.masters) {
    const Master* source = find_by_id(context.source_deck.masters, master->id);
    const auto part = std::ranges::find(parts, master->id, part_stem);
    if (!source) continue;
    if (part == parts.end()) {
      // Read from a part that the master list no longer leads to: neither its changes nor the theme reach the file.
      if (!same_form(*master, *source) || (theme.changed && master->theme_id == deck.theme->id))
        context.record_loss(master->id, LossKind::masters);
      continue;
    }
    if (master->theme_id != deck.theme->id) {
      TRY(keep_own_theme(context, parts, theme_copies, *part, *source, *master, theme.part));
    } else if (theme.part && (theme.changed || master->theme_id != source->theme_id)) {
      TRY(point_at_theme(context, *part, *theme.part));
    }
    if (!same_form(*master, *source) || (theme.variant && theme.changed)) {
      TRY(patch_master(context, *part, *source, *master, theme));
    }
    if (theme.variant && master->theme_id == deck.theme->id) TRY(state_master_look(context, *part, *master));
    if (xml::Element mark = master_mark_markup(*master); mark != master_mark_markup(*source))
      TRY(put_design_mark(context, *part, p::extLst, p::ext, std::move(mark)));
  }
  return {};
}

WriteResult<> write_master_list(SaveContext& context) {
  const auto& masters = context.deck.masters;
  if (ids_of(masters) == ids_of(context.source_deck.masters)) return {};
  xml::Editor editor = TRY(context.edit(context.presentation_part));
  const auto entries = TRY(master_list_entries(context, editor.root()));
  if (entries.empty()) {
    context.record_loss(whole_presentation, LossKind::masters);
    return {};
  }
  xml::Markup list;
  for (const auto& master : masters) {
    const auto entry = std::ranges::find(entries, master->id, [](const auto& it) { return part_stem(it.part); });
    if (entry != entries.end()) {
      list += xml::Element::copy_of(entry->node);
    } else {
      context.record_loss(master->id, LossKind::masters);
    }
  }
  editor.replace_run(entries.front().node, entries.back().node, std::move(list));
  context.store(context.presentation_part, editor);
  for (const auto& [part, node] : entries) {
    if (!find_by_id(masters, part_stem(part))) TRY(context.unrelate(context.presentation_part, *node.attribute(r::id)));
  }
  return {};
}

}  // namespace korvelin::pptx
