// Reads the sections that an extension of the presentation part divides the slides into.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "model/deck.h"
#include "pptx/read/slide_list.h"
#include "support/loss.h"
#include "xml/node.h"

namespace korvelin::pptx {

inline constexpr std::string_view section_extension_uri = "{521415D9-36F7-43E2-AB2F-B90AF26B5E84}";

// The p14:sectionLst, if there is one.
xml::Node find_section_list(xml::Node presentation);

// None unless the sections list all slides of the deck, in its order.
std::vector<Section> read_sections(xml::Node presentation, std::span<const SlideEntry> slides, LossReport& report);

}  // namespace korvelin::pptx
