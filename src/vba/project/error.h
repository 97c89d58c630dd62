// Why a project cannot be read, and the bounded reads that turn a short buffer into such an error.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "support/bytes.h"
#include "support/result.h"

namespace korvelin::vba {

struct VbaProjectError {
  enum class Kind : std::uint8_t { io_failure, parse, text_decode };

  // The line that callers show.
  std::string display() const;

  Kind kind = Kind::parse;
  std::string context;  // The path or the stream in which it happened.
  std::string message;
};

template <class T>
using ProjectResult = Result<T, VbaProjectError>;

// A buffer together with the name by which its errors are reported.
struct NamedBytes {
  ByteView bytes;
  std::string_view context;

  std::unexpected<VbaProjectError> malformed(std::string message) const {
    return fail(VbaProjectError{VbaProjectError::Kind::parse, std::string(context), std::move(message)});
  }

  ProjectResult<ByteView> read_bytes_at(std::uint64_t offset, std::uint64_t count) const;

  template <std::unsigned_integral T>
  ProjectResult<T> read_at(std::uint64_t offset) const {
    return *read_le<T>(TRY(read_bytes_at(offset, sizeof(T))), 0);
  }
};

}  // namespace korvelin::vba
