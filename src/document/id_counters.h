// The counters from which new ids are made. They only grow, so an id is never used twice, not even after an undo.
#pragma once

#include <cstdint>
#include <string>

#include "document/journal.h"
#include "model/deck.h"
#include "support/hash.h"
#include "support/names.h"

namespace korvelin {

// All kinds draw from one sequence: "deck1", "slide2", "sec3".
enum class IdKind : std::uint8_t { deck, slide, animation, comment, section, layout, track };
constexpr auto names(Tag<IdKind>) {
  using enum IdKind;
  return name_rows<IdKind>({{deck, "deck"},
                            {slide, "slide"},
                            {animation, "anim"},
                            {comment, "cm"},
                            {section, "sec"},
                            {layout, "layout"},
                            {track, "track"}});
}

// The elements and groups of a slide draw from one of the slide's own: "slide2-2", "slide2-g3".
enum class MemberKind : std::uint8_t { element, group };
constexpr auto names(Tag<MemberKind>) {
  using enum MemberKind;
  return name_rows<MemberKind>({{element, "-"}, {group, "-g"}});
}

class IdCounters {
 public:
  IdCounters() = default;
  // Starts above the numbers that the deck uses.
  explicit IdCounters(const Deck& deck);

  std::string next(IdKind kind, Journal& journal);
  std::string next(const std::string& slide_id, MemberKind kind, Journal& journal);

 private:
  std::uint64_t last_ = 0;
  StringMap<std::uint64_t> last_on_slide_;
};

}  // namespace korvelin
