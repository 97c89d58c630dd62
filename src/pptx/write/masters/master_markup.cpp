/*
 * Builds the markup of placeholder shapes, with their colours, list styles and text bodies, of
 * backgrounds and of whole new layout parts. The functions work from the model values passed to
 * them and return an element or a string, which the caller puts into a package. A shape is built
 * from the inside out: the text colour goes into the first list level, the levels into the list
 * style, that into the text body, and the body into the `p:sp`. An empty element stands for
 * nothing to say along that path, so a missing colour is passed on like a real one.
 */
#include "pptx/write/masters/master_markup.h"

#include <algorithm>
#include <span>
#include <utility>

#include "drawingml/color/color_transform.h"
#include "drawingml/list_levels.h"
#include "drawingml/paint_markup.h"
#include "drawingml/units.h"
#include "model/paint/color_text.h"
#include "pptx/vocabulary/member_bindings.h"
#include "pptx/vocabulary/placeholder_types.h"
#include "pptx/write/markup/body_properties.h"
#include "pptx/write/markup/geometry.h"
#include "pptx/write/markup/non_visual.h"
#include "pptx/write/markup/page.h"
#include "pptx/write/markup/paint.h"
#include "pptx/write/markup/paragraph_properties.h"
#include "theme/color_maps.h"

namespace korvelin::pptx {
namespace {

using drawingml::with_end_tag;
using xml::element;

struct PlaceholderLook {
  std::string_view shape_name;  // Numbered in each part.
  std::optional<std::string_view> size = {};
};

// Indexed by `PlaceholderKind`.
constexpr PlaceholderLook placeholder_looks[] = {
    {"Title Placeholder"},
    {"Subtitle Placeholder"},
    {"Text Placeholder"},
    {"Picture Placeholder"},
    {"Date Placeholder", "half"},
    {"Footer Placeholder", "quarter"},
    {"Slide Number Placeholder", "quarter"},
};

}  // namespace

// An inherited colour, or one that a shape style gives, is left out because writing it would fix
// it in the layout, where it would no longer follow its source. A theme source that is there but
// holds no reference falls through to the plain value.
xml::Element layout_text_color_markup(const Placeholder& placeholder) {
  if (!placeholder.text_color || placeholder.text_color_inherited || placeholder.text_color_by_style) return {};
  if (const auto& source = placeholder.text_color_theme; source && *source) return scheme_color_markup(**source);
  return rgb_color_markup(*placeholder.text_color);
}

xml::Element rgb_color_markup(std::string_view color) {
  return xml::val_element(a::srgbClr, drawingml::without_number_signs(color));
}

// The first alias whose slot is `color` gives the name: with `tx1` mapped to `dk1`, the slot `dk1`
// is written as `tx1`. A slot that no alias leads to keeps its own name, and a text that names no
// slot is written as an RGB value.
xml::Element mapped_color_markup(const ColorMapping& mapping, std::string_view color) {
  if (!is_theme_slot(color)) return rgb_color_markup(color);
  const auto alias = std::ranges::find(scheme_aliases, color, [&](const auto& row) { return mapping.*row.slot; });
  return xml::val_element(a::schemeClr, alias == scheme_aliases.end() ? color : alias->name);
}

xml::Element master_background_markup(const ColorMapping& mapping, std::string_view color,
                                      const ThemeColorRef* reference,
                                      const SharedOptional<BackgroundGradient>& gradient, xml::Element picture) {
  // A colour that names a slot is a reference of its own, which the mapping spells.
  if (is_theme_slot(color)) reference = nullptr;
  // `background_markup` is not given the mapping, so a plain colour is written below instead,
  // where a slot can be spelled by its alias.
  if (picture || gradient || reference) return background_markup(color, reference, gradient, std::move(picture));
  return element(p::bg,
                 element(p::bgPr, element(a::solidFill, mapped_color_markup(mapping, color)), element(a::effectLst)));
}

xml::Element placeholder_level_markup(const Placeholder& placeholder, xml::Element text_color) {
  xml::Element run;
  if (placeholder.font_size || text_color) {
    run = element(a::defRPr, {{"sz", placeholder.font_size.transform(drawingml::stored_points)}},
                  xml::wrap(a::solidFill, std::move(text_color)));
  }
  if (!placeholder.align && !run) return {};
  return with_end_tag(element(a::lvl1pPr, {{"algn", algn_value(placeholder.align)}}, std::move(run)));
}

namespace {

// One level of a placeholder's list style, added to what `properties` already says of it.
xml::Element level_style_markup(const LevelStyle& level, xml::Element properties) {
  // Index 8 is the ninth and last list level; a deeper one is clamped to it so that the lookup
  // stays within the table.
  const auto name = drawingml::list_level_elements[std::min<std::size_t>(level.level, 8)];
  properties = level_properties_markup(properties ? std::move(properties) : element(name), level);
  // Run properties that are already there, such as the first level's size and colour, are copied,
  // added to and put back, so that they are not lost.
  const xml::Element* stated = properties.child(a::defRPr);
  xml::Element run = stated ? *stated : element(a::defRPr);
  // A size already stated wins, so the placeholder's own size goes before that of its level 0.
  if (level.size && !run.attribute("sz")) run.set("sz", drawingml::stored_points(*level.size));
  // No value gives no attribute, which leaves the look to inheritance, while false is written as 0
  // and turns off an inherited bold or italic.
  const auto flag = [](const std::optional<bool>& value) {
    return xml::when(value.has_value(), value.value_or(false) ? "1" : "0");
  };
  run.restate("b", flag(level.bold)).restate("i", flag(level.italic));
  if (level.caps) run.restate("cap", *level.caps ? "all" : "none");
  if (level.font) run.set_child(element(a::latin, {{"typeface", *level.font}}));
  if (run.has_attributes() || !run.children().empty()) properties.set_child(std::move(run));
  return with_end_tag(std::move(properties));
}

// The first level also has the placeholder's own alignment, size and colour.
xml::Markup placeholder_list_markup(const Placeholder& placeholder, xml::Element text_color) {
  xml::Element first = placeholder_level_markup(placeholder, std::move(text_color));
  std::span<const LevelStyle> others = placeholder.levels;
  xml::Markup list;
  // Only the front entry is tested for level 0, so the levels have to come in rising order. A
  // level 0 further back would be written as a second `a:lvl1pPr` after `first`.
  if (!others.empty() && others.front().level == 0) {
    list += level_style_markup(others.front(), std::move(first));
    others = others.subspan(1);
  } else {
    list += std::move(first);
  }
  for (const LevelStyle& level : others) list += level_style_markup(level, xml::Element());
  return list;
}

}  // namespace

xml::Element placeholder_list_style_markup(const Placeholder& placeholder, xml::Element text_color) {
  return with_end_tag(element(a::lstStyle, placeholder_list_markup(placeholder, std::move(text_color))));
}

xml::Element placeholder_body_markup(const Placeholder& placeholder, xml::Element text_color, xml::Element paragraph) {
  // The schema fixes this order: body properties, list style, then paragraphs.
  return element(p::txBody, element(a::bodyPr, {{"anchor", anchor_value(placeholder.anchor)}}),
                 placeholder_list_style_markup(placeholder, std::move(text_color)), std::move(paragraph));
}

namespace {

xml::Element paragraph_end_markup() { return element(a::endParaRPr, {{"lang", "en-US"}}); }

}  // namespace

xml::Element empty_paragraph_markup() { return element(a::p, paragraph_end_markup()); }

xml::Element field_markup(std::string_view id, std::string_view type, std::string_view text) {
  return element(a::fld, {{"id", id}, {"type", type}}, element(a::rPr, {{"lang", "en-US"}}),
                 xml::text_element(a::t, text));
}

xml::Element number_paragraph_markup() {
  constexpr std::string_view number_field_id = "{B6F15528-21DE-4FAA-801E-634DDDAF4B2B}";
  return element(a::p, field_markup(number_field_id, "slidenum", "‹#›"), paragraph_end_markup());
}

xml::Element placeholder_shape_markup(std::uint32_t shape_id, const Placeholder& placeholder, xml::Element text_color) {
  // The kind is the index, so a new kind needs its row in the table at the same position as in the
  // enum.
  const PlaceholderLook& look = placeholder_looks[std::to_underlying(placeholder.kind)];
  // An `idx` of 0 is left out, as that is the schema's default.
  xml::Element slot = element(p::ph, {{"type", name_of(placeholder_type_of(placeholder.kind))},
                                      {"sz", look.size},
                                      {"idx", xml::when(placeholder.idx != 0, placeholder.idx)}});
  // Without a transform `p:spPr` stays empty, and a reader takes the frame from the placeholder
  // that this one inherits from.
  xml::Element frame = placeholder.transform ? xfrm_markup(a::xfrm, *placeholder.transform) : xml::Element();
  // The number in the name is one below the id: the shape with id 2 is numbered 1.
  return element(p::sp,
                 element(p::nvSpPr, cnvpr_markup(shape_id, numbered_name(look.shape_name, shape_id - 1)),
                         non_visual_locks_markup(p::sp, {.grouping = true}), element(p::nvPr, std::move(slot))),
                 with_end_tag(element(p::spPr, std::move(frame))),
                 placeholder_body_markup(placeholder, std::move(text_color),
                                         placeholder.kind == PlaceholderKind::number ? number_paragraph_markup()
                                                                                     : empty_paragraph_markup()));
}

std::string new_layout_part_xml(const Deck& deck, const Layout& layout, xml::Element background) {
  xml::Markup shapes;
  // Counting starts at 2, which leaves id 1 to the group at the root of the shape tree. The order
  // of the placeholders is also their stacking order.
  for (std::uint32_t shape_id = 1; const Placeholder& placeholder : layout.placeholders) {
    shapes += placeholder_shape_markup(++shape_id, placeholder, layout_text_color_markup(placeholder));
  }
  xml::Element root = page_root_markup(p::sldLayout);
  for (const PageBinding<Layout>& binding : layout_bindings()) {
    root.set(binding.attribute, written_page_value(layout, binding));
  }
  root.set("type", layout.layout_type).set("preserve", true);
  // In the schema the background comes before the shape tree, and the colour map override after
  // the whole `p:cSld`.
  root.add(element(p::cSld, {{"name", layout.name}}, std::move(background), shape_tree_markup(std::move(shapes))));
  root.add(color_map_override_markup(theme::stated_color_map(deck, layout)));
  return xml::to_part(root);
}

}  // namespace korvelin::pptx
