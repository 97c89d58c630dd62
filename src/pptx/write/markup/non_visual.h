// The markup of what identifies a drawing element and locks it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/element/element.h"
#include "xml/markup.h"

namespace korvelin::pptx {

// A `p:cNvPr` with the element's alternative text, hidden flag and decorative mark, and the given `a:hlinkClick`.
xml::Element cnvpr_markup(std::uint32_t shape_id, std::string_view name, const Element& described = {},
                          xml::Element link = {});
// The name of a new element: a word and its shape id, such as "Picture 4".
std::string numbered_name(std::string_view word, std::uint32_t shape_id);
// The `a:ext` that marks an element as decorative.
xml::Element decorative_extension_markup();

struct LockSelection {
  bool grouping = false;
  bool aspect = false;
  bool selection = false;
};

// The `p:cNvSpPr`, or its like for `kind` (`p::sp`, `p::pic`, `p::graphicFrame`, `p::grpSp`), holding the locks.
xml::Element non_visual_locks_markup(xml::Name kind, LockSelection locks);

}  // namespace korvelin::pptx
