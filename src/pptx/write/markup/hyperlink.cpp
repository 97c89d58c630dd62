/*
 * Writes the click action of a shape or text as an `a:hlinkClick`. Macros and show jumps are
 * described by the action alone, while other links need a relationship that the caller has already
 * made and listed in `ids`.
 */
#include "pptx/write/markup/hyperlink.h"

#include "pptx/vocabulary/actions.h"
#include "support/text.h"

namespace korvelin::pptx {

xml::Element hyperlink_click_markup(const std::optional<Hyperlink>& link, const HyperlinkIds& ids) {
  if (!link) return {};
  if (link->kind == HyperlinkKind::macro) return click_action_markup(concat({macro_action_prefix, link->target}));
  if (link->kind == HyperlinkKind::jump) {
    const auto action = show_jump_action(link->target);
    return action ? click_action_markup(*action) : xml::Element();
  }
  const auto id = ids.find({link->kind, link->target});
  // A link without a relationship is left out, as is a jump with no matching action.
  if (id == ids.end()) return {};
  return xml::element(a::hlinkClick, {{r::id, id->second},
                                      {"action", xml::when(link->kind == HyperlinkKind::slide, slide_jump_action)}});
}

xml::Element click_action_markup(std::string_view action) {
  // The `r:id` attribute is required even when the action needs no relationship, so it is written
  // empty.
  return xml::element(a::hlinkClick, {{r::id, ""}, {"action", action}});
}

}  // namespace korvelin::pptx
