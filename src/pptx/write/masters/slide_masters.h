// The slide masters and their theme. No master is created here: one that has no part is reported as lost.
#pragma once

#include "pptx/write/save_context.h"

namespace korvelin::pptx {

// The deck's theme goes into the theme part of the first master; the themes of other masters are never rewritten.
WriteResult<> write_theme_and_masters(SaveContext& context);

// Rewrites `p:sldMasterIdLst` when the masters or their order changed.
WriteResult<> write_master_list(SaveContext& context);

}  // namespace korvelin::pptx
