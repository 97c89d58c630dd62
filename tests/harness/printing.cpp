/*
 * Parses JSON literals and prints values and refusals as text, so that test messages can show
 * them.
 */
#include "harness/printing.h"

#include <cstdlib>
#include <iostream>

#include "json/reader.h"
#include "json/writer.h"

namespace korvelin {

json::Value operator""_json(const char* text, std::size_t size) {
  auto value = json::parse({text, size});
  // Moves the value out of the local result; a parse error falls through to the abort.
  if (value) return std::move(*value);
  std::cerr << value.error() << " in " << text << '\n';
  std::abort();
}

std::ostream& operator<<(std::ostream& out, const Refusal& refusal) {
  return out << name_of(refusal.code) << ": " << refusal.message;
}

std::ostream& json::operator<<(std::ostream& out, const Value& value) { return out << to_text(value); }

}  // namespace korvelin
