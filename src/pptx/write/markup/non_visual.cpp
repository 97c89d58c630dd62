#include "pptx/write/markup/non_visual.h"

#include "model/paint/color_text.h"
#include "model/theme/theme.h"
#include "pptx/vocabulary/locks.h"
#include "pptx/write/markup/geometry.h"
#include "support/names.h"
#include "support/text.h"

namespace korvelin::pptx {

using xml::element;
using xml::when;

xml::Element cnvpr_markup(std::uint32_t shape_id, std::string_view name, const Element& described, xml::Element link) {
  return element(p::cNvPr,
                 {{"id", shape_id},
                  {"name", name},
                  {"descr", when(described.alt_text != "", described.alt_text)},
                  {"hidden", when(described.hidden == true)}},
                 std::move(link),
                 described.decorative == true ? element(a::extLst, decorative_extension_markup()) : xml::Element());
}

std::string numbered_name(std::string_view word, std::uint32_t shape_id) {
  return concat({word, " ", std::to_string(shape_id)});
}

xml::Element decorative_extension_markup() {
  return element(a::ext, {{"uri", "{C183D7F6-B498-43B3-948B-1728B52AA6E4}"}},
                 element(adec::decorative, {xml::xmlns(adec::ns), {"val", true}}));
}

xml::Element non_visual_locks_markup(xml::Name kind, LockSelection locks) {
  const LockNames& names = *lock_names_for(kind.local);
  xml::Element chosen({a::ns, names.locks});
  for (const std::string_view name : known_lock_names()) {
    chosen.set(name, when((locks.grouping && name == "noGrp") || (locks.aspect && name == aspect_lock_name) ||
                          (locks.selection && contains(names.select_locks, name))));
  }
  return element({p::ns, names.drawing_properties}, chosen.has_attributes() ? std::move(chosen) : xml::Element());
}

xml::Element shape_tree_markup(xml::Markup shapes) {
  return element(p::spTree, element(p::nvGrpSpPr, cnvpr_markup(1, ""), element(p::cNvGrpSpPr), element(p::nvPr)),
                 group_properties_markup({}), std::move(shapes));
}

xml::Element page_root_markup(xml::Name name) {
  return element(name, {xml::xmlns(a::ns), xml::xmlns(r::ns), xml::xmlns(p::ns)});
}

xml::Element color_map_markup(xml::Name name, const ColorMapping& mapping) {
  xml::Element map(name);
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
