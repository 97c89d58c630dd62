#include "session/text_history.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "document/text_shifts.h"
#include "model/text/splice.h"
#include "support/saturating.h"
#include "support/utf.h"

namespace korvelin {
namespace {

// Of two insertions at one point, the one that came first stays first.
std::optional<TypedSplice> transform_splice(TypedSplice splice, const TextDifference& change) {
  if (splice.position >= change.old_end) {
    splice.position = saturating_add(splice.position - change.old_end, change.new_end);
  } else if (splice.end() > change.start) {
    return std::nullopt;
  }
  return splice;
}

}  // namespace

TextHistory::TextHistory(const Deck& deck) {
  std::size_t elements = 0;
  for (const Shared<Slide>& slide : deck.slides) elements += slide->elements.size();
  // Room for as many again. A table built to the size of the deck would be full, and the first elements that a request
  // adds would have every entry placed anew, each a wait on memory in a large deck.
  versions_.reserve(2 * elements);
  for (const Shared<Slide>& slide : deck.slides) {
    for (const Shared<Element>& element : slide->elements) record(*element, deck.rev);
  }
}

std::optional<TextHistory::Typed> TextHistory::typed_by(const TextEdit* edit, const Params& params) {
  if (!edit || !edit->splice_is_sent) return std::nullopt;
  const std::optional<TypedSplice> splice = edit->splice(params, {});
  const std::optional<std::string_view> element_id = edit->element(params);
  if (!splice || !element_id) return std::nullopt;
  const std::uint64_t inserted = utf16_length(splice->inserted);
  return Typed{
      .element_id = *element_id,
      .change = {
          .start = splice->position, .old_end = splice->end(), .new_end = saturating_add(splice->position, inserted)}};
}

// Every element of the slides has a latest version with its text, so an element whose text stayed as it was needs no
// look into its versions.
void TextHistory::record_text_versions(const DeckChange& change, Revision rev, const std::optional<Typed>& typed) {
  for (const ElementsChange& elements : change.elements) {
    for (std::size_t index = 0; index < elements.put.size(); ++index) {
      if (!elements.kept_text[index]) record(*elements.put[index], rev, typed);
    }
  }
  // A slide that is reported whole may have changed its texts too, and a merge into an outdated one would overwrite
  // that.
  for (const Shared<Slide>& slide : change.slides) {
    for (const Shared<Element>& element : slide->elements) record(*element, rev, typed);
  }
}

void TextHistory::record(const Element& element, Revision rev, const std::optional<Typed>& typed) {
  const auto* rich = element.as<RichText>();
  if (!rich) return;
  Versions& versions = versions_[element.id];
  if (!versions.empty() && versions.back().text == rich->text) return;
  const bool is_typed = typed && typed->element_id == element.id && !versions.empty() &&
                        describes(typed->change, versions.back().text, rich->text);
  versions.push_back({rev, rich->text, is_typed ? std::optional(typed->change) : std::nullopt});
  if (versions.size() > max_versions) versions.pop_front();
}

std::optional<json::Value> TextHistory::merge_text(const TextEdit* edit, const Params& params,
                                                   Revision expected) const {
  if (!edit) return std::nullopt;
  const std::string_view element_id = TRY_OPTIONAL(edit->element(params));
  const Versions* versions = find_value(versions_, element_id);
  if (!versions) return std::nullopt;
  const auto base = std::find_if(versions->rbegin(), versions->rend(),
                                 [&](const Version& version) { return version.rev <= expected; });
  if (base == versions->rend()) return std::nullopt;

  TypedSplice splice = TRY_OPTIONAL(edit->splice(params, base->text));
  for (auto newer = base.base(); newer != versions->end(); ++newer) {
    const TextDifference change =
        newer->change ? *newer->change : text_splice_diff(std::prev(newer)->text, newer->text);
    splice = TRY_OPTIONAL(transform_splice(splice, change));
  }
  const std::string& current = versions->back().text;
  if (splice.end() > utf16_length(current)) return std::nullopt;
  return edit->with_splice(params, splice, current);
}

}  // namespace korvelin
