#include "pptx/read/pages/masters.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "drawingml/color/theme_reference.h"
#include "drawingml/list_levels.h"
#include "model/lookup.h"
#include "model/paint/color_text.h"
#include "pptx/read/attributes.h"
#include "pptx/read/pages/background.h"
#include "pptx/read/pages/placeholders.h"
#include "pptx/read/pages/themes.h"
#include "pptx/read/read_state.h"
#include "pptx/read/shapes/nodes.h"
#include "pptx/read/shapes/shape_tree.h"
#include "pptx/read/text/text_style.h"
#include "pptx/vocabulary/design_marks.h"
#include "pptx/vocabulary/member_bindings.h"
#include "pptx/vocabulary/text_layout.h"
#include "support/text.h"
#include "theme/fonts.h"
#include "xml/names.h"

namespace korvelin::pptx {
namespace {

constexpr std::string_view unstated_background = "#FFFFFF";

std::string page_name(const SourcePart& part) {
  return unless_empty(text_attribute(part.root().child(p::cSld), "name")).value_or(std::string(part_stem(part.name)));
}

// Masters and layouts stay parsed until the read ends, at several times the size of their text.
std::size_t parsed_size(xml::Node root) {
  constexpr std::size_t bytes_per_item = 96;  // An element or an attribute, with the slack of its array.
  std::size_t items = 0;
  for (const xml::Node element : root.descendants()) items += 1 + element.attributes().size();
  return root.source().size() + items * bytes_per_item;
}

// Placeholders are slots for slides to fill. All other shapes are drawn.
Elements read_own_shapes(const PartContext& context, xml::Node root) {
  Elements elements;
  for (const xml::Node shape : shape_tree_node(root).children()) {
    if (!find_placeholder_mark(shape)) read_shape_tree(context, shape, elements);
  }
  return elements;
}

ReadResult<> read_layout(ReadState& state, const MasterRecord& master, std::string_view name) {
  SourcePart part = TRY(SourcePart::read(state.package, name, state.budget.page_markup));
  const xml::Node root = part.root();
  const xml::Node mapping = color_map_override(root);
  LayoutRecord& record = state.layouts.emplace_back(
      LayoutRecord{std::move(part), master, mapping ? drawingml::read_color_map(mapping) : master.color_map});
  state.layouts_by_part[name] = &record;

  PartContext context(state, part_stem(name), record.part.relationships, master.theme, record.color_map);
  context.master = &master;
  context.reserve(sizeof(Layout) + sizeof record + parsed_size(root));

  Layout layout;
  layout.id = context.location;
  layout.name = page_name(record.part);
  layout.master_id = part_stem(master.part.name);
  layout.layout_type = root.string("type");
  for (const PageBinding<Layout>& binding : layout_bindings()) layout.*binding.member = read_page_member(root, binding);
  if (mapping) layout.color_map = drawingml::color_mapping_of(record.color_map);

  record.placeholders = read_placeholder_templates(context, root);
  Background background = read_background(context, root, layout);
  layout.background = std::move(background.color);
  layout.background_style_color = std::move(background.style_color);
  record.background_lost = background.loss.has_value();
  layout.elements = read_own_shapes(context, root);
  layout.placeholders = layout_placeholders(context, record);
  layout.other_placeholder_indexes = other_placeholder_indexes(record);
  const drawingml::DmlRunProperties* const default_text[] = {&state.default_text_style.level(0)};
  layout.text_color = inherited_text_style(context, default_text).color;

  state.result.deck.layouts.emplace_back(std::move(layout));
  return state.check_budget(name);
}

// In the order of p:sldLayoutIdLst; those that it does not list come last. The part that the master takes for its theme
// is none of them, whatever type another relationship to it names: taken for a layout, its edits would fall on the
// theme.
std::vector<const opc::Relationship*> layout_relationships(const MasterRecord& record) {
  const SourcePart& master = record.part;
  std::unordered_map<std::string_view, std::size_t> positions;
  for (const xml::Node entry : master.root().child(p::sldLayoutIdLst).children(p::sldLayoutId)) {
    if (const auto id = entry.attribute(r::id)) positions.try_emplace(*id, positions.size());
  }
  std::vector<const opc::Relationship*> layouts;
  for (const opc::Relationship& relationship : master.relationships.all()) {
    if (relationship.rel_type.ends_with("/slideLayout") && relationship.part() != record.theme.part.name)
      layouts.push_back(&relationship);
  }
  std::ranges::stable_sort(layouts, {}, [&](const opc::Relationship* relationship) {
    const auto* position = find_value(positions, relationship->id);
    return position ? *position : positions.size();
  });
  return layouts;
}

ReadResult<MasterRecord*> add_master_record(ReadState& state, std::string_view name) {
  SourcePart part = TRY(SourcePart::read(state.package, name, state.budget.page_markup));
  const xml::Node root = part.root();
  const auto theme_part = part.relationships.first_part_of_type("/theme");
  if (!theme_part) return fail(ReadError::not_presentation(concat({"у ", name, " нет темы"})));
  const ThemeRecord* theme = TRY(read_theme(state, *theme_part));

  if (!root.child(p::clrMap)) state.result.report.push_loss_record(part_stem(name), LossKind::color_map_default);
  if (!shape_tree_node(root)) return fail(ReadError::not_presentation(concat({"у ", name, " нет p:spTree"})));
  const xml::Node styles = root.child(p::txStyles);
  return &state.masters.emplace_back(MasterRecord{
      .part = std::move(part),
      .theme = *theme,
      .color_map = drawingml::read_color_map(root.child(p::clrMap)),
      .title_style = ListStyle(styles.child(p::titleStyle)),
      .body_style = ListStyle(styles.child(p::bodyStyle)),
      .other_style = ListStyle(styles.child(p::otherStyle)),
  });
}

// A level's bullet colour that names an alias of the master's mapping, such as tx2, without transforms, is the slot
// that the alias maps to.
void read_bullet_alias(const PartContext& context, xml::Node list, LevelStyle& level) {
  if (level.bullet_color || level.level >= std::size(drawingml::list_level_elements)) return;
  const auto color = drawingml::read_first_color(list.child(drawingml::list_level_elements[level.level], a::buClr));
  if (!color || color->base != drawingml::ColorBase::scheme || !color->modifiers.empty() ||
      !is_scheme_alias(color->text))
    return;
  auto reference = drawingml::theme_color_ref(*color, *context.color_map);
  if (!reference) return;
  level.bullet_color = reference->slot;
  level.bullet_color_stated = {.holds = true, .theme = std::move(reference)};
}

MasterTextStyles read_master_text_styles(const PartContext& context, const MasterRecord& record) {
  const xml::Node styles = record.part.root().child(p::txStyles);
  const auto read = [&](xml::Name style, const ListStyle& runs) {
    std::vector<LevelStyle> levels = read_level_styles(context, styles.child(style), runs);
    for (LevelStyle& level : levels) {
      read_bullet_alias(context, styles.child(style), level);
      if (!level.font) continue;
      const std::string_view font = context.resolve_font(*level.font);
      if (context.reserve(font.size())) level.font = std::string(font);
    }
    return levels;
  };
  return {read(p::titleStyle, record.title_style), read(p::bodyStyle, record.body_style),
          read(p::otherStyle, record.other_style)};
}

// The deeper levels that state a colour other than the first level's, which their text shows there rather than the
// first level's. A colour that does not resolve says nothing.
void read_level_colors(const PartContext& context, const ListStyle& list, std::vector<LevelColor>& deeper) {
  const drawingml::Color first = list.level(0).color.value_or(drawingml::Color::scheme("tx1"));
  for (std::uint8_t level = 1; level < std::size(drawingml::list_level_elements); ++level) {
    const auto& stated = list.level(level).color;
    if (!stated || stated == first) continue;
    drawingml::Color color = *stated;
    color.take_alpha();
    auto resolved = context.evaluate_or_none(color);
    if (!resolved) continue;
    LevelColor ink{.level = level, .color = std::move(*resolved)};
    ink.theme = context.theme_ref(color, ink.color);
    ink.stated = {.holds = true, .theme = ink.theme};
    deeper.push_back(std::move(ink));
  }
}

// A list that states no colour leaves its text to the text colour, tx1.
ListColor read_style_color(const PartContext& context, const ListStyle& list) {
  drawingml::Color color = list.level(0).color.value_or(drawingml::Color::scheme("tx1"));
  color.take_alpha();
  auto resolved = context.evaluate(color);
  ListColor style{.color = resolved.value_or(context.theme->colors.dk1)};
  style.theme = context.theme_ref(std::move(color), style.color);
  // As `stated_color` gives it: the same reference, as it is taken against the same resolved colour.
  if (list.level(0).color) style.stated = {.holds = true, .theme = resolved ? style.theme : std::nullopt};
  read_level_colors(context, list, style.deeper);
  return style;
}

// The look of the file's default text style, with the first master's theme and colour mapping in force.
DefaultTextLook read_default_text_look(const PartContext& context, const drawingml::DmlRunProperties& first_level) {
  DefaultTextLook look{.size = first_level.size,
                       .emphasis = {first_level.bold, first_level.italic,
                                    first_level.cap == "all" ? std::optional(true) : std::nullopt}};
  if (first_level.latin) {
    look.font = std::string(context.resolve_font(*first_level.latin));
    look.font_theme.slot = from_stored_name<ThemeFontSlot>(*first_level.latin);
    if (const auto code = theme::theme_font_code(*first_level.latin); code && code->script != FontScript::latin)
      look.font_theme.script_code = code;
  }
  if (const auto& color = first_level.color) {
    look.color = context.evaluate_or_none(*color);
    if (look.color) look.color_stated = stated_color(context, *color);
  }
  if (first_level.outline) look.outline = text_outline(context, *first_level.outline);
  return look;
}

// A master has nothing to inherit from, so it always gets a colour.
std::string read_master_background(const PartContext& context, xml::Node root, Master& master) {
  const Background background = read_background(context, root, master);
  if (!background.loss) return background.color.value_or(std::string(unstated_background));
  context.approximate({LossKind::background_family, *background.loss});
  return context.theme->colors.lt1;
}

ReadResult<> read_master(ReadState& state, std::string_view name) {
  MasterRecord& record = *TRY(add_master_record(state, name));
  const xml::Node root = record.part.root();
  const PartContext context(state, part_stem(name), record.part.relationships, record.theme, record.color_map);
  context.reserve(sizeof(Master) + sizeof record + parsed_size(root));
  Deck& deck = state.result.deck;
  if (deck.masters.empty()) deck.default_text = read_default_text_look(context, state.default_text_style.level(0));

  Master master;
  master.id = context.location;
  master.name = page_name(record.part);
  master.theme_id = theme_id_of(record.theme);
  master.color_map = drawingml::color_mapping_of(record.color_map);
  master.preserve = root.is_true("preserve");
  master.text_styles = read_master_text_styles(context, record);
  master.text_styles.colors =
      MasterTextColors{read_style_color(context, record.title_style), read_style_color(context, record.body_style),
                       read_style_color(context, record.other_style)};

  record.placeholders = read_placeholder_templates(context, root);
  master.elements = read_own_shapes(context, root);
  master.background = read_master_background(context, root, master);
  master.placeholders = master_placeholders(context, record);
  deck.masters.emplace_back(std::move(master));

  for (const opc::Relationship* layout : layout_relationships(record)) {
    if (state.layouts_by_part.contains(layout->part().value_or(""))) continue;
    if (layout->part()) {
      TRY(read_layout(state, record, *layout->part()));
    } else {
      context.skip(LossKind::layout_outside_package, layout->id);
    }
  }
  return state.check_budget(name);
}

// Hands each page of the records that has a mark to `read`, with the mark.
template <class Records, class Pages, class Read>
void read_marks(const Records& records, Pages& pages, const Read& read) {
  for (const auto& record : records) {
    const xml::Node mark = design_mark(record.part.root());
    const auto index = mark ? index_by_id(pages, part_stem(record.part.name)) : std::nullopt;
    if (index) read(mark, pages[*index].edit());
  }
}

// What the marks of the masters and layouts say that a built-in theme gave them, before the slides that show it are
// read.
void read_design_marks(ReadState& state) {
  Deck& deck = state.result.deck;
  read_marks(state.masters, deck.masters, read_master_mark);
  read_marks(state.layouts, deck.layouts, read_layout_mark);
  // Text outside placeholders below a master that the theme built shows what the theme gives it, not what the default
  // text style does.
  for (auto& layout : deck.layouts) {
    const Master* master = find_by_id(deck.masters, layout->master_id);
    if (master && master->theme_text_colors && layout->text_color) layout.edit().text_color.reset();
  }
}

}  // namespace

ReadResult<> read_masters(ReadState& state) {
  // A part listed twice would give two masters of one id, with its layouts twice over.
  std::unordered_set<std::string_view> read;
  for (const xml::Node entry : state.presentation.root().child(p::sldMasterIdLst).children(p::sldMasterId)) {
    const auto id = text_attribute(entry, r::id);
    if (const auto part = state.presentation.relationships.target_part(id)) {
      if (read.insert(*part).second) TRY(read_master(state, *part));
    } else {
      state.result.report.push_dropped_record("presentation", LossKind::master_unresolved, id);
    }
  }
  if (state.masters.empty()) return fail(ReadError::not_presentation("в презентации нет мастера"));
  add_deck_themes(state);
  read_design_marks(state);
  return {};
}

void read_plain_slots(ReadState& state) {
  read_marks(state.layouts, state.result.deck.layouts,
             [](xml::Node mark, Layout& layout) { read_plain_slots(mark, layout); });
}

}  // namespace korvelin::pptx
