/*
 * Turns each reason for a failed save into one finished message. The reader's own wording is
 * reused for a source that is not a presentation or not XML.
 */
#include "pptx/write/save_error.h"

#include <utility>

#include "pptx/read/read_error.h"
#include "support/text.h"

namespace korvelin::pptx {

SaveError::SaveError(std::string message) : message_(std::move(message)) {}

SaveError::SaveError(const opc::OpcError& error) : message_(error.display()) {}

SaveError SaveError::unreadable_source(std::string_view read_error) {
  return SaveError(concat({"исходный пакет не читается: ", read_error}));
}

SaveError SaveError::not_a_presentation(std::string_view detail) {
  // Unlike not_xml, this puts the unreadable-source prefix before the reader's text.
  return unreadable_source(ReadError::not_presentation(detail).message);
}

SaveError SaveError::not_xml(std::string_view part, std::string_view fault) {
  return SaveError(ReadError::not_xml(part, fault).message);
}

SaveError SaveError::would_lose(std::string_view part, std::string_view detail) {
  return SaveError(concat({"сохранение потеряло бы часть ", part, ": ", detail}));
}

}  // namespace korvelin::pptx
