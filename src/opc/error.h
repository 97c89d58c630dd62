// The one error type of the package layer.
#pragma once

#include <string>

#include "support/result.h"

namespace korvelin::opc {

struct OpcError {
  enum class Kind { unreadable, missing_part, unparsable };

  static OpcError unreadable(std::string message);
  static OpcError missing_part(std::string part);
  static OpcError unparsable(std::string part, std::string message);

  // The sentence that callers show.
  std::string display() const;
  bool operator==(const OpcError&) const = default;

  Kind kind = Kind::unreadable;
  std::string part;
  std::string message;
};

template <class T>
using OpcResult = Result<T, OpcError>;

}  // namespace korvelin::opc
