// The deck as a running macro sees and changes it.
#pragma once

#include <string_view>

#include "document/document.h"
#include "json/value.h"
#include "operations/answer.h"
#include "vba/interpreter/host.h"

namespace korvelin::macro {

// Changes are ordinary operations on the document, which are logged, and all taken back when this object ends.
class WorkingDeck {
 public:
  explicit WorkingDeck(Document& document) : document_(document), trial_(document) {}

  const Deck& deck() const { return document_.deck(); }
  // Null once it has been deleted.
  const Slide* find_slide(std::string_view id) const;
  const Element* find_element(std::string_view slide_id, std::string_view element_id) const;

  // A refusal becomes a trappable error that quotes `path`, the member that asked for the operation.
  vba::HostAnswer<Answer> run(vba::PathView path, std::string_view operation, json::Object params);

  // The operations that succeeded, as the steps of a batch.
  json::Array take_steps() { return std::move(steps_); }

 private:
  Document& document_;
  Transaction trial_;
  json::Array steps_;
};

}  // namespace korvelin::macro
