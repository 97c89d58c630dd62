// The format of a paragraph: its level, bullet, spacing, alignment, margins and tab stops.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/geometry.h"
#include "support/names.h"

namespace korvelin {

enum class ParagraphAlign : std::uint8_t { left, center, right, justify };
constexpr auto names(Tag<ParagraphAlign>) {
  using enum ParagraphAlign;
  return name_rows<ParagraphAlign>({{left, "left"}, {center, "center"}, {right, "right"}, {justify, "justify"}});
}

enum class TabAlign : std::uint8_t { left, center, right, decimal };
constexpr auto names(Tag<TabAlign>) {
  using enum TabAlign;
  return name_rows<TabAlign>({{left, "left"}, {center, "center"}, {right, "right"}, {decimal, "decimal"}});
}

struct TabStop {
  Emu position = 0;
  TabAlign align = TabAlign::left;
  bool operator==(const TabStop&) const = default;
};

enum class MeasureUnit : std::uint8_t { proportion, points };

// A distance between lines or paragraphs. A proportion of 1 is single spacing.
struct TextSpacing {
  MeasureUnit unit = MeasureUnit::proportion;
  double value = 0;
  bool operator==(const TextSpacing&) const = default;
};

// A proportion of 1 is the size of the paragraph's text.
struct BulletSize {
  MeasureUnit unit = MeasureUnit::proportion;
  double value = 0;
  bool operator==(const BulletSize&) const = default;
};

enum class BulletKind : std::uint8_t { none, character, number };
constexpr auto names(Tag<BulletKind>) {
  using enum BulletKind;
  return name_rows<BulletKind>({{none, "none"}, {character, "char"}, {number, "number"}});
}

// Only the members of its kind are set. A bullet of kind none switches an inherited bullet off.
struct ParagraphBullet {
  BulletKind kind = BulletKind::none;
  std::string character;
  std::optional<std::string> font;
  std::string scheme;
  std::optional<std::uint32_t> start_at;
  bool operator==(const ParagraphBullet&) const = default;

  static ParagraphBullet of_character(std::string character, std::optional<std::string> font = {}) {
    return {BulletKind::character, std::move(character), std::move(font), {}, {}};
  }
  static ParagraphBullet numbered(std::string scheme, std::optional<std::uint32_t> start_at = {}) {
    return {BulletKind::number, {}, {}, std::move(scheme), start_at};
  }
};

// What a paragraph and a level style can both set.
struct ParagraphProperties {
  std::uint8_t level = 0;
  std::optional<ParagraphBullet> bullet;
  std::optional<TextSpacing> line_spacing;
  std::optional<TextSpacing> space_before;
  std::optional<TextSpacing> space_after;
  std::optional<ParagraphAlign> align;
  std::optional<Emu> margin_left;
  std::optional<Emu> indent;  // Of the first line, from the margin; negative hangs.
  std::optional<std::string> bullet_color;
  std::optional<BulletSize> bullet_size;
  std::vector<TabStop> tabs;
  bool operator==(const ParagraphProperties&) const = default;
};

// An absent alignment is that of the element; an absent margin or indent is the standard one.
struct ParagraphFormat : ParagraphProperties {
  bool rtl = false;
  bool operator==(const ParagraphFormat&) const = default;
};

// What an absent margin or indent stands for, given the paragraph's level and its own bullet.
Emu standard_margin_left(const ParagraphProperties& paragraph);
Emu standard_indent(const ParagraphProperties& paragraph);

// Forgets a margin or an indent that is the standard one, which a saved file cannot tell from an absent one.
void forget_standard_indentation(ParagraphProperties& paragraph);

}  // namespace korvelin
