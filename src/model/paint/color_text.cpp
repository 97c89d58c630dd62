/*
 * Checks and normalizes the texts that name colours, and resolves slots and scheme aliases against
 * a theme or a colour mapping.
 */
#include "model/paint/color_text.h"

#include <algorithm>

#include "support/ascii.h"
#include "support/names.h"

namespace korvelin {

std::optional<std::string> normalize_hex_color(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  const std::string_view digits = text.substr(1);
  if (digits.size() != 3 && digits.size() != 6) return std::nullopt;
  if (!std::ranges::all_of(digits, [](char c) { return is_hex_digit(c); })) return std::nullopt;
  std::string color = "#";
  // Three digits are each written 6 / 3 = 2 times and six digits once, so "#1af" becomes
  // "#11AAFF".
  for (const char digit : digits) color.append(6 / digits.size(), to_ascii_upper(digit));
  return color;
}

bool is_color_text(std::string_view text) { return is_theme_slot(text) || normalize_hex_color(text); }

std::string_view slot_color_or_text(const ThemeColors& colors, std::string_view text) {
  // The view points into the theme's colours or the caller's text, and must not outlive them.
  const std::string* color = colors.get(text);
  return color ? *color : text;
}

bool is_scheme_alias(std::string_view name) { return find_row(scheme_aliases, &SchemeAlias::name, name); }

std::string_view map_slot(const ColorMapping& mapping, std::string_view name) {
  const SchemeAlias* alias = find_row(scheme_aliases, &SchemeAlias::name, name);
  return alias ? mapping.*alias->slot : name;
}

ThemeColorRef remapped(ThemeColorRef reference, const ColorMapping& mapping) {
  // The alias is saved before the next line overwrites the slot. With bg1 mapped to "dk1", slot
  // "bg1" becomes scheme "bg1" and slot "dk1", and a later mapping starts again from the alias.
  if (!reference.scheme && is_scheme_alias(reference.slot)) reference.scheme = reference.slot;
  if (reference.scheme) reference.slot = map_slot(mapping, *reference.scheme);
  return reference;
}

}  // namespace korvelin
