/*
 * Builds package errors through one factory for each kind and words them in Russian for display.
 */
#include "opc/error.h"

#include <utility>

namespace korvelin::opc {

// A factory leaves the field that its kind does not use empty.
OpcError OpcError::unreadable(std::string message) { return {Kind::unreadable, "", std::move(message)}; }

OpcError OpcError::missing_part(std::string part) { return {Kind::missing_part, std::move(part), ""}; }

OpcError OpcError::unparsable(std::string part, std::string message) {
  return {Kind::unparsable, std::move(part), std::move(message)};
}

std::string OpcError::display() const {
  if (kind == Kind::unreadable) return "пакет не читается как zip: " + message;
  if (kind == Kind::missing_part) return "части " + part + " в пакете нет";
  // Reached by any kind not handled above, so a new kind needs its own test.
  return "часть " + part + " не разбирается: " + message;
}

}  // namespace korvelin::opc
