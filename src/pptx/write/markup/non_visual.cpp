#include "pptx/write/markup/non_visual.h"

#include "pptx/vocabulary/locks.h"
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

}  // namespace korvelin::pptx
