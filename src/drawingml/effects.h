// Reads effect lists into the model's effects, reporting those that it drops or simplifies.
#pragma once

#include <optional>
#include <string_view>

#include "drawingml/fills.h"
#include "model/paint/effects.h"

namespace korvelin::drawingml {

// The shape's own effects or, when it states none, those of the theme style that it refers to.
std::optional<ShapeEffects> read_shape_effects(const Context& context, const ShapeLook& look);

// Where an effect list comes from. A style of the theme is a reference of its own, which another theme fills
// otherwise, so only the colours of an element's own effects keep their references to the theme.
enum class EffectSource { own, style };

// The `a:effectLst` child of `parent`. `reference` stands in for the placeholder colour.
std::optional<ShapeEffects> read_effects(const Context& context, xml::Node parent, EffectSource source,
                                         const std::optional<Color>& reference, std::string_view name);

bool has_3d_properties(xml::Node parent);

}  // namespace korvelin::drawingml
