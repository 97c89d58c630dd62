/*
 * Finds a theme's colour slots by name in `theme_slots`, whose member pointers then pick the
 * colour out of the object asked.
 */
#include "model/theme/theme.h"

#include "support/names.h"

namespace korvelin {

const std::string* ThemeColors::get(std::string_view slot) const {
  const ThemeSlot* found = find_row(theme_slots, &ThemeSlot::name, slot);
  return found ? &(this->*found->color) : nullptr;
}

bool is_theme_slot(std::string_view name) { return find_row(theme_slots, &ThemeSlot::name, name) != nullptr; }

}  // namespace korvelin
