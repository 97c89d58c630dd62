// Table styles: the formats of the regions of a table. They are read from a package and never edited, but their
// colours and the theme styles that they select follow a change of theme, as the file read again shows them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/paint/color.h"
#include "model/paint/effects.h"
#include "model/paint/fill.h"
#include "model/paint/line.h"
#include "support/shared.h"

namespace korvelin {

// The style of an inserted table, which a table may name although the deck does not hold it.
inline constexpr std::string_view default_table_style_id = "{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}";

struct StyleFill {
  std::optional<std::string> color;  // Absent: explicitly no fill.
  std::optional<std::int64_t> alpha;
  std::optional<ThemeColorRef> color_theme;
  bool operator==(const StyleFill&) const = default;
};

// One of the theme's fill or line styles, which a fill or a border takes by its number, and the colour that it lends
// the style's placeholder colour. A new theme gives its own style of that number. The JSON form has no room for it.
struct ThemeStyleRef {
  std::int64_t index = 0;
  std::optional<std::string> color;  // Absent: the reference lends none.
  std::optional<ThemeColorRef> color_theme;
  bool operator==(const ThemeStyleRef&) const = default;
};

// Each side keeps its colour's theme reference, and the theme's line style if it takes one.
struct StyleBorders {
  SharedOptional<ShapeLine> left;
  SharedOptional<ShapeLine> right;
  SharedOptional<ShapeLine> top;
  SharedOptional<ShapeLine> bottom;
  SharedOptional<ShapeLine> inside_h;
  SharedOptional<ShapeLine> inside_v;
  SharedOptional<ThemeColorRef> left_theme;
  SharedOptional<ThemeColorRef> right_theme;
  SharedOptional<ThemeColorRef> top_theme;
  SharedOptional<ThemeColorRef> bottom_theme;
  SharedOptional<ThemeColorRef> inside_h_theme;
  SharedOptional<ThemeColorRef> inside_v_theme;
  SharedOptional<ThemeStyleRef> left_style;
  SharedOptional<ThemeStyleRef> right_style;
  SharedOptional<ThemeStyleRef> top_style;
  SharedOptional<ThemeStyleRef> bottom_style;
  SharedOptional<ThemeStyleRef> inside_h_style;
  SharedOptional<ThemeStyleRef> inside_v_style;
  bool operator==(const StyleBorders&) const = default;
};

struct StyleBorderSide {
  std::string_view name;  // Its DrawingML element.
  SharedOptional<ShapeLine> StyleBorders::* line;
  SharedOptional<ThemeColorRef> StyleBorders::* theme;
  SharedOptional<ThemeStyleRef> StyleBorders::* style;
};

inline constexpr std::array<StyleBorderSide, 6> style_border_sides{{
    {"left", &StyleBorders::left, &StyleBorders::left_theme, &StyleBorders::left_style},
    {"right", &StyleBorders::right, &StyleBorders::right_theme, &StyleBorders::right_style},
    {"top", &StyleBorders::top, &StyleBorders::top_theme, &StyleBorders::top_style},
    {"bottom", &StyleBorders::bottom, &StyleBorders::bottom_theme, &StyleBorders::bottom_style},
    {"insideH", &StyleBorders::inside_h, &StyleBorders::inside_h_theme, &StyleBorders::inside_h_style},
    {"insideV", &StyleBorders::inside_v, &StyleBorders::inside_v_theme, &StyleBorders::inside_v_style},
}};

struct TableStylePart {
  std::optional<StyleFill> fill;
  std::optional<std::string> ink;  // The colour of the text.
  std::optional<bool> bold;
  std::optional<bool> italic;
  StyleBorders borders;
  std::optional<ThemeColorRef> ink_theme;
  SharedOptional<ThemeStyleRef> fill_style;  // Kept when the theme's style gives no fill that the model carries.
  bool operator==(const TableStylePart&) const = default;
};

struct TableStyleParts {
  std::optional<TableStylePart> whole_tbl;
  std::optional<TableStylePart> band1_v;
  std::optional<TableStylePart> band2_v;
  std::optional<TableStylePart> band1_h;
  std::optional<TableStylePart> band2_h;
  std::optional<TableStylePart> last_col;
  std::optional<TableStylePart> first_col;
  std::optional<TableStylePart> last_row;
  std::optional<TableStylePart> first_row;
  std::optional<TableStylePart> se_cell;
  std::optional<TableStylePart> sw_cell;
  std::optional<TableStylePart> ne_cell;
  std::optional<TableStylePart> nw_cell;
  bool operator==(const TableStyleParts&) const = default;
};

struct TableRegion {
  std::string_view name;  // Its DrawingML element and its JSON key.
  std::optional<TableStylePart> TableStyleParts::* part;
};

inline constexpr std::array<TableRegion, 13> table_regions{{
    {"wholeTbl", &TableStyleParts::whole_tbl},
    {"band1V", &TableStyleParts::band1_v},
    {"band2V", &TableStyleParts::band2_v},
    {"band1H", &TableStyleParts::band1_h},
    {"band2H", &TableStyleParts::band2_h},
    {"lastCol", &TableStyleParts::last_col},
    {"firstCol", &TableStyleParts::first_col},
    {"lastRow", &TableStyleParts::last_row},
    {"firstRow", &TableStyleParts::first_row},
    {"seCell", &TableStyleParts::se_cell},
    {"swCell", &TableStyleParts::sw_cell},
    {"neCell", &TableStyleParts::ne_cell},
    {"nwCell", &TableStyleParts::nw_cell},
}};

struct TableStyle {
  std::string id;
  std::string name;
  std::optional<StyleFill> background;
  SharedOptional<ThemeStyleRef> background_style;  // The theme's fill style that the background takes, solid or not.
  SharedOptional<ShapeGradient> background_gradient;
  SharedOptional<ShapeEffects> background_effects;
  SharedOptional<ThemeStyleRef> background_effects_style;
  TableStyleParts parts;
  bool operator==(const TableStyle&) const = default;
};

}  // namespace korvelin
