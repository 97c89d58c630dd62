// A content-types part made anew, for a package whose own cannot be read.
#pragma once

#include "opc/package.h"

namespace korvelin::pptx {

// Declares the parts that relationships lead to by the kind that their relationship names, and the rest by their
// extensions.
opc::Blob rebuilt_content_types(const opc::Package& package);

}  // namespace korvelin::pptx
