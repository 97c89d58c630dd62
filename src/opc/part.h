// One part's storage, shared by the packages that hold it; private to this folder.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "opc/listing.h"
#include "opc/zip.h"

namespace korvelin::opc {

// At least one of the three says what the part holds, and those that are present agree.
struct Part {
  OpcResult<Blob> contents();
  OpcResult<Blob> prefix(std::size_t count);
  Fingerprint fingerprint();

  std::optional<Blob> bytes = {};
  std::optional<ZipEntry> entry = {};
  std::unique_ptr<Listing> listing = {};
};

}  // namespace korvelin::opc
