/*
 * Works out the margin and first-line indent that a paragraph's level and bullet imply, and clears
 * stored values that equal them.
 */
#include "model/text/paragraph.h"

namespace korvelin {
namespace {

constexpr Emu level_step = 457200;
constexpr Emu character_hang = 285750;
constexpr Emu number_hang = 342900;

}  // namespace

Emu standard_indent(const ParagraphProperties& paragraph) {
  if (!paragraph.bullet || paragraph.bullet->kind == BulletKind::none) return 0;
  return paragraph.bullet->kind == BulletKind::character ? -character_hang : -number_hang;
}

Emu standard_margin_left(const ParagraphProperties& paragraph) {
  // The indent is zero or negative, so subtracting it widens the margin: a character bullet at
  // level 1 gives 457200 + 285750 = 742950.
  return paragraph.level * level_step - standard_indent(paragraph);
}

void forget_standard_indentation(ParagraphProperties& paragraph) {
  if (paragraph.margin_left == standard_margin_left(paragraph)) paragraph.margin_left.reset();
  if (paragraph.indent == standard_indent(paragraph)) paragraph.indent.reset();
}

}  // namespace korvelin
