/*
 * Rewrites Strict namespace addresses in a part's start tags to their transitional form and copies
 * all other bytes unchanged. The result is empty when there is nothing to rewrite, so the caller
 * can keep the part as it is.
 */
#include "opc/strict.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "support/text.h"
#include "xml/document.h"

namespace korvelin::opc {
namespace {

// These names differ by more than the year: "officeDocument/extendedProperties" becomes
// "officeDocument/2006/extended-properties".
constexpr std::pair<std::string_view, std::string_view> renamed[] = {{"extendedProperties", "extended-properties"},
                                                                     {"customProperties", "custom-properties"}};

// "presentationml/main" becomes "presentationml/2006/main".
std::string transitional_uri(std::string_view path) {
  const std::size_t slash = std::min(path.find('/'), path.size());
  std::string tail(path.substr(std::min(slash + 1, path.size())));
  for (const auto& [strict, transitional] : renamed) tail = replace_all(tail, strict, transitional);
  return std::string(xml::transitional_base).append(path.substr(0, slash)).append("/2006/").append(tail);
}

}  // namespace

std::optional<std::string> rewrite_strict(std::string_view part) {
  // Every part of every package passes this search, and `memmem` is several times as fast as `find`.
  if (part.empty() || !memmem(part.data(), part.size(), xml::strict_base.data(), xml::strict_base.size())) {
    return std::nullopt;
  }
  const auto document = xml::Document::parse(part);
  // A part that does not parse is left as it is, with the same answer as one without Strict names.
  if (!document) return std::nullopt;
  std::string out;
  std::size_t copied = 0;
  for (const xml::Node element : document->root().descendants()) {
    // A relationship's `Target` may be a link that merely contains such an address, so it is kept;
    // its `Type` is still rewritten.
    const auto* target = element.is(rels::Relationship) ? element.find_attribute("Target") : nullptr;
    // The search ends where the element's content begins, so text is not touched and child tags
    // wait for their own turn.
    const std::string_view through_tag = part.substr(0, element.content_span().begin);
    for (std::size_t at = element.span().begin; (at = through_tag.find(xml::strict_base, at)) != part.npos;) {
      const std::size_t path = at + xml::strict_base.size();
      const std::size_t end = through_tag.find_first_of(" \"'", path);
      if (!target || at < target->span.begin || at >= target->span.end) {
        out.append(part.substr(copied, at - copied)).append(transitional_uri(part.substr(path, end - path)));
        // Everything before `copied` is already in `out`; the next copy starts at the quote or
        // space that ended the address.
        copied = end;
      }
      at = end;
    }
  }
  // A rewrite always moves `copied` past zero, so zero means that none took place.
  if (copied == 0) return std::nullopt;
  return out.append(part.substr(copied));
}

}  // namespace korvelin::opc
