// The recent texts of every element, through which an edit of an older text is carried over to the current one.
#pragma once

#include <cstddef>
#include <list>
#include <optional>
#include <string>
#include <string_view>

#include "document/deck_change.h"
#include "json/value.h"
#include "model/text/splice.h"
#include "operations/params.h"
#include "operations/text_edit.h"
#include "support/hash.h"

namespace korvelin {

class TextHistory {
 public:
  static constexpr std::size_t max_versions = 256;

  struct Version {
    Revision rev = 0;
    std::string text;
    // From the version before, as the request made it. A comparison of the texts cannot always tell: "the cat " typed
    // before "the " looks like "cat the " typed after it.
    std::optional<TextDifference> change;
  };
  using Versions = std::list<Version>;  // Oldest first.

  // A splice that a request made in the text of one element, as its parameters say; none for requests of operations
  // without such a `TextEdit`, or whose edit needs the text to say it.
  struct Typed {
    std::string_view element_id;
    TextDifference change;
  };
  static std::optional<Typed> typed_by(const TextEdit* edit, const Params& params);

  TextHistory() = default;
  explicit TextHistory(const Deck& deck);

  // `typed`: what the request that made the change typed, if it did.
  void record_text_versions(const DeckChange& change, Revision rev, const std::optional<Typed>& typed = std::nullopt);

  // The parameters with which a request of an operation that has this `TextEdit` makes the edit that its author meant
  // at the `expected` revision. None without an edit, when the parameters do more than type, and when the edit
  // overlaps a later one.
  std::optional<json::Value> merge_text(const TextEdit* edit, const Params& params, Revision expected) const;

 private:
  void record(const Element& element, Revision rev, const std::optional<Typed>& typed = std::nullopt);

  StringMap<Versions> versions_;
};

}  // namespace korvelin
