// What one read of a package knows as it goes: the parts that slides inherit from, and the result so far.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "drawingml/color/color_map.h"
#include "drawingml/theme/table_styles.h"
#include "drawingml/theme/theme_part.h"
#include "pptx/read/budget.h"
#include "pptx/read/parts.h"
#include "pptx/read/presentation.h"
#include "pptx/read/shapes/nodes.h"
#include "pptx/read/shapes/placeholder_list.h"
#include "pptx/read/text/list_style.h"

namespace korvelin::pptx {

// The records keep their parts, into which their styles and templates point.
struct ThemeRecord {
  SourcePart part;
  drawingml::ThemePart theme;
};

struct MasterRecord {
  SourcePart part;
  const ThemeRecord& theme;
  drawingml::ColorMap color_map;
  ListStyle title_style;
  ListStyle body_style;
  ListStyle other_style;
  PlaceholderList placeholders;

  const ListStyle& text_style(PlaceholderType type) const {
    const xml::Name style = master_text_style(type);
    if (style == p::titleStyle) return title_style;
    return style == p::bodyStyle ? body_style : other_style;
  }
};

struct LayoutRecord {
  SourcePart part;
  const MasterRecord& master;
  drawingml::ColorMap color_map;
  PlaceholderList placeholders;
  bool background_lost = false;  // reported for each slide that shows it
};

struct ReadState {
  // The first master decides the deck's theme. It is there before any shape is read.
  const ThemeRecord& deck_theme() const { return masters.front().theme; }

  // Read at the first call, so that the tables of masters and layouts find their styles too.
  const ReadResult<drawingml::TableStyles>& table_styles();

  // For a part whose loss does not end the read.
  ReadResult<xml::Document> parse_embedded(std::string_view part) {
    return parse_part_xml(package, part, budget.embedded_markup);
  }

  // Fails when the content read so far has used up the budget.
  ReadResult<> check_budget(std::string_view part) const;

  const opc::Package& package;
  const SourcePart& presentation;
  ReadBudget budget;
  Presentation result;

  ListStyle default_text_style;
  std::unordered_map<std::string_view, std::string_view> slide_keys_by_part;
  std::map<std::string_view, ThemeRecord> themes_by_part;
  std::deque<MasterRecord> masters;
  std::deque<LayoutRecord> layouts;
  std::unordered_map<std::string_view, const LayoutRecord*> layouts_by_part;
  std::optional<ReadResult<drawingml::TableStyles>> known_table_styles;
};

}  // namespace korvelin::pptx
