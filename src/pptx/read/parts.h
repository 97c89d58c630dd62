// The parts of a package as the reader meets them: parsed, charged to the read's budget, with their relationships.
#pragma once

#include <string_view>

#include "opc/package.h"
#include "opc/relationship_index.h"
#include "pptx/read/budget.h"
#include "pptx/read/read_error.h"
#include "xml/document.h"

namespace korvelin::pptx {

// "slide3" for "/ppt/slides/slide3.xml". Masters, layouts and themes take it as their id.
std::string_view part_stem(std::string_view part);

ReadResult<xml::Document> parse_part_xml(const opc::Package& package, std::string_view part, Allowance& allowance);

// The error of a read whose budget ran out at this part.
ReadError too_large(std::string_view part);

ReadResult<opc::RelationshipIndex> read_relationships(const opc::Package& package, std::string_view part,
                                                      Allowance& allowance);

struct SourcePart {
  static ReadResult<SourcePart> read(const opc::Package& package, std::string_view part, Allowance& allowance);

  xml::Node root() const { return document.root(); }

  std::string_view name;
  xml::Document document;
  opc::RelationshipIndex relationships;
};

}  // namespace korvelin::pptx
