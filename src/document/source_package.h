// The package that a deck was opened from, as the handlers may read it.
#pragma once

#include <string>
#include <vector>

#include "opc/package.h"

namespace korvelin {

struct OpenedPackage {
  opc::Package package;
  std::vector<std::string> warnings;  // What the read dropped or approximated.
};

}  // namespace korvelin
