/*
 * Writes an element's identity and its locks from one table of bindings, where a binding's place
 * decides whether its member becomes an attribute, an extension or a lock. Lock selections carry a
 * predicate, so a single element and a group go through the same writer.
 */
#include "pptx/write/markup/non_visual.h"

#include <algorithm>
#include <vector>

#include "pptx/vocabulary/locks.h"
#include "support/names.h"
#include "support/text.h"

namespace korvelin::pptx {

using xml::element;
using xml::when;

xml::Element cnvpr_markup(std::uint32_t shape_id, std::string_view name, const Element& described, xml::Element link) {
  xml::Element identity(p::cNvPr, {{"id", shape_id}, {"name", name}});
  xml::Markup extensions;
  for (const ElementBinding& binding : element_bindings()) {
    if (binding.place == Place::identity) identity.set(binding.attribute, written_value(described, binding));
    if (binding.place == Place::extension && is_set(described, binding)) extensions += extension_markup(binding);
  }
  // The link has to come before the extension list in the schema, which is why the extensions are
  // gathered in the loop and added last.
  identity.add(std::move(link));
  identity.add(xml::wrap(a::extLst, std::move(extensions)));
  return identity;
}

std::string numbered_name(std::string_view word, std::uint32_t shape_id) {
  return concat({word, " ", std::to_string(shape_id)});
}

xml::Element extension_markup(const ElementBinding& binding) {
  const Extension& extension = binding.extension;
  return element(a::ext, {{"uri", extension.uri}},
                 element(extension.mark, {xml::xmlns(extension.mark.ns), {binding.attribute, true}}));
}

LockSelection locks_of(const Element& element) {
  // The predicate holds a reference, so the element must outlive the selection.
  return {.bound = [&element](const ElementBinding& binding) { return is_set(element, binding); }};
}

LockSelection locks_of_group(std::span<const Element* const> members) {
  // The span is copied but not the pointers it views, so the caller's array must outlive the
  // selection. With no members, `all_of` holds for each binding that belongs to `Element`.
  return {.bound = [members](const ElementBinding& binding) {
    return is_member_of<Element>(binding) &&
           std::ranges::all_of(members, [&](const Element* member) { return is_set(*member, binding); });
  }};
}

xml::Element non_visual_locks_markup(xml::Name kind, const LockSelection& locks) {
  // The result is dereferenced at once, so `kind` must be a name that has lock names.
  const LockNames& names = *lock_names_for(kind.local);
  std::vector<std::string_view> stated;
  if (locks.grouping) stated.push_back("noGrp");
  for (const ElementBinding& binding : element_bindings()) {
    if (binding.place == Place::lock && locks.bound && locks.bound(binding)) {
      std::ranges::copy(written_locks(names, binding), std::back_inserter(stated));
    }
  }
  xml::Element chosen({a::ns, names.locks});
  // Walking the known names fixes the order of the attributes, whatever order the bindings gave,
  // and a name stated twice is written once.
  for (const std::string_view name : known_lock_names()) chosen.set(name, when(contains(stated, name)));
  return element({p::ns, names.drawing_properties}, chosen.has_attributes() ? std::move(chosen) : xml::Element());
}

}  // namespace korvelin::pptx
