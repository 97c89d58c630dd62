// The last step of a save: proof that the zipped bytes hold what the writers declared, and nothing else changed.
#pragma once

#include "pptx/write/save_context.h"

namespace korvelin::pptx {

struct ExpectedChanges {
  const opc::PartNames& declared;
  const opc::PartNames& removed;
};

// The parts of the output that are new or different; each of them must have been declared.
WriteResult<opc::PartNames> declared_changes(const SaveContext& context);

// Compares the directory of `saved` with the source by names, sizes and CRCs, and parses every XML part that changed.
WriteResult<> verify_saved_package(const opc::Package& source, const opc::ZipPieces& saved,
                                   const ExpectedChanges& changes);
WriteResult<> verify_saved_package(const opc::Package& source, const opc::Blob& saved, const ExpectedChanges& changes);

// Reads the changed slides back, or the whole presentation when something that every slide depends on changed, or its
// relationships.
WriteResult<> verify_readable(const SaveContext& context, const opc::PartNames& changed);

}  // namespace korvelin::pptx
