/*
 * Turns a:hlinkClick elements into the model's hyperlinks and reports the ones that it cannot
 * express. Reading and reporting both rest on find_link, so they agree on which actions are
 * supported. The target stays a view until its size has been charged to the budget, and only then
 * is it copied.
 */
#include "pptx/read/hyperlinks.h"

#include "pptx/read/attributes.h"
#include "pptx/read/read_state.h"
#include "pptx/vocabulary/actions.h"
#include "support/text.h"
#include "xml/names.h"

namespace korvelin::pptx {
namespace {

// The target is a view into text held elsewhere, such as an attribute, a relationship or a slide
// key, so a LinkView is for immediate use.
struct LinkView {
  HyperlinkKind kind;
  std::string_view target;
};

std::optional<LinkView> find_link(const PartContext& context, xml::Node click) {
  const auto action = text_attribute(click, "action");
  // Macros and show jumps are told by the action alone, so they are settled before any
  // relationship is looked up. A macro action with a blank name is not taken as a link.
  if (const auto macro = strip_prefix(action, macro_action_prefix); macro && !trim(*macro).empty())
    return LinkView{HyperlinkKind::macro, *macro};
  if (const auto jump = show_jump_name(action)) return LinkView{HyperlinkKind::jump, *jump};

  const auto id = text_attribute(click, r::id);
  const opc::Relationship* relationship = id.empty() ? nullptr : context.relationships->find(id);
  if (!relationship) return std::nullopt;
  if (action.empty() && relationship->is_external()) return LinkView{HyperlinkKind::url, relationship->target.text};
  // From here only a jump to a slide is left. It must lead to a part inside the package, and that
  // part must be a known slide.
  if (action != slide_jump_action || !relationship->part()) return std::nullopt;
  const auto* key = find_value(context.state->slide_keys_by_part, *relationship->part());
  return key ? std::optional(LinkView{HyperlinkKind::slide, *key}) : std::nullopt;
}

// Playing a clip belongs to the picture's media link, and an element that states nothing does nothing.
bool needs_no_link(xml::Node click) {
  const auto action = text_attribute(click, "action");
  // A child element counts as stating something, so such a click is still reported if no link can
  // be made of it.
  return action == media_action || (action.empty() && text_attribute(click, r::id).empty() && !click.first_child());
}

}  // namespace

std::optional<Hyperlink> read_hyperlink(const PartContext& context, xml::Node click) {
  if (!click) return std::nullopt;
  const LinkView link = TRY_OPTIONAL(find_link(context, click));
  if (!context.reserve(link.target.size())) return std::nullopt;
  return Hyperlink{link.kind, std::string(link.target)};
}

void report_link_actions(const PartContext& context, xml::Node element, std::string_view name) {
  for (const xml::Node click : element.descendants(a::hlinkClick)) {
    // The charge comes last, so that only actions that are really reported use up budget.
    if (!needs_no_link(click) && !find_link(context, click) && context.reserve(name.size()))
      context.approximate(LossKind::link_action, name);
  }
}

}  // namespace korvelin::pptx
