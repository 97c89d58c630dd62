// The markup of an effect list.
#pragma once

#include "model/paint/effects.h"
#include "support/shared.h"
#include "xml/markup.h"

namespace korvelin::pptx {

// An `a:effectLst`; nothing without effects.
xml::Element effect_list_markup(const SharedOptional<ShapeEffects>& effects);

}  // namespace korvelin::pptx
