// The markup of a click hyperlink.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "model/hyperlink.h"
#include "xml/markup.h"

namespace korvelin::pptx {

// The relationship ids of a slide's links to addresses and to other slides, by the link's kind and target.
using HyperlinkIds = std::map<std::pair<HyperlinkKind, std::string>, std::string>;

// An `a:hlinkClick`; nothing without a link, for an unknown jump, and for a link that needs a relationship and has
// none.
xml::Element hyperlink_click_markup(const std::optional<Hyperlink>& link, const HyperlinkIds& ids);

// An `a:hlinkClick` whose action needs no relationship.
xml::Element click_action_markup(std::string_view action);

}  // namespace korvelin::pptx
