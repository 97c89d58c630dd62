/*
 * Copies text to an output string one character at a time, as itself, as a reference or as U+FFFD.
 * Both public writers share one loop and differ only in how they treat tabs and line feeds.
 */
#include "xml/escape.h"

#include "support/utf.h"
#include "xml/characters.h"

namespace korvelin::xml {
namespace {

enum class Place { text, attribute };

std::string_view reference_for(char byte, Place place) {
  switch (byte) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '"':
      return "&quot;";
    case '\'':
      return "&apos;";
    // Parsers turn a bare carriage return into a line feed anywhere, but tabs and line feeds into
    // blanks only in attribute values, hence the checks of `place` below.
    case '\r':
      return "&#13;";
    case '\t':
      return place == Place::attribute ? "&#9;" : "";
    case '\n':
      return place == Place::attribute ? "&#10;" : "";
    default:
      return "";
  }
}

void append_escaped(std::string& out, std::string_view text, Place place) {
  while (!text.empty()) {
    const auto byte = static_cast<unsigned char>(text.front());
    std::size_t length = 1;
    if (const auto reference = reference_for(text.front(), place); !reference.empty()) {
      out += reference;
    } else if (byte >= ' ' && byte < 0x80) {
      out += text.front();
    } else if (const std::size_t allowed = allowed_character_length(text)) {
      length = allowed;
      out += text.substr(0, length);
    } else {
      // One U+FFFD stands for the rejected byte and the continuation bytes behind it. `length`
      // starts at 1, so a stray byte still moves the loop on.
      append_utf8(out, replacement_character);
      while (length < text.size() && is_continuation_byte(text[length])) ++length;
    }
    text.remove_prefix(length);
  }
}

}  // namespace

void append_escaped_text(std::string& out, std::string_view text) { append_escaped(out, text, Place::text); }

void append_escaped_attribute(std::string& out, std::string_view text) { append_escaped(out, text, Place::attribute); }

bool is_writable(std::string_view text) { return !find_forbidden_character(text); }

void append_attribute(std::string& out, std::string_view name, std::string_view value) {
  out.append(" ").append(name).append("=\"");
  append_escaped_attribute(out, value);
  out += '"';
}

}  // namespace korvelin::xml
