// The words in which the field tables are written.
#pragma once

#include "json/field_table.h"

namespace korvelin {

using json::defaulted;
using json::nullable;
using json::omit_default;
using json::omit_true;
using json::record;
using json::required;
using json::tagged_by;
using json::variant;

}  // namespace korvelin
