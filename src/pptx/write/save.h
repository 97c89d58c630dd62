// Saves a deck: into a copy of the package it was opened from, or into a blank one.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/media_entry.h"
#include "opc/package.h"
#include "pptx/read/presentation.h"
#include "pptx/write/save_context.h"

namespace korvelin::pptx {

struct SaveRequest {
  const Deck& deck;
  std::span<const MediaEntry> media;  // What the source already has is not written again.
  const CopyOrigins& copy_origins;
};

struct SavedPackage {
  opc::ZipPieces bytes;
  std::optional<std::string> main_content_type;  // Tells the kind of package.
  opc::PartNames changed_parts;
  opc::PartNames removed_parts;
  std::vector<LossRecord> losses;
};

// `source_read` is what the reader made of `source`; whatever the deck still shares with it costs nothing to compare.
WriteResult<SavedPackage> save_presentation(const opc::Package& source, const Presentation& source_read,
                                            const SaveRequest& request);

WriteResult<SavedPackage> save_without_source(const SaveRequest& request);

}  // namespace korvelin::pptx
