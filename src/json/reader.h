// Reads JSON text into a value.
#pragma once

#include <string>
#include <string_view>

#include "json/value.h"
#include "support/result.h"

namespace korvelin::json {

// The text must be exactly one value, nested at most `limits::json_depth` deep. The error names line and column.
Result<Value, std::string> parse(std::string_view text);

}  // namespace korvelin::json
