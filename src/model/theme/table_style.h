// Table styles: the formats of the regions of a table. They are read from a package and never edited.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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
  bool operator==(const StyleFill&) const = default;
};

struct StyleBorders {
  SharedOptional<ShapeLine> left;
  SharedOptional<ShapeLine> right;
  SharedOptional<ShapeLine> top;
  SharedOptional<ShapeLine> bottom;
  SharedOptional<ShapeLine> inside_h;
  SharedOptional<ShapeLine> inside_v;
  bool operator==(const StyleBorders&) const = default;
};

struct TableStylePart {
  std::optional<StyleFill> fill;
  std::optional<std::string> ink;  // The colour of the text.
  std::optional<bool> bold;
  std::optional<bool> italic;
  StyleBorders borders;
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
  SharedOptional<ShapeGradient> background_gradient;
  SharedOptional<ShapeEffects> background_effects;
  TableStyleParts parts;
  bool operator==(const TableStyle&) const = default;
};

}  // namespace korvelin
