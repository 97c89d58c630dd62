// Immutable bytes that keep their storage alive, so a part can be handed on without a copy.
#pragma once

#include <memory>
#include <utility>

#include "support/bytes.h"

namespace korvelin::opc {

class Blob {
 public:
  Blob() = default;
  Blob(ByteView bytes, std::shared_ptr<const void> owner) : bytes_(bytes), owner_(std::move(owner)) {}
  Blob(const std::shared_ptr<const Bytes>& bytes) : Blob(*bytes, bytes) {}
  Blob(Bytes bytes) : Blob(std::make_shared<const Bytes>(std::move(bytes))) {}
  Blob(const char* text) : Blob(Bytes(text)) {}

  ByteView view() const { return bytes_; }
  std::size_t size() const { return bytes_.size(); }
  const std::shared_ptr<const void>& owner() const { return owner_; }

  bool operator==(const Blob& other) const { return bytes_ == other.bytes_; }

 private:
  ByteView bytes_;
  std::shared_ptr<const void> owner_;
};

}  // namespace korvelin::opc
