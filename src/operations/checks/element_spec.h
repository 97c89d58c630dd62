// The description of a new or a pasted element.
#pragma once

#include <string_view>

#include "operations/checks/check.h"

namespace korvelin {

// Refuses a line or a connector, which takes neither a fill nor text.
Result<> check_has_area(std::string_view preset, Code code);

// Everything but the range of the coordinates, which `check_transform_coordinates` sees to.
Checked<> check_element_spec(const json::Value& spec, Provenance provenance);

// The members that only an element from a snapshot carries in full.
Checked<> validate_snapshot_element(const json::Value& element);

}  // namespace korvelin
