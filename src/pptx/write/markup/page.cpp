/*
 * Builds the frame around a page's shapes: the root with its namespaces, the shape tree and the
 * colour map, which a page either overrides or takes from its master.
 */
#include "pptx/write/markup/page.h"

#include <span>

#include "model/paint/color_text.h"
#include "model/theme/theme.h"
#include "pptx/write/markup/geometry.h"
#include "pptx/write/markup/non_visual.h"

namespace korvelin::pptx {

using xml::element;

xml::Element shape_tree_markup(xml::Markup shapes) {
  return element(p::spTree, element(p::nvGrpSpPr, cnvpr_markup(1, ""), element(p::cNvGrpSpPr), element(p::nvPr)),
                 group_properties_markup({}), std::move(shapes));
}

xml::Element page_root_markup(xml::Name name) {
  return element(name, {xml::xmlns(a::ns), xml::xmlns(r::ns), xml::xmlns(p::ns)});
}

xml::Element color_map_markup(xml::Name name, const ColorMapping& mapping) {
  xml::Element map(name);
  // An alias is paired with a pointer to the `ColorMapping` member that holds its slot. The
  // table's length is also the offset into `theme_slots` below, so another alias here would shift
  // which slots map to themselves.
  for (const auto& [alias, slot] : scheme_aliases) map.set(alias, mapping.*slot);
  // The slots after the four that have aliases always stand for themselves.
  for (const ThemeSlot& slot : std::span(theme_slots).subspan(scheme_aliases.size())) map.set(slot.name, slot.name);
  return map;
}

xml::Element color_map_override_markup(const std::optional<ColorMapping>& mapping) {
  return element(p::clrMapOvr,
                 mapping ? color_map_markup(a::overrideClrMapping, *mapping) : element(a::masterClrMapping));
}

}  // namespace korvelin::pptx
