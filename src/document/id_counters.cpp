/*
 * Makes ids by appending a number to the name of a kind. Construction reads the ids in the deck
 * and starts the counters at the highest numbers it finds. `next` steps a counter through the
 * journal before it builds the id, so a rollback gives the number back.
 */
#include "document/id_counters.h"

#include <algorithm>

#include "support/number_text.h"
#include "support/text.h"

namespace korvelin {
namespace {

// In a slide's markup, 1 is the number of the shape tree itself.
constexpr std::uint64_t shape_tree_number = 1;

// 0 when the id is not the prefix and a number.
std::uint64_t number_after(std::string_view prefix, std::string_view id) {
  // A 0 never raises a maximum, so ids of another form simply do not count.
  return strip_prefix(id, prefix)
      .and_then([](auto digits) { return parse_integer<std::uint64_t>(digits); })
      .value_or(0);
}

std::uint64_t highest_member_number(const Slide& slide) {
  std::uint64_t highest = shape_tree_number;
  for (const std::string_view separator : names_of<MemberKind>) {
    // For "slide2" the prefixes are "slide2-" and "slide2-g". The id "slide2-g3" gives 0 with the
    // first, as "g3" is no number, and 3 with the second.
    const std::string prefix = concat({slide.id, separator});
    for (const Shared<Element>& element : slide.elements) {
      highest = std::max(highest, number_after(prefix, element->id));
      if (element->group_id) highest = std::max(highest, number_after(prefix, *element->group_id));
    }
  }
  return highest;
}

}  // namespace

IdCounters::IdCounters(const Deck& deck) : last_(number_after(name_of(IdKind::deck), deck.id)) {
  for (const Shared<Slide>& slide : deck.slides) {
    last_ = std::max(last_, number_after(name_of(IdKind::slide), slide->id));
    std::uint64_t& last = last_on_slide_[slide->id];
    last = std::max(last, highest_member_number(*slide));
  }
}

std::string IdCounters::next(IdKind kind, Journal& journal) {
  journal.assign(last_, last_ + 1);
  return concat({name_of(kind), std::to_string(last_)});
}

std::string IdCounters::next(const std::string& slide_id, MemberKind kind, Journal& journal) {
  const std::uint64_t* last = find_value(last_on_slide_, slide_id);
  // A slide without a counter starts after the shape tree, so its first member gets 2, as in
  // "slide5-2".
  const std::uint64_t number = (last ? *last : shape_tree_number) + 1;
  journal.assign(last_on_slide_, slide_id, number);
  return concat({slide_id, name_of(kind), std::to_string(number)});
}

}  // namespace korvelin
