// The parts of a package as the reader meets them: parsed, charged to the read's budget, with their relationships.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "opc/package.h"
#include "pptx/read/budget.h"
#include "pptx/read/read_error.h"
#include "xml/document.h"

namespace korvelin::pptx {

// "slide3" for "/ppt/slides/slide3.xml". Masters, layouts and themes take it as their id.
std::string_view part_stem(std::string_view part);

ReadResult<xml::Document> parse_part_xml(const opc::Package& package, std::string_view part, Allowance& allowance);

// The error of a read whose budget ran out at this part.
ReadError too_large(std::string_view part);

class PartRelationships {
 public:
  PartRelationships() = default;
  PartRelationships(PartRelationships&&) = default;
  PartRelationships& operator=(PartRelationships&&) = default;

  static ReadResult<PartRelationships> read(const opc::Package& package, std::string_view part, Allowance& allowance);

  std::span<const opc::Relationship> all() const { return list_; }
  const opc::Relationship* find(std::optional<std::string_view> id) const;

  // These give only targets that are parts of the package.
  std::optional<std::string_view> target_part(std::optional<std::string_view> id) const;
  std::optional<std::string_view> first_part_of_type(std::string_view suffix) const;

 private:
  std::vector<opc::Relationship> list_;
  std::unordered_map<std::string_view, const opc::Relationship*> by_id_;  // points into `list_`
};

struct SourcePart {
  static ReadResult<SourcePart> read(const opc::Package& package, std::string_view part, Allowance& allowance);

  xml::Node root() const { return document.root(); }

  std::string_view name;
  xml::Document document;
  PartRelationships relationships;
};

}  // namespace korvelin::pptx
