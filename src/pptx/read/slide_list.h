// The slide list of the presentation part, and the keys that its entries get as the ids of the deck's slides.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pptx/read/parts.h"
#include "xml/node.h"

namespace korvelin::pptx {

// The ids that the format allows a slide.
inline constexpr std::uint64_t first_slide_id = 256;
inline constexpr std::uint64_t last_slide_id = 2147483647;

// "slide1" for the id 256, and so on. Entries whose id is missing, out of range or repeated get the numbers after
// the largest one, or the lowest free ones when there are no more. No two keys are equal.
std::vector<std::string> slide_keys(std::span<const std::optional<std::uint64_t>> ids);

struct SlideEntry {
  std::optional<std::uint64_t> id;
  std::string key;
  std::string_view relationship_id;
  std::optional<std::string_view> part;  // the slide is read exactly when there is one
};

std::vector<SlideEntry> read_slide_entries(const SourcePart& presentation);

}  // namespace korvelin::pptx
