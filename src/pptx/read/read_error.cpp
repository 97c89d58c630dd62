/*
 * Builds the errors that end a read, putting the part or the reason into a finished Russian
 * sentence to which callers add nothing.
 */
#include "pptx/read/read_error.h"

#include "support/text.h"

namespace korvelin::pptx {

// Only an unreadable archive becomes no_archive; every other package error becomes package.
ReadError::ReadError(const opc::OpcError& error)
    : kind(error.kind == opc::OpcError::Kind::unreadable ? Kind::no_archive : Kind::package),
      message(error.display()) {}

ReadError ReadError::not_xml(std::string_view part, std::string_view fault) {
  return {Kind::not_xml, concat({"часть ", part, " не XML: ", fault})};
}

ReadError ReadError::not_presentation(std::string_view reason) {
  return {Kind::not_presentation, concat({"пакет не презентация: ", reason})};
}

ReadError ReadError::damaged(std::string_view part, std::string_view fault) {
  return {Kind::damaged, concat({"часть ", part, " повреждена: ", fault})};
}

}  // namespace korvelin::pptx
