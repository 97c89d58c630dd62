// Why a package could not be read at all. Whatever merely does not fit the model is a loss record instead.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "opc/error.h"
#include "support/result.h"

namespace korvelin::pptx {

struct ReadError {
  enum class Kind : std::uint8_t {
    no_archive,  // also an encrypted package and a file of the binary format
    package,
    not_xml,
    theme,
    not_presentation,
    damaged
  };

  ReadError(Kind error_kind, std::string text) : kind(error_kind), message(std::move(text)) {}
  ReadError(const opc::OpcError& error);

  static ReadError not_xml(std::string_view part, std::string_view fault);
  static ReadError not_presentation(std::string_view reason);
  static ReadError damaged(std::string_view part, std::string_view fault);

  Kind kind;
  std::string message;  // the whole sentence that callers show
};

template <class T = void>
using ReadResult = Result<T, ReadError>;

}  // namespace korvelin::pptx
