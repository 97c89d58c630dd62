// Reads how the deck is shown: the show settings, the custom shows and the read-only recommendation.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "model/deck.h"
#include "pptx/read/slide_list.h"
#include "support/loss.h"
#include "xml/node.h"

namespace korvelin::pptx {

struct ReadState;

inline constexpr std::string_view read_only_extension_uri = "{1BD7E111-0CB8-44D6-8891-C1BB2F81B7CC}";

// The p14:showMediaCtrls of a p:showPr.
xml::Node find_show_media_controls(xml::Node show_properties);

// Fills in the deck's `show` and `read_only_recommended`.
void read_presentation_properties(ReadState& state);

std::vector<CustomShow> read_custom_shows(xml::Node presentation, std::span<const SlideEntry> slides,
                                          LossReport& report);

}  // namespace korvelin::pptx
