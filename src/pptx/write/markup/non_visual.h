// The markup of what identifies a drawing element and locks it.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "model/element/element.h"
#include "pptx/vocabulary/member_bindings.h"
#include "xml/markup.h"

namespace korvelin::pptx {

// A `p:cNvPr` with the element's members that it and its extensions hold, and the given `a:hlinkClick`.
xml::Element cnvpr_markup(std::uint32_t shape_id, std::string_view name, const Element& described = {},
                          xml::Element link = {});
// The name of a new element: a word and its shape id, such as "Picture 4".
std::string numbered_name(std::string_view word, std::uint32_t shape_id);
// The `a:ext` that holds a member bound to an extension, set.
xml::Element extension_markup(const ElementBinding& binding);

struct LockSelection {
  bool grouping = false;                                  // `noGrp`, which no member of the model holds
  std::function<bool(const ElementBinding&)> bound = {};  // which of the bound locks are stated
};

// The bound locks that are set in the element.
LockSelection locks_of(const Element& element);
// A group is locked as all its members are, by the locks that any element can have.
LockSelection locks_of_group(std::span<const Element* const> members);

// The `p:cNvSpPr`, or its like for `kind` (`p::sp`, `p::pic`, `p::graphicFrame`, `p::grpSp`), holding the locks.
xml::Element non_visual_locks_markup(xml::Name kind, const LockSelection& locks);

}  // namespace korvelin::pptx
