// What a deck keeps outside the presentation part: its title, its show settings and the read-only recommendation.
#pragma once

#include "pptx/write/save_context.h"

namespace korvelin::pptx {

WriteResult<> write_document_title(SaveContext& context);

// Both create the presentation properties part when they have something to put into it.
WriteResult<> write_show_settings(SaveContext& context);
WriteResult<> write_read_only_recommendation(SaveContext& context);

}  // namespace korvelin::pptx
