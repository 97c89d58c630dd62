// JSON in tests: a literal to write it, and printers so that a failed expectation shows it.
#pragma once

#include <cstddef>
#include <iosfwd>

#include "json/value.h"
#include "support/refusal.h"

namespace korvelin {

// R"({"a":1})"_json; ends the test program when the text is not JSON.
json::Value operator""_json(const char* text, std::size_t size);

std::ostream& operator<<(std::ostream& out, const Refusal& refusal);

namespace json {
std::ostream& operator<<(std::ostream& out, const Value& value);
}

}  // namespace korvelin
