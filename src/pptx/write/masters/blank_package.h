// The package that a created deck is saved into: its theme, masters, layouts and title, and no slides yet.
#pragma once

#include "pptx/write/save_context.h"

namespace korvelin::pptx {

WriteResult<opc::Package> build_blank_package(const Deck& deck);

}  // namespace korvelin::pptx
