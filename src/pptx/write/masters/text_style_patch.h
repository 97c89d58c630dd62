// Brings a master's text styles in the file in line with the model's, where these differ from the source's.
#pragma once

#include "pptx/write/save_context.h"

namespace korvelin::pptx {

// States anew the size, typeface and emphasis of each level of the `p:txStyles` of a master's root that differs,
// keeping the rest of its markup. A typeface that names one of the theme's fonts stays while the model's is that font
// of `fonts`. A list that the model leaves empty is left alone. False when a level differs in its paragraph properties
// too, which are not written.
bool patch_text_styles(xml::Editor& editor, xml::Node root, const MasterTextStyles& before,
                       const MasterTextStyles& after, const ThemeFonts& fonts);

}  // namespace korvelin::pptx
