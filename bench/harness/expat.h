// The yardstick for reading XML: expat, with namespaces and with handlers that do nothing.
#pragma once

#include <expat.h>

#include <string_view>

namespace korvelin::bench {

inline void parse_with_expat(std::string_view part) {
  XML_Parser parser = XML_ParserCreateNS("UTF-8", ' ');
  XML_SetElementHandler(parser, [](void*, const char*, const char**) {}, [](void*, const char*) {});
  XML_SetCharacterDataHandler(parser, [](void*, const char*, int) {});
  XML_Parse(parser, part.data(), static_cast<int>(part.size()), true);
  XML_ParserFree(parser);
}

}  // namespace korvelin::bench
