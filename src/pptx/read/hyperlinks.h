// Reads the click actions of shapes, pictures and runs.
#pragma once

#include <optional>
#include <string_view>

#include "model/hyperlink.h"
#include "pptx/read/part_context.h"
#include "xml/node.h"

namespace korvelin::pptx {

// From an a:hlinkClick; none also for an action that the model lacks.
std::optional<Hyperlink> read_hyperlink(const PartContext& context, xml::Node click);

// Records each such action anywhere in the element.
void report_link_actions(const PartContext& context, xml::Node element, std::string_view name);

}  // namespace korvelin::pptx
