// Reads the one pen stroke of an InkML part.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/element/element.h"
#include "support/loss.h"
#include "support/result.h"
#include "xml/node.h"

namespace korvelin::pptx {

struct InkStroke {
  InkElement ink;  // its colour is a theme slot when the brush names one
  std::vector<LossKind> warnings;
};

// The error is the kind of the loss record.
Result<InkStroke, LossKind> read_ink_part(xml::Node root);

}  // namespace korvelin::pptx
