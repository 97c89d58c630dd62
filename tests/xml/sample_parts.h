// The XML parts of the sample decks.
#pragma once

#include <string>
#include <vector>

#include "opc/package.h"
#include "tests/harness/samples.h"

namespace korvelin::test {

inline std::vector<std::string> sample_xml_parts() {
  std::vector<std::string> parts;
  for (const std::string& deck : sample_decks()) {
    const auto package = opc::Package::open(read_deck(deck)).value_or(opc::Package());
    for (const std::string_view name : package.part_names()) {
      // Parts in UTF-16 are no concern of the engine's.
      const auto text = package.part_text(name);
      if (text && (name.ends_with(".xml") || name.ends_with(".rels"))) parts.emplace_back(text->view());
    }
  }
  return parts;
}

}  // namespace korvelin::test
