/*
 * Turns the JSON parameters of text operations into checked ranges and paragraph changes, and
 * applies such changes to a paragraph's format. One parser serves both requests and paragraphs
 * copied from a deck; the provenance passed along decides how strict it is about bullets. Parsing
 * refuses at the first bad value, before any format is touched, and applying cannot fail. The
 * spacing properties run through a shared table, which both the parser and the applying function
 * walk.
 */
#include "operations/text_params.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "model/json.h"
#include "model/paint/color_text.h"
#include "model/text/paragraph_list.h"
#include "operations/checks/check.h"
#include "support/text.h"
#include "support/utf.h"

namespace korvelin {
namespace {

// A request chooses among the common numbering schemes; a copied paragraph keeps whichever its file had.
constexpr auto number_schemes =
    name_table("arabicPeriod", "arabicParenR", "arabicParenBoth", "alphaLcPeriod", "alphaUcPeriod", "alphaLcParenR",
               "alphaUcParenR", "romanLcPeriod", "romanUcPeriod");

// The bounds that DrawingML sets.
constexpr std::int64_t last_start_number = 32767;
constexpr int widest_spacing_lines = 132;
constexpr int widest_spacing_points = 1584;
constexpr double smallest_bullet_share = 0.25;
constexpr double largest_bullet_share = 4;
constexpr double largest_bullet_points = 4000;

// 1.25 passes and 1.255 does not.
bool is_in_hundredths(double value) { return is_in_parts_of(value, 100); }

// A missing scheme, or one that is not a string, reads as empty and is refused for either
// provenance. The scheme is checked before stray keys, so that a wrong one gets the message that
// lists the choices.
Result<ParagraphBullet> parse_numbering(Param bullet, Provenance provenance, std::string_view malformed) {
  const std::string_view scheme = bullet["scheme"].string().value_or("");
  if (provenance == Provenance::snapshot ? scheme.empty() : !contains(number_schemes, scheme)) {
    return refuse(Code::invalid_params, "bullet.scheme must be one of " + join(number_schemes, ", "));
  }
  if (!bullet.has_only({"kind", "scheme", "startAt"})) return refuse(Code::invalid_params, std::string(malformed));
  // Without "startAt" the start stays none, which is different from a stated 1.
  const auto start = TRY(bullet["startAt"]
                             .integer(1, last_start_number)
                             .if_present("bullet.startAt must be a whole number from 1 to 32767"));
  return ParagraphBullet::numbered(std::string(scheme), start);
}

// Null and {kind: none} are not the same: null answers none, which clears the property, while
// {kind: none} answers a bullet value that says there is no bullet.
Result<std::optional<ParagraphBullet>> parse_bullet(Param bullet, Provenance provenance) {
  constexpr std::string_view malformed =
      "bullet must be {kind: none}, {kind: char, char, font?} or {kind: number, scheme, startAt?}, or null";
  if (bullet.is_null()) return std::nullopt;
  const auto kind = bullet["kind"].named<BulletKind>();
  // Goes first because numbering has its own set of allowed keys.
  if (kind && *kind == BulletKind::number) return parse_numbering(bullet, provenance, malformed);
  if (kind && *kind == BulletKind::none && bullet.has_only({"kind"})) return ParagraphBullet{};
  // Also catches a kind of none that came with further keys, such as {kind: none, char: "x"},
  // which the line before let through.
  if (!kind || *kind != BulletKind::character || !bullet.has_only({"kind", "char", "font"})) {
    return refuse(Code::invalid_params, std::string(malformed));
  }
  // A request may not give an empty character or one with a line break, but a snapshot is taken as
  // it is.
  const auto fits = [&](std::string_view text) {
    return provenance == Provenance::snapshot || (!text.empty() && !text.contains('\n'));
  };
  const std::string_view character = TRY(bullet["char"].string().where(fits).required(malformed));
  // The font may be left out, but an empty name is refused.
  const auto font = TRY(bullet["font"].string().where(not_empty).if_present(malformed));
  return ParagraphBullet::of_character(std::string(character), std::optional<std::string>(font));
}

// Ties a JSON key to the member of the patch that it fills and the property that the patch then
// changes. The patch member has one more optional around it, to tell "not named" from "cleared".
struct SpacingRow {
  std::string_view key;
  std::optional<std::optional<TextSpacing>> ParagraphPatch::* change;
  std::optional<TextSpacing> ParagraphProperties::* property;
  bool may_be_zero;
};

// A row added here is parsed and applied without further code, but ParagraphPatch::empty() and the
// list of keys in is_paragraph_format name the spacings themselves and must be extended too.
constexpr std::array<SpacingRow, 3> spacing_rows{{
    {"lineSpacing", &ParagraphPatch::line_spacing, &ParagraphProperties::line_spacing, false},
    {"spaceBefore", &ParagraphPatch::space_before, &ParagraphProperties::space_before, true},
    {"spaceAfter", &ParagraphPatch::space_after, &ParagraphProperties::space_after, true},
}};

Result<std::optional<TextSpacing>> parse_spacing(Param spacing, const SpacingRow& row) {
  if (spacing.is_null()) return std::nullopt;
  // The form decides the unit: 1.5 means one and a half times single spacing, {points: 18} means
  // 18 points. An object with other keys is then read as a number, and so refused.
  const bool in_points = spacing.has_only({"points"});
  const auto value =
      in_points ? spacing["points"].number(0, widest_spacing_points) : spacing.number(0, widest_spacing_lines);
  // Zero passes the range check above, so this is where "lineSpacing" of 0 is refused while
  // "spaceBefore" of 0 is kept.
  if (value && is_in_hundredths(*value) && (row.may_be_zero || *value > 0)) {
    return TextSpacing{in_points ? MeasureUnit::points : MeasureUnit::proportion, *value};
  }
  return refuse(
      Code::invalid_params,
      fmt::format("{0} must be a multiple of single spacing {1} up to {2} or {{points}} {1} up to {3}, in "
                  "hundredths, or null",
                  row.key, row.may_be_zero ? "from 0" : "above 0", widest_spacing_lines, widest_spacing_points));
}

Result<ParagraphPatch> parse_patch(const Params& params, Provenance provenance) {
  ParagraphPatch patch;
  // A numeric or absent level reads as an empty word here and goes on to the other branch, where
  // an unknown word such as "up" is refused. So at most one of `level` and `level_step` is set.
  if (const std::string_view word = params["level"].string().value_or(""); word == "promote" || word == "demote") {
    patch.level_step = word == "promote" ? -1 : 1;
  } else {
    patch.level = TRY(params["level"]
                          .integer(0, deepest_paragraph_level)
                          .if_present("level must be a whole number from 0 to 8, promote or demote"));
  }
  // The outer optional is filled even when the parser answers none. An absent key thus leaves the
  // property alone, and a null one clears it.
  if (params["bullet"].present()) patch.bullet.emplace(TRY(parse_bullet(params["bullet"], provenance)));
  for (const SpacingRow& row : spacing_rows) {
    if (params[row.key].present()) (patch.*row.change).emplace(TRY(parse_spacing(params[row.key], row)));
  }
  return patch;
}

bool is_bullet_color(Param color) { return color.string().where(is_color_text).has_value(); }

bool is_bullet_size(Param size) {
  // A size in points must be in whole hundredths; a share of the text size only has to lie within
  // its bounds.
  if (size.has_only({"points"}))
    return size["points"].number(1, largest_bullet_points).where(is_in_hundredths).has_value();
  return size.number(smallest_bullet_share, largest_bullet_share).has_value();
}

bool is_tab_list(Param tabs) {
  const auto stops = tabs.list();
  // An empty list passes, but a stop with an unknown key does not.
  return stops && std::ranges::all_of(
                      *stops, [](Param stop) { return stop.has_only({"align", "position"}) && stop.read<TabStop>(); });
}

bool is_alignment(Param align) { return align.read<ParagraphAlign>().has_value(); }

// Unlike a patch, a format describes a paragraph by itself, so it may neither clear a property
// with null nor step the level up or down.
bool is_paragraph_format(Param format) {
  if (!format.has_only({"level", "bullet", "lineSpacing", "spaceBefore", "spaceAfter", "align", "rtl", "marginLeft",
                        "indent", "bulletColor", "bulletSize", "tabs"}) ||
      std::ranges::any_of(*format.object(), [](const json::Member& member) { return member.value.is_null(); })) {
    return false;
  }
  // An absent key passes; the test runs only on a value that is there.
  const auto passes = [&](std::string_view key, bool (*test)(Param)) {
    return !format[key].present() || test(format[key]);
  };
  // parse_patch would accept "promote" and "demote", so a level given as a string is ruled out
  // before it runs. Its patch is dropped, as only its success counts here. Reading as a snapshot
  // admits numbering schemes that a request could not choose.
  return passes("bulletColor", is_bullet_color) && passes("bulletSize", is_bullet_size) &&
         passes("tabs", is_tab_list) && passes("align", is_alignment) && !format["level"].string() &&
         parse_patch(format, Provenance::snapshot);
}

}  // namespace

Result<TextRange> parse_text_range(Param range, std::string_view text) {
  constexpr std::string_view malformed = "range is two whole positions, start not after end";
  const std::int64_t start = TRY(range["start"].integer(0).required(malformed));
  // The start is the lower bound, so {start: 5, end: 3} is refused as malformed, while an empty
  // range such as 3 to 3 is fine.
  const std::int64_t end = TRY(range["end"].integer(start).required(malformed));
  const TextRange positions{static_cast<std::uint64_t>(start), static_cast<std::uint64_t>(end)};
  // Positions count UTF-16 units, so one emoji outside the basic plane has length 2. This check
  // comes first, so that a range past the end gets its own error code.
  if (const std::size_t length = utf16_length(text); positions.end > length) {
    return refuse(Code::index_out_of_range, fmt::format("range end {} is past the text length {}", end, length));
  }
  // The substring is taken only to see whether it exists. In a text of one such emoji, 0 to 1 is
  // within the length but cuts the pair, and is refused here.
  if (!utf16_substring(text, positions.start, positions.end - positions.start)) {
    return refuse(Code::invalid_params, "range splits a character in two");
  }
  return positions;
}

Result<ParagraphPatch> parse_paragraph_patch(const Params& params) { return parse_patch(params, Provenance::request); }

void apply_paragraph_patch(ParagraphFormat& format, const ParagraphPatch& patch) {
  // Worked out as an int, so that promoting level 0 gives -1 and the clamp brings it back to 0;
  // demoting level 8 gives 9 and stays at 8.
  const int level = patch.level.value_or(format.level) + patch.level_step;
  format.level = static_cast<std::uint8_t>(std::clamp<int>(level, 0, deepest_paragraph_level));
  // The value assigned is itself an optional, so a patch that clears the bullet leaves the format
  // without one.
  if (patch.bullet) format.bullet = *patch.bullet;
  for (const SpacingRow& row : spacing_rows) {
    if (patch.*row.change) format.*row.property = *(patch.*row.change);
  }
  // A new level or bullet may make a stated margin or indent the standard one.
  forget_standard_indentation(format);
}

Result<void, std::string> parse_paragraph_formats(Param paragraphs) {
  // One bad format refuses the whole list, and the message does not say which. An empty list
  // passes; a value that is no list fails.
  if (const auto formats = paragraphs.list(); formats && std::ranges::all_of(*formats, is_paragraph_format)) return {};
  return fail(
      "paragraphs must be paragraph formats: level 0…8, bullet none, char or number, lineSpacing, spaceBefore, "
      "spaceAfter, align, rtl, marginLeft, indent");
}

}  // namespace korvelin
