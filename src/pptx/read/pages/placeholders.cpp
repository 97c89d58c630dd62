/*
 * Turns the marked placeholder shapes of masters and layouts into templates, and the templates
 * into the placeholders of the model. The templates come first: they are stored in the master and
 * layout records, which the other functions here walk. A placeholder draws on its own template,
 * for a layout also on the master's matching one, and last on the master's text style. Templates
 * of kinds that the model lacks stay in the lists but give no placeholder, so a template's
 * position in its list is not its position in the model.
 */
#include "pptx/read/pages/placeholders.h"

#include <algorithm>
#include <array>
#include <span>

#include "drawingml/fills.h"
#include "drawingml/paint.h"
#include "model/lookup.h"
#include "pptx/read/read_state.h"
#include "pptx/read/shapes/geometry.h"
#include "pptx/read/shapes/nodes.h"
#include "pptx/read/shapes/shape_source.h"
#include "pptx/read/text/text_style.h"
#include "xml/names.h"

namespace korvelin::pptx {
namespace {

PlaceholderTemplate read_placeholder_template(const ShapeSource& shape, xml::Node mark) {
  const drawingml::ShapeLook look = shape.look();
  const auto frame = shape.frame(look.properties);
  PlaceholderTemplate slot{
      .type = placeholder_type(mark), .idx = placeholder_index(mark), .text_body = shape.node.child(p::txBody)};
  if (frame) slot.transform = to_transform(*frame);
  slot.list_style = ListStyle(slot.text_body.child(a::lstStyle));
  slot.style_color.color = drawingml::read_first_color(look.style.child(a::fontRef));
  slot.body = read_body_settings(slot.text_body);
  drawingml::FillResult fill = drawingml::read_fill_without_pattern(shape.context, look);
  // A slot without a frame of its own gets its outline worked out for a default Transform.
  ShapeGeometry geometry = read_outline_geometry(look.properties, slot.transform.value_or(Transform{}));
  // Where neither a fill colour nor a preset is found, `shape` stays empty, which lets
  // to_placeholder turn to the master's shape.
  if (fill.color || !geometry.preset.empty()) {
    // Worked out before the moves below, which take the colour out of `fill`.
    auto fill_theme = fill.color
                          ? shape.context.theme_ref(drawingml::shape_fill_color(*shape.context.theme, look), fill.color)
                          : std::nullopt;
    slot.shape = SlotShape{.fill = std::move(fill.color),
                           .fill_theme = std::move(fill_theme),
                           .fill_alpha = fill.alpha,
                           .gradient = std::move(fill.gradient),
                           .picture_fill = std::move(fill.picture_fill),
                           .preset = std::move(geometry.preset),
                           .paths = std::move(geometry.paths)};
  } else {
    // Keeps a slot that says a:noFill apart from one that says nothing of its fill: the first
    // blocks the master's fill, the second lets it through.
    slot.states_no_fill = drawingml::first_fill_child(look.properties).local_name() == "noFill";
  }
  return slot;
}

// The placeholder itself carries the size and the alignment of the first level.
std::vector<LevelStyle> placeholder_levels(const PartContext& context, const PlaceholderTemplate& slot) {
  std::vector<LevelStyle> levels = read_level_styles(context, slot.text_body.child(a::lstStyle), slot.list_style);
  // Only the front is looked at, so this relies on an entry for level 0 coming first.
  if (levels.empty() || levels.front().level != 0) return levels;
  levels.front().size.reset();
  levels.front().align.reset();
  // An entry that stated only size or alignment is now equal to an empty one and is dropped. If
  // level 0 states just a size and level 1 a colour, level 1 alone is returned.
  if (levels.front() == LevelStyle{}) levels.erase(levels.begin());
  return levels;
}

// `slot` inherits from the master's `inherited`, where there is one; the text styles of both come before the master's
// text style. Each one's list style gives its text a colour before its shape style does.
Placeholder to_placeholder(const PartContext& context, PlaceholderKind kind, const PlaceholderTemplate& slot,
                           const PlaceholderTemplate* inherited, const ListStyle& text_style) {
  const PlaceholderTemplate* const chain[] = {&slot, inherited};
  // The span ends before a null `inherited`, so the loops over `slots` can dereference each
  // pointer.
  const std::span<const PlaceholderTemplate* const> slots(chain, inherited ? 2 : 1);
  // Two of each of the chain and the master's text style, kept in place, as every read builds every placeholder.
  std::array<const drawingml::DmlRunProperties*, 5> in_order{};
  std::size_t count = 0;
  for (const PlaceholderTemplate* it : slots) {
    in_order[count++] = &it->list_style.level(0);
    in_order[count++] = &it->style_color;
  }
  in_order[count++] = &text_style.level(0);
  // With a master slot `count` is 5: the slot's list style and shape style, the same two of the
  // master's, then the text style. Without one it is 3, and the two null entries at the end of the
  // array are left out.
  const StyleSources sources(in_order.data(), count);
  StatedColor stated;
  const TextStyle style = inherited_text_style(context, sources, &stated);
  BodySettings body = slot.body;
  if (inherited) body.inherit(inherited->body);
  // Size, alignment and anchor are what the slot itself states, so that an empty one still shows
  // that it is inherited. The text colour and `body` have the master's share worked in already.
  Placeholder placeholder{
      .idx = slot.idx.value_or(0),
      .kind = kind,
      .transform = slot.transform,
      .font_size = slot.list_style.level(0).size,
      .align = slot.list_style.align(),
      .anchor = slot.body.anchor,
      .levels = placeholder_levels(context, slot),
      .text_color = style.color,
      .body = body.to_text_body(),
  };
  // A slot that states that it has no fill takes only the geometry of the master's.
  if (slot.shape) {
    placeholder.shape = slot.shape;
  } else if (slot.states_no_fill) {
    // If the master has no shape either, the placeholder still gets an empty SlotShape, whereas
    // the branch below can leave it without one.
    placeholder.shape = inherited && inherited->shape ? geometry_of(*inherited->shape) : SlotShape();
  } else if (inherited) {
    placeholder.shape = inherited->shape;
  }
  // This has to refer to the member inside its source and not to a copy, as the test for
  // `text_color_by_style` compares addresses. Comparing values would mix up two styles that state
  // the same colour.
  const auto& color = first_stated(sources, &drawingml::DmlRunProperties::color);
  placeholder.text_color_stated = std::move(stated);
  // An rgb colour without a theme reference sets the outer value and leaves the inner one empty,
  // which differs from leaving the whole unset, as happens for other colours that have no
  // reference.
  if (style.color_theme || (color && color->base == drawingml::ColorBase::rgb))
    placeholder.text_color_theme.emplace(style.color_theme.to_optional());
  // True only where the first stated colour is that of a shape style in the chain, not of a list
  // style or the master's text style.
  placeholder.text_color_by_style = color && std::ranges::any_of(slots, [&](const PlaceholderTemplate* it) {
                                      return &it->style_color.color == &color;
                                    });
  return placeholder;
}

// Whether `slot` states the colour of its text itself, in its list style or its shape style.
bool states_own_color(const PlaceholderTemplate& slot) {
  return slot.list_style.level(0).color || slot.style_color.color;
}

// The model's placeholder for the template where it is one of `list`'s: the model has those of its kinds, in order.
const Placeholder* model_placeholder(const PlaceholderList& list, std::span<const Placeholder> placeholders,
                                     const PlaceholderTemplate* slot) {
  // Counts the modelled templates ahead of `slot`. In a list of a modelled, an unmodelled and a
  // modelled template, the third has position 1. This holds only while master_placeholders and
  // layout_placeholders skip the same kinds and keep the order.
  std::size_t position = 0;
  for (const PlaceholderTemplate& it : list.all()) {
    const bool modelled = placeholder_kind_of(it.type).has_value();
    // Templates are matched by address, so a pointer into another list runs through to the null at
    // the end.
    if (&it == slot) return modelled && position < placeholders.size() ? &placeholders[position] : nullptr;
    if (modelled) ++position;
  }
  return nullptr;
}

// Masters have no subtitle: a subtitle takes after the master's body, as a slide's does.
const PlaceholderTemplate* master_template(const PlaceholderList& master, PlaceholderType type) {
  const PlaceholderList::Match match = master.find(type, std::nullopt);
  // The body stands in only for a subtitle that matched nothing; an ambiguous match does not fall
  // back to it.
  if (match.found || match.ambiguous || type != PlaceholderType::subtitle) return match.found;
  return master.find(PlaceholderType::body, std::nullopt).found;
}

}  // namespace

PlaceholderList read_placeholder_templates(const PartContext& context, xml::Node root) {
  PlaceholderList templates;
  // Templates are large, and growing the list one by one moves each several times. Pages have a handful; room for more
  // is only made as the budget admits them.
  constexpr std::ptrdiff_t usual_count = 16;
  // Three shapes make room for 3 templates, forty for 16. Shapes without a mark are counted too,
  // so this is an upper estimate.
  templates.reserve(
      static_cast<std::size_t>(std::min(usual_count, std::ranges::distance(shape_tree_node(root).children(p::sp)))));
  for (const xml::Node node : shape_tree_node(root).children(p::sp)) {
    const xml::Node mark = find_placeholder_mark(node);
    // The mark is tested first, so ordinary shapes charge nothing. The charge covers the template,
    // the model's placeholder that may be built from it later, and the length of the markup.
    if (!mark || !context.reserve(sizeof(PlaceholderTemplate) + sizeof(Placeholder) + node.source().size())) continue;
    templates.add(read_placeholder_template(ShapeSource(context, node, nullptr), mark));
  }
  return templates;
}

std::vector<Placeholder> master_placeholders(const PartContext& context, const MasterRecord& master) {
  std::vector<Placeholder> placeholders;
  placeholders.reserve(master.placeholders.all().size());
  for (const PlaceholderTemplate& slot : master.placeholders.all()) {
    const auto kind = placeholder_kind_of(slot.type);
    if (!kind) continue;
    const ListStyle& text_style = master.text_style(slot.type);
    Placeholder& placeholder = placeholders.emplace_back(to_placeholder(context, *kind, slot, nullptr, text_style));
    // A master's slot has only the text style above it, so a size or alignment that it does not
    // state is filled in from there. Layout placeholders leave theirs empty.
    if (!placeholder.font_size) placeholder.font_size = text_style.level(0).size;
    if (!placeholder.align) placeholder.align = text_style.align();
  }
  return placeholders;
}

std::vector<Placeholder> layout_placeholders(const PartContext& context, const LayoutRecord& layout) {
  std::vector<Placeholder> placeholders;
  placeholders.reserve(layout.placeholders.all().size());
  for (const PlaceholderTemplate& slot : layout.placeholders.all()) {
    const auto kind = placeholder_kind_of(slot.type);
    if (!kind) continue;
    const PlaceholderTemplate* const inherited = master_template(layout.master.placeholders, slot.type);
    Placeholder& placeholder =
        placeholders.emplace_back(to_placeholder(context, *kind, slot, inherited, layout.master.text_style(slot.type)));
    // The colour then comes from the master's slot or from its text style.
    placeholder.text_color_inherited = !states_own_color(slot);
  }
  return placeholders;
}

ResolvedPlaceholder resolve_placeholder(const PartContext& context, const PlaceholderCandidates& candidates,
                                        PlaceholderSlot slot) {
  const Deck& deck = context.state->result.deck;
  // The result points into the deck's layouts and masters, so it must not be kept while those
  // lists still change.
  ResolvedPlaceholder place(deck);
  place.slot = slot;
  if (context.layout) place.layout = find_by_id(deck.layouts, part_stem(context.layout->part.name));
  if (context.master) place.master = find_by_id(deck.masters, part_stem(context.master->part.name));
  // Each candidate is tried against both lists; one that belongs to the other list gives null. The
  // first that has a counterpart in the model wins on each side, and later ones do not replace it.
  for (const PlaceholderTemplate* found : candidates.templates) {
    if (place.layout && !place.on_layout)
      place.on_layout = model_placeholder(context.layout->placeholders, place.layout->placeholders, found);
    if (place.master && !place.on_master)
      place.on_master = model_placeholder(context.master->placeholders, place.master->placeholders, found);
  }
  return place;
}

std::vector<std::uint32_t> other_placeholder_indexes(const LayoutRecord& layout) {
  std::vector<std::uint32_t> indexes;
  for (const PlaceholderTemplate& slot : layout.placeholders.all()) {
    if (!placeholder_kind_of(slot.type) && slot.idx) indexes.push_back(*slot.idx);
  }
  return indexes;
}

}  // namespace korvelin::pptx
