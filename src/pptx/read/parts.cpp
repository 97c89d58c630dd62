#include "pptx/read/parts.h"

#include "support/hash.h"
#include "support/text.h"

namespace korvelin::pptx {
namespace {

// What a visit to a part costs beyond its bytes.
constexpr std::size_t part_overhead = 512;

bool charge(const opc::Package& package, std::string_view part, Allowance& allowance) {
  const auto fingerprint = package.fingerprint(part);
  return !fingerprint || allowance.take(fingerprint->size + part_overhead);
}

}  // namespace

std::string_view part_stem(std::string_view part) {
  std::string_view stem = part.substr(part.rfind('/') + 1);
  while (const auto shorter = strip_suffix(stem, ".xml")) stem = *shorter;
  return stem;
}

ReadError too_large(std::string_view part) { return ReadError::damaged(part, "содержимое слишком велико"); }

ReadResult<xml::Document> parse_part_xml(const opc::Package& package, std::string_view part, Allowance& allowance) {
  if (!charge(package, part, allowance)) return fail(too_large(part));
  auto document = package.parse(part);
  if (document) return std::move(*document);
  // A part that is missing or no text is a fault of the package, not of its markup.
  TRY(package.part_text(part));
  return fail(ReadError::not_xml(part, document.error().message));
}

ReadResult<PartRelationships> PartRelationships::read(const opc::Package& package, std::string_view part,
                                                      Allowance& allowance) {
  if (!charge(package, opc::rels_part_name(part), allowance)) return fail(too_large(part));
  PartRelationships relationships;
  relationships.list_ = TRY(package.relationships(part));
  for (const opc::Relationship& relationship : relationships.list_)
    relationships.by_id_.try_emplace(relationship.id, &relationship);
  return relationships;
}

const opc::Relationship* PartRelationships::find(std::optional<std::string_view> id) const {
  const auto* found = id ? find_value(by_id_, *id) : nullptr;
  return found ? *found : nullptr;
}

std::optional<std::string_view> PartRelationships::target_part(std::optional<std::string_view> id) const {
  const opc::Relationship* relationship = find(id);
  return relationship ? relationship->part() : std::nullopt;
}

std::optional<std::string_view> PartRelationships::first_part_of_type(std::string_view suffix) const {
  const opc::Relationship* relationship = opc::find_relationship_to_part(list_, suffix);
  return relationship ? relationship->part() : std::nullopt;
}

ReadResult<SourcePart> SourcePart::read(const opc::Package& package, std::string_view part, Allowance& allowance) {
  auto document = TRY(parse_part_xml(package, part, allowance));
  auto relationships = TRY(PartRelationships::read(package, part, allowance));
  return SourcePart{part, std::move(document), std::move(relationships)};
}

}  // namespace korvelin::pptx
