#include "pptx/write/element/figure_patch.h"

#include <algorithm>
#include <initializer_list>

#include "drawingml/geometry/presets.h"
#include "drawingml/geometry/shape_geometry.h"
#include "drawingml/lines.h"
#include "drawingml/paint.h"
#include "model/lookup.h"
#include "pptx/write/markup/effects.h"
#include "pptx/write/markup/geometry.h"
#include "pptx/write/markup/paint.h"
#include "pptx/write/text/body_patch.h"
#include "theme/color_maps.h"
#include "theme/format_schemes.h"
#include "theme/styled_parts.h"

namespace korvelin::pptx {
namespace {

// Whether any of the members differs; never for elements that are not of the members' kind.
template <class Kind, class... Members>
bool differ(const Element& source, const Element& model, Members Kind::*... members) {
  const Kind *from = source.as<Kind>(), *to = model.as<Kind>();
  return from && to && (... || (from->*members != to->*members));
}

// Puts the markup in the place of `name` and its alternatives, which nothing just clears.
void put_property(const ElementSite& site, xml::Name name, xml::Element markup, LossKind loss) {
  const xml::Node properties = site.node.child(p::spPr);
  if (!properties) return site.record_loss(loss);
  site.editor.put_or_remove_child(properties, name, std::move(markup));
}

// A shape that states no line or no effects shows those of its style, so their absence has to be stated.
bool style_supplies(const ElementSite& site, xml::Name reference) {
  return site.node.child(p::style, reference).integer("idx") > 0;
}

// A style reference of no index supplies nothing, so that what the shape leaves unstated is not drawn or is inherited.
void stop_style(const ElementSite& site, xml::Name reference) {
  site.editor.set_attribute(site.node.child(p::style, reference), "idx", 0);
}

// The style of a shape that the slide's theme gives other looks must no longer supply what the shape's own properties
// leave to it, since the model holds what the source's theme gave.
bool restates(const ElementSite& site, xml::Name reference, std::initializer_list<xml::Name> own) {
  if (!site.slide.restyles_shapes || !style_supplies(site, reference)) return false;
  const xml::Node properties = site.node.child(p::spPr);
  return std::ranges::none_of(own, [&](xml::Name name) { return static_cast<bool>(properties.child(name)); });
}

// A part that the source left to the shape's style and the model no longer does, since the shape moved under a theme
// whose style gives it another look, is stated as the shape's own, as the model holds it.
bool lets_go(const ElementSite& site, xml::Name reference, const Element& source, const Element& model,
             SharedOptional<ThemeStyleRef> ShapeStyleRefs::* part) {
  const Figure *from = source.as<Figure>(), *to = model.as<Figure>();
  return from && to && from->style_refs.*part && !(to->style_refs.*part) && style_supplies(site, reference);
}

// The same of an outline, and of the width or the dash that it left to its line style.
bool lets_go_of_outline(const ElementSite& site, const Element& source, const Element& model) {
  if (lets_go(site, a::lnRef, source, model, &ShapeStyleRefs::line)) return true;
  const Figure *from = source.as<Figure>(), *to = model.as<Figure>();
  return from && to && style_supplies(site, a::lnRef) &&
         ((from->line_style.width && !to->line_style.width) || (from->line_style.dash && !to->line_style.dash));
}

constexpr std::initializer_list<xml::Name> fills = {a::noFill,   a::solidFill, a::gradFill,
                                                    a::blipFill, a::pattFill,  a::grpFill};

// A shape that takes its group's fill shows another, or none, once it is written out of that group.
bool leaves_group_fill(const ElementSite& site) { return site.regroup && site.node.child(p::spPr, a::grpFill); }

bool states_any(xml::Node properties, std::initializer_list<xml::Name> names) {
  return std::ranges::any_of(names, [&](xml::Name name) { return static_cast<bool>(properties.child(name)); });
}

bool shows_other_fill(const TextElement& text, const SlotShape& given) {
  const auto same = [](const auto& shown, const auto& slot_gives) {
    return shown ? slot_gives && *shown == *slot_gives : !slot_gives;
  };
  return text.fill != given.fill || !same(text.gradient, given.gradient) ||
         !same(text.picture_fill, given.picture_fill);
}

// A placeholder that states neither a fill nor a geometry, under another layout or since its layout changed, whose
// look the file takes from its slot.
const TextElement* inherits_slot_look(const ElementSite& site, const Element& model) {
  const auto* text = model.as<TextElement>();
  if (!site.slide.inherits_anew || !text || !text->placeholder) return nullptr;
  const xml::Node properties = site.node.child(p::spPr);
  return states_any(properties, fills) || states_any(properties, {a::prstGeom, a::custGeom}) ? nullptr : text;
}

// A fill that the shape's style reference selects comes before its slot's, so a placeholder that shows what that style
// gives under the slide's theme inherits nothing, whatever its slot gives.
bool shows_own_style_fill(const ElementSite& site, const Element& model) {
  const auto& lent = model.as<Figure>()->style_refs.fill;
  if (!lent || site.node.child(p::style, a::fillRef).integer("idx") != lent->index) return false;
  if (site.slide.styles) return site.slide.styles->shown(model).fill;
  const Deck& deck = site.slide.context.deck;
  const theme::StyledParts styles(
      *theme_of(deck, site.slide.slide),
      theme::effective_color_map(deck, site.slide.slide.layout_id, site.slide.slide.color_map));
  return styles.shown(model).fill;
}

// A placeholder that states no fill shows that of the slot that the file finds for it. Under another layout, or once
// its slot is gone, that slot may give another fill than the one that the placeholder shows, or none.
bool leaves_slot_fill(const ElementSite& site, const Element& model) {
  const auto* text = model.as<TextElement>();
  if (!site.slide.inherits_anew || !text || !text->placeholder || states_any(site.node.child(p::spPr), fills)) {
    return false;
  }
  return shows_other_fill(*text, slot_shape(site.slide, *text)) && !shows_own_style_fill(site, model);
}

// The same holds for the geometry, which it shows only while it states no fill either: once the fill is written, it
// shows a plain box unless it states its geometry too.
bool leaves_slot_geometry(const ElementSite& site, const Element& model) {
  const TextElement* text = inherits_slot_look(site, model);
  if (!text) return false;
  const SlotShape given = slot_shape(site.slide, *text);
  const bool states_fill = shows_other_fill(*text, given) && (text->fill || text->gradient || text->picture_fill);
  return text->preset != (states_fill ? std::string() : given.preset);
}

// Whether the outline's width and dash are those that the line style which its style selects gives under the slide's
// theme, which it then leaves to that style, so that the style of that number in another theme gives its own.
struct LeftToStyle {
  bool width = false;
  bool dash = false;
};

LeftToStyle left_to_style(const ElementSite& site, const Figure& figure) {
  const LineStyleRef& style = figure.line_style;
  if (!figure.line || style.index == 0 || site.node.child(p::style, a::lnRef).integer("idx") != style.index) return {};
  const auto formats = site.slide.styles ? site.slide.styles->formats()
                                         : theme::format_scheme(*theme_of(site.slide.context.deck, site.slide.slide));
  const ThemeLineStyle* given = theme::numbered_line_style(formats, style.index);
  if (!given) return {};
  return {.width = style.width && figure.line->width == drawingml::line_width_or_default(given->width),
          .dash = style.dash && figure.line->dash == given->dash};
}

// States in the shape's own outline what its style would now give otherwise: the width, the paint and the dash.
void restate_outline(const ElementSite& site, const Element& model) {
  const Figure& figure = *model.as<Figure>();
  if (!figure.line) return stop_style(site, a::lnRef);
  const xml::Node line = site.node.child(p::spPr, a::ln);
  if (!line) return put_property(site, a::ln, outline_markup(model), LossKind::outline);
  if (std::ranges::none_of(fills, [&](xml::Name name) { return static_cast<bool>(line.child(name)); })) {
    site.editor.set_child(line, outline_fill_markup(model));
  }
  const LeftToStyle left = left_to_style(site, figure);
  if (!line.attribute("w") && !left.width) site.editor.set_attribute(line, "w", figure.line->width);
  if (!line.child(a::prstDash) && !line.child(a::custDash) && !left.dash) {
    site.editor.set_child(line, xml::val_element(a::prstDash, name_of(figure.line->dash)));
  }
}

// A custom outline that the file draws by formulas of the box changes its shape with the box, where the model's outline
// only scales, so a box of another size needs the model's outline written out.
bool outline_follows_box(const ElementSite& site, const Element& source, const Element& model) {
  const Figure &figure = *model.as<Figure>(), *old = source.as<Figure>();
  if (!old || old->preset != drawingml::custom_preset || figure.preset != drawingml::custom_preset) return false;
  const Transform &from = source.transform, &to = model.transform;
  if (from.width == to.width && from.height == to.height) return false;
  return drawingml::custom_geometry_path(site.node.child(p::spPr), {to.width, to.height}) != figure.paths;
}

// What the slide theme's styles give a part that the shape leaves to them is what a file read again shows, so that
// part stays with the styles.
theme::StyledParts::Shown shown_by_styles(const ElementSite& site, const Element& model) {
  return site.slide.styles ? site.slide.styles->shown(model) : theme::StyledParts::Shown{};
}

bool keeps_style_fill(const ElementSite& site, const Element& source, const Element& model) {
  return shown_by_styles(site, model).fill &&
         !differ(source, model, &TextShape::fill_alpha, &TextShape::picture_fill) &&
         !differ(source, model, &ShapeElement::pattern_fill) && !drawingml::first_fill_child(site.node.child(p::spPr));
}

// The width and the dash that the outline states itself stay as they were.
bool keeps_style_outline(const ElementSite& site, const Element& source, const Element& model) {
  const Figure *was = source.as<Figure>(), *now = model.as<Figure>();
  if (!was || !was->line || !site.slide.styles || !site.slide.styles->shows_line(model)) return false;
  const LineStyleRef& style = now->line_style;
  return (style.width || was->line->width == now->line->width) && (style.dash || was->line->dash == now->line->dash) &&
         !differ(source, model, &Figure::line_alpha, &Figure::line_gradient) &&
         !differ(source, model, &ShapeElement::line_head, &ShapeElement::line_tail) &&
         !drawingml::find_fill(site.node.child(p::spPr, a::ln));
}

// An outline states no width or dash that it takes from the line style which its style selects, while it has what that
// style gives.
xml::Element leaving_to_style(const ElementSite& site, const Element& model, xml::Element line) {
  if (!line) return line;
  const LeftToStyle left = left_to_style(site, *model.as<Figure>());
  if (left.width) line.set("w", std::nullopt);
  if (left.dash) line.remove_child(a::prstDash);
  return line;
}

bool keeps_style_effects(const ElementSite& site, const Element& model) {
  const xml::Node properties = site.node.child(p::spPr);
  return shown_by_styles(site, model).effects && !properties.child(a::effectLst) && !properties.child(a::effectDag);
}

}  // namespace

void patch_geometry(const ElementSite& site, const Element& source, const Element& model) {
  // Only a shape keeps its adjust values, so in other kinds a preset's paths are no reason to write it anew.
  const bool paths_count = model.as<ShapeElement>() || model.as<Figure>()->preset == "custGeom";
  if (!differ(source, model, &Figure::preset) && !differ(source, model, &ShapeElement::adjust) &&
      !(paths_count && differ(source, model, &Figure::paths)) && !outline_follows_box(site, source, model) &&
      !leaves_slot_geometry(site, model)) {
    return;
  }
  if (site.node.child(p::spPr) && has_stand_in_geometry(*model.as<Figure>())) site.record_loss(LossKind::preset);
  put_property(site, a::prstGeom, geometry_markup(model), LossKind::preset);
}

WriteResult<> patch_fill(const ElementSite& site, const Element& source, const Element& model) {
  if (keeps_style_fill(site, source, model)) return {};
  if (!differ(source, model, &TextShape::fill, &TextShape::fill_theme, &TextShape::fill_alpha, &TextShape::gradient,
              &TextShape::picture_fill) &&
      !differ(source, model, &ShapeElement::pattern_fill) && !restates(site, a::fillRef, fills) &&
      !lets_go(site, a::fillRef, source, model, &ShapeStyleRefs::fill) && !leaves_group_fill(site) &&
      !leaves_slot_fill(site, model)) {
    return {};
  }
  xml::Element fill = TRY(site.slide.picture_fill(model.as<TextShape>()->picture_fill, model.id));
  if (const auto* text = model.as<TextElement>()) {
    fill = own_fill_markup(*text, std::move(fill));
    // A placeholder without a fill shows that of its layout, which a fill of its style would hide; one that shows none
    // over a filled slot states that it has none.
    if (!fill && (!text->placeholder || slot_gives_fill(site.slide, *text))) fill = xml::element(a::noFill);
    if (!fill && style_supplies(site, a::fillRef)) stop_style(site, a::fillRef);
  } else {
    fill = shape_fill_markup(*model.as<ShapeElement>(), std::move(fill));
  }
  put_property(site, a::solidFill, std::move(fill), LossKind::fill);
  return {};
}

void patch_outline(const ElementSite& site, const Element& source, const Element& model) {
  if (keeps_style_outline(site, source, model)) return;
  if (!differ(source, model, &Figure::line, &Figure::line_alpha, &Figure::line_gradient, &Figure::line_theme) &&
      !differ(source, model, &ShapeElement::line_head, &ShapeElement::line_tail)) {
    if (restates(site, a::lnRef, {}) || lets_go_of_outline(site, source, model)) restate_outline(site, model);
    return;
  }
  xml::Element line = leaving_to_style(site, model, outline_markup(model));
  // An outline without a paint would still be a line to whoever reads the file, and the model has none.
  if (!line && style_supplies(site, a::lnRef)) stop_style(site, a::lnRef);
  put_property(site, a::ln, std::move(line), LossKind::outline);
}

void patch_effects(const ElementSite& site, const Element& source, const Element& model) {
  if (keeps_style_effects(site, model)) return;
  if (!differ(source, model, &Figure::effects) && !restates(site, a::effectRef, {a::effectLst, a::effectDag}) &&
      !lets_go(site, a::effectRef, source, model, &ShapeStyleRefs::effects)) {
    return;
  }
  xml::Element list = effect_list_markup(model.as<Figure>()->effects);
  if (!list && style_supplies(site, a::effectRef)) list = xml::element(a::effectLst);
  put_property(site, a::effectLst, std::move(list), LossKind::effects);
}

}  // namespace korvelin::pptx
