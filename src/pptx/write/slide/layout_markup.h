// What the markup of a slide's layout and master says about placeholders beyond what the model holds of them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "model/inheritance.h"
#include "pptx/write/save_context.h"

namespace korvelin::pptx {

// Parses each of the two parts of the output when it is first needed.
class LayoutMarkup {
 public:
  LayoutMarkup(const SaveContext& context, std::string_view layout_id);

  // The `p:ph` of a new placeholder. It takes the layout's own type and index, since the model folds several types
  // into one kind.
  WriteResult<xml::Element> placeholder_mark(PlaceholderSlot slot);

  // What the body of the shape with that `p:ph` shows where it states nothing.
  WriteResult<BodyProperties> inherited_body(xml::Node mark);

  // The alignment that the layout's placeholder behind that `p:ph` states, which may be one of another kind.
  WriteResult<std::optional<ParagraphAlign>> stated_align(xml::Node mark);

 private:
  // Nothing without a part.
  WriteResult<xml::Node> root_of(const std::optional<std::string>& part);

  const opc::Package& package_;
  std::optional<std::string> layout_part_;
  std::map<std::string, xml::Document> parsed_;
};

}  // namespace korvelin::pptx
