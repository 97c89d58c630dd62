/*
 * Fetches parts and their relationships from the package, charging an allowance for each before it
 * is parsed. A part and its relationships are charged separately, and a refusal is reported as an
 * error that names the part.
 */
#include "pptx/read/parts.h"

#include "support/text.h"

namespace korvelin::pptx {
namespace {

// What a visit to a part costs beyond its bytes.
constexpr std::size_t part_overhead = 512;

// A part without a fingerprint costs nothing and passes, which leaves it to the read that follows
// to deal with its absence. A part of 1000 bytes takes 1512.
bool charge(const opc::Package& package, std::string_view part, Allowance& allowance) {
  const auto fingerprint = package.fingerprint(part);
  return !fingerprint || allowance.take(fingerprint->size + part_overhead);
}

}  // namespace

std::string_view part_stem(std::string_view part) {
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept. Repeated
  // suffixes all go: "a.xml.xml" becomes "a". The result is a view into `part`.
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

ReadResult<opc::RelationshipIndex> read_relationships(const opc::Package& package, std::string_view part,
                                                      Allowance& allowance) {
  if (!charge(package, opc::rels_part_name(part), allowance)) return fail(too_large(part));
  return TRY(package.relationship_index(part));
}

ReadResult<SourcePart> SourcePart::read(const opc::Package& package, std::string_view part, Allowance& allowance) {
  auto document = TRY(parse_part_xml(package, part, allowance));
  auto relationships = TRY(read_relationships(package, part, allowance));
  return SourcePart{part, std::move(document), std::move(relationships)};
}

}  // namespace korvelin::pptx
