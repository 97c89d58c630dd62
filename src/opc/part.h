// One part's storage, shared by the packages that hold it; private to this folder.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "opc/listing.h"
#include "opc/zip.h"

namespace korvelin::opc {

// At least one of the three says what the part holds, and those that are present agree; but for a part that is
// `decoded`, the bytes are the text of the entry's UTF-16 in UTF-8, and a save writes the entry as it was.
struct Part {
  OpcResult<Blob> contents();
  OpcResult<Blob> prefix(std::size_t count);
  Fingerprint fingerprint();

  std::optional<Blob> bytes = {};
  std::optional<ZipEntry> entry = {};
  std::unique_ptr<Listing> listing = {};
  bool decoded = false;
};

}  // namespace korvelin::opc
