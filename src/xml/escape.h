// Escaping of character data and attribute values.
#pragma once

#include <string>
#include <string_view>

namespace korvelin::xml {

// Both write the five entities, U+FFFD for what XML forbids, and a reference for white space that a reader would alter.
void append_escaped_text(std::string& out, std::string_view text);
void append_escaped_attribute(std::string& out, std::string_view text);

// Whether both write every character of the text as it is, with no U+FFFD in place of one.
bool is_writable(std::string_view text);

// A blank, the name and the escaped value in double quotes.
void append_attribute(std::string& out, std::string_view name, std::string_view value);

}  // namespace korvelin::xml
