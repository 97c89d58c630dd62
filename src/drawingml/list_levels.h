// The elements that hold the nine levels of a list style.
#pragma once

#include <array>

#include "xml/names.h"

namespace korvelin::drawingml {

inline constexpr std::array list_level_elements{a::lvl1pPr, a::lvl2pPr, a::lvl3pPr, a::lvl4pPr, a::lvl5pPr,
                                                a::lvl6pPr, a::lvl7pPr, a::lvl8pPr, a::lvl9pPr};

}  // namespace korvelin::drawingml
