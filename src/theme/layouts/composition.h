// Places the cells of a recipe on the page of a design.
#pragma once

#include <vector>

#include "model/placeholder.h"
#include "theme/layouts/designs.h"
#include "theme/layouts/recipes.h"

namespace korvelin::theme {

// Title, body, date, footer and slide number, each with its frame and size.
std::vector<Placeholder> compose_master(const Design& design);

std::vector<Placeholder> compose_layout(const Design& design, const Recipe& recipe);

}  // namespace korvelin::theme
