// The texts that name a colour: hexadecimal values, theme slots and the four scheme aliases.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/paint/color.h"
#include "model/theme/theme.h"

namespace korvelin {

// "#RGB" or "#RRGGBB" as "#RRGGBB" in upper case; none for any other text.
std::optional<std::string> normalize_hex_color(std::string_view text);

// A hexadecimal colour or one of the twelve slots. The aliases do not count.
bool is_color_text(std::string_view text);

// The theme's colour when the text names a slot, otherwise the text itself.
std::string_view slot_color_or_text(const ThemeColors& colors, std::string_view text);

struct SchemeAlias {
  std::string_view name;
  std::string ColorMapping::* slot;
};

inline constexpr std::array<SchemeAlias, 4> scheme_aliases{{
    {"bg1", &ColorMapping::bg1},
    {"tx1", &ColorMapping::tx1},
    {"bg2", &ColorMapping::bg2},
    {"tx2", &ColorMapping::tx2},
}};

bool is_scheme_alias(std::string_view name);

// The slot that an alias stands for; any other name is given back.
std::string_view map_slot(const ColorMapping& mapping, std::string_view name);

// A reference that was written with an alias, pointed at the slot that `mapping` gives it. One that names an alias as
// its slot, as a host may, is written with that alias.
ThemeColorRef remapped(ThemeColorRef reference, const ColorMapping& mapping);

}  // namespace korvelin
