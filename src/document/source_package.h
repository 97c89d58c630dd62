// The package that a deck was opened from, as the handlers may read it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "document/media_store.h"
#include "opc/package.h"

namespace korvelin {

struct OpenedPackage {
  OpenedPackage(opc::Package package, std::vector<std::string> warnings)
      : package(std::move(package)), warnings(std::move(warnings)), part_names(this->package.part_names()) {}

  opc::Package package;
  std::vector<std::string> warnings;  // What the read dropped or approximated.
  SourcePartNames part_names;         // Read once for all the documents that start from the package.
};

}  // namespace korvelin
