// Reads JSON text into a value.
#pragma once

#include <string>
#include <string_view>

#include "json/value.h"
#include "support/result.h"

namespace korvelin::json {

// The text must be exactly one value, nested at most `limits::json_depth` deep. The error names line and column.
Result<Value, std::string> parse(std::string_view text);
// The same, but its strings without escapes stay in `text`, as `Value::borrowing` says, and the text is read where it
// lies whenever that is safe, so that a request that carries a whole package is never copied.
Result<Value, std::string> parse_in_place(std::string_view text);

}  // namespace korvelin::json
