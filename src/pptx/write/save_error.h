// Why a save ended without a package.
#pragma once

#include <string>
#include <string_view>

#include "opc/error.h"
#include "support/result.h"

namespace korvelin::pptx {

class SaveError {
 public:
  SaveError(const opc::OpcError& error);

  static SaveError unreadable_source(std::string_view read_error);
  static SaveError not_a_presentation(std::string_view detail);
  static SaveError not_xml(std::string_view part, std::string_view fault);
  static SaveError would_lose(std::string_view part, std::string_view detail);

  const std::string& message() const { return message_; }

 private:
  explicit SaveError(std::string message);

  std::string message_;
};

// What a writer gives. Only a part that cannot be read, parsed or stored is an error; the rest are losses.
template <class T = void>
using WriteResult = Result<T, SaveError>;

}  // namespace korvelin::pptx
