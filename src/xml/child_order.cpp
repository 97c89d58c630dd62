/*
 * Finds the place of a child among its siblings by a search in a table sorted by parent, then a
 * walk along that parent's slot string. The questions about conflicts and order compare the ranks
 * that slot_of gives.
 */
#include "xml/child_order.h"

#include <algorithm>

namespace korvelin::xml {
namespace {

struct ChildOrder {
  Name parent;
  // A space starts the next slot, '|' parts the choices within one, and a leading '*' makes it
  // repeat. In "a:x b:y|b:z *a:w", b:z has rank 1 and a:w has rank 2 and repeats.
  std::string_view slots;
};

constexpr ChildOrder child_orders[] = {
#include "data/child_orders.inc"
};
static_assert(std::ranges::is_sorted(child_orders, {}, &ChildOrder::parent));

}  // namespace

std::optional<Slot> slot_of(Name parent, Name child) {
  const auto* order = std::ranges::lower_bound(child_orders, parent, {}, &ChildOrder::parent);
  if (order == std::end(child_orders) || order->parent != parent) return std::nullopt;
  Slot slot;
  for (std::string_view rest = order->slots;;) {
    if (rest.starts_with('*')) {
      slot.repeats = true;
      rest.remove_prefix(1);
    }
    const std::size_t colon = rest.find(':');
    const std::size_t stop = std::min(rest.find_first_of(" |"), rest.size());
    if (rest.substr(colon + 1, stop - colon - 1) == child.local && rest.substr(0, colon) == usual_prefix(child.ns)) {
      return slot;
    }
    if (stop == rest.size()) return std::nullopt;
    // After '|' the rank and the repeat mark still hold; only a space resets them.
    if (rest[stop] == ' ') slot = {slot.rank + 1, false};
    rest.remove_prefix(stop + 1);
  }
}

bool is_alternative(Name parent, Name existing, Name wanted) {
  if (existing == wanted) return true;
  const auto slot = slot_of(parent, wanted);
  if (!slot || slot->repeats) return false;
  const auto taken = slot_of(parent, existing);
  return taken && taken->rank == slot->rank;
}

bool comes_after(Name parent, Name existing, Name wanted) {
  if (existing.local == "extLst") return wanted.local != "extLst";
  const auto taken = slot_of(parent, existing);
  const auto slot = slot_of(parent, wanted);
  return taken && slot && taken->rank > slot->rank;
}

Name ordering_name(Name parent, Node child) {
  if (child.is(mc::AlternateContent)) {
    for (const Node branch : child.children()) {
      if (const Name name = branch.first_child().name(); slot_of(parent, name)) return name;
    }
  }
  return child.name();
}

}  // namespace korvelin::xml
