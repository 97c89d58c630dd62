// XML parts written in UTF-16, which the engine reads as UTF-8 like every other part.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvelin::opc {

// The text of UTF-16 XML in UTF-8, its declaration naming UTF-8; none for bytes that are no such XML. UTF-16 is told by
// its byte-order mark, or else by the declaration that it must then begin with.
std::optional<std::string> decode_utf16_xml(std::string_view bytes);

}  // namespace korvelin::opc
