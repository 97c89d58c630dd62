/*
 * Carries what a built-in theme gave a part through a saved package: the markup functions turn
 * fields of the model into a mark, and the read functions put them back. On a save, the mark of a
 * part goes into design_extension; on reading, design_mark finds it again from the root.
 * Placeholders are found by their kind and idx, so they must be in the model before the mark of
 * their page is read. An empty mark stands for nothing to state and gives no extension.
 * read_plain_slots is a second pass over a layout's mark, apart from read_layout_mark, because it
 * removes colours that the slides still need while they are read.
 */
#include "pptx/vocabulary/design_marks.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "support/names.h"
#include "xml/names.h"

namespace korvelin::pptx {
namespace {

using xml::element;

// The placeholders of a page that `picks` picks, one element of that name each.
template <class Picks>
xml::Markup slot_markup(xml::Name name, const std::vector<Placeholder>& placeholders, const Picks& picks) {
  xml::Markup slots;
  for (const Placeholder& placeholder : placeholders) {
    if (picks(placeholder)) slots += element(name, {{"type", name_of(placeholder.kind)}, {"idx", placeholder.idx}});
  }
  return slots;
}

// Kind and idx must both match, and every placeholder that matches is changed. A slot with an
// unknown type or without a readable idx is skipped, and one that matches no placeholder has no
// effect.
template <class Change>
void read_slots(xml::Node mark, xml::Name name, std::vector<Placeholder>& placeholders, const Change& change) {
  for (const xml::Node slot : mark.children(name)) {
    const auto kind = from_name<PlaceholderKind>(slot.attribute("type").value_or(""));
    const auto idx = slot.attribute<std::uint32_t>("idx");
    if (!kind || !idx) continue;
    for (Placeholder& placeholder : placeholders) {
      if (placeholder.kind == *kind && placeholder.idx == *idx) change(placeholder);
    }
  }
}

// An absent attribute and an empty one both give an empty string, so a caller that must tell them
// apart has to ask the node first.
std::string attribute_text(xml::Node mark, std::string_view name) {
  return std::string(mark.attribute(name).value_or(""));
}

bool built(const Placeholder& placeholder) { return placeholder.text_color_built; }
bool by_theme(const Placeholder& placeholder) { return placeholder.text_color_by_theme; }
// A slot of a layout that a built-in theme built holds no colour where it states none, and its text shows the master's
// through the master; a reader gives such a slot the colour of its master's as its own.
bool holds_no_color(const Placeholder& placeholder) { return !placeholder.text_color; }

// One element for each kind's colour, with the ops of its theme reference as children, then one
// for each kind in `stated`. Slot and scheme are given only for a colour that has a theme
// reference.
xml::Markup theme_colors_markup(const LayoutTextColors& colors) {
  xml::Markup markup;
  for (const auto& [kind, color] : colors.kinds) {
    const auto& theme = color.theme;
    xml::Element given(kd::color, {{"type", name_of(kind)},
                                   {"color", color.color},
                                   {"slot", theme ? xml::Value(theme->slot) : xml::Value()},
                                   {"scheme", theme ? theme->scheme : std::nullopt}});
    if (theme) {
      for (const ColorOp& op : theme->ops) given.add(element(kd::op, {{"name", op.op}, {"val", op.value}}));
    }
    markup += std::move(given);
  }
  for (const PlaceholderKind kind : colors.stated) markup += element(kd::stated, {{"type", name_of(kind)}});
  return markup;
}

LayoutTextColors read_theme_colors(xml::Node mark) {
  // Only the exact text "1" counts here; "true" would read as false.
  LayoutTextColors colors{.title_look = mark.attribute("titleLook") == "1"};
  for (const xml::Node given : mark.children(kd::color)) {
    const auto kind = from_name<PlaceholderKind>(given.attribute("type").value_or(""));
    if (!kind) continue;
    ListColor color{.color = attribute_text(given, "color")};
    // The slot decides whether there is a theme reference at all: without it, the scheme and any
    // ops of the element are ignored and only the plain colour is kept.
    if (auto slot = given.string("slot")) {
      ThemeColorRef theme{.slot = std::move(*slot), .scheme = given.string("scheme")};
      // Ops are kept in document order, the order in which theme_colors_markup wrote them. A
      // missing or unreadable val becomes 0.
      for (const xml::Node op : given.children(kd::op))
        theme.ops.push_back({attribute_text(op, "name"), op.integer("val").value_or(0)});
      color.theme = std::move(theme);
    }
    colors.kinds.push_back({.kind = *kind, .color = std::move(color)});
  }
  for (const xml::Node stated : mark.children(kd::stated)) {
    if (const auto kind = from_name<PlaceholderKind>(stated.attribute("type").value_or("")))
      colors.stated.push_back(*kind);
  }
  return colors;
}

xml::Element mark_of(xml::Name name, std::initializer_list<xml::Attribute> attributes, xml::Markup children) {
  xml::Element mark(name);
  for (const xml::Attribute& attribute : attributes) mark.set(attribute.name, attribute.value);
  return mark.add(std::move(children));
}

}  // namespace

// The ext is matched by its local name, so the same search serves the lists of both namespaces,
// and then by its uri. Other children of a matching ext are passed over, and the first one in the
// kd namespace is returned.
xml::Node design_mark(xml::Node root) {
  for (const xml::Node ext : root.child_named("extLst").children()) {
    if (ext.local_name() != "ext" || ext.attribute("uri") != design_extension_uri) continue;
    for (const xml::Node mark : ext.children()) {
      if (mark.ns() == xml::Ns::kd) return mark;
    }
  }
  return {};
}

// The kd namespace is declared on the ext itself, so the mark does not depend on a declaration at
// the root of the part.
xml::Element design_extension(xml::Name ext, xml::Element mark) {
  if (!mark) return {};
  return element(ext, {{"uri", design_extension_uri}, xml::xmlns(xml::Ns::kd)}, std::move(mark));
}

xml::Element theme_mark_markup(const Theme& theme) {
  return mark_of(kd::theme,
                 {{"id", theme.id}, {"colors", theme.colors_id}, {"fonts", theme.fonts_id}, {"variant", theme.variant}},
                 {});
}

void read_theme_mark(xml::Node mark, Theme& theme) {
  if (!mark.is(kd::theme)) return;
  // The id comes first because the next two lines fall back on it: a mark with id "a" and no
  // colors gives colors_id "a". A missing or empty id leaves the theme's own in place, and then
  // that one is the fallback.
  if (const auto id = mark.string("id"); id && !id->empty()) theme.id = *id;
  theme.colors_id = mark.string("colors").value_or(theme.id);
  theme.fonts_id = mark.string("fonts").value_or(theme.id);
  theme.variant = mark.attribute<std::uint32_t>("variant").value_or(1);
}

xml::Element master_mark_markup(const Master& master) {
  const auto& colors = master.theme_text_colors;
  if (!colors && master.text_styles_design.empty() && std::ranges::none_of(master.placeholders, built)) {
    return {};
  }
  // Both colours come from the same optional, so either both have a value or neither has, which is
  // what read_master_mark expects.
  const auto color = [&](std::string BuiltTextColors::* member) {
    return colors ? xml::Value((*colors).*member) : xml::Value();
  };
  return mark_of(kd::master,
                 {{"titleColor", color(&BuiltTextColors::title)},
                  {"bodyColor", color(&BuiltTextColors::body)},
                  {"textStyles", xml::when(!master.text_styles_design.empty(), master.text_styles_design)}},
                 slot_markup(kd::slot, master.placeholders, built));
}

void read_master_mark(xml::Node mark, Master& master) {
  if (!mark.is(kd::master)) return;
  // One of the two colours alone is not enough: theme_text_colors then stays as it was.
  if (mark.attribute("titleColor") && mark.attribute("bodyColor"))
    master.theme_text_colors = BuiltTextColors{attribute_text(mark, "titleColor"), attribute_text(mark, "bodyColor")};
  // Assigned even when the attribute is missing, which empties the field. The slots below differ:
  // they only switch a flag on and never clear one.
  master.text_styles_design = attribute_text(mark, "textStyles");
  read_slots(mark, kd::slot, master.placeholders, [](Placeholder& it) { it.text_color_built = true; });
}

xml::Element layout_mark_markup(const Layout& layout) {
  // Any difference from a default value counts, so title_look alone is enough to give the layout a
  // mark.
  const bool colors = layout.theme_text_colors != LayoutTextColors{};
  if (layout.theme_design.empty() && !colors && std::ranges::none_of(layout.placeholders, by_theme) &&
      std::ranges::none_of(layout.placeholders, holds_no_color)) {
    return {};
  }
  xml::Markup children = theme_colors_markup(layout.theme_text_colors);
  // The two lists differ only in the name of their elements. They are picked independently, so a
  // placeholder that is by_theme and also holds no colour appears in both.
  children += slot_markup(kd::slot, layout.placeholders, by_theme);
  children += slot_markup(kd::plain, layout.placeholders, holds_no_color);
  return mark_of(kd::layout,
                 {{"design", xml::when(!layout.theme_design.empty(), layout.theme_design)},
                  {"titleLook", xml::when(layout.theme_text_colors.title_look)}},
                 std::move(children));
}

void read_layout_mark(xml::Node mark, Layout& layout) {
  if (!mark.is(kd::layout)) return;
  layout.theme_design = attribute_text(mark, "design");
  layout.theme_text_colors = read_theme_colors(mark);
  read_slots(mark, kd::slot, layout.placeholders, [](Placeholder& it) { it.text_color_by_theme = true; });
}

// Only a colour flagged as inherited is removed; a slot that has a colour of its own keeps it,
// even if the mark lists it. Clearing the flag as well makes a second call harmless, and with no
// text_color the slot satisfies holds_no_color again, so the next save lists it once more.
void read_plain_slots(xml::Node mark, Layout& layout) {
  if (!mark.is(kd::layout)) return;
  read_slots(mark, kd::plain, layout.placeholders, [](Placeholder& it) {
    if (!it.text_color_inherited) return;
    it.text_color.reset();
    it.text_color_theme.reset();
    it.text_color_inherited = false;
  });
}

}  // namespace korvelin::pptx
