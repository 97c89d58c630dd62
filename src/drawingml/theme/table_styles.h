// The table-styles part. What a style cannot keep is reported only for the tables that show it.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "drawingml/context.h"
#include "model/element/table.h"
#include "model/theme/table_style.h"

namespace korvelin::drawingml {

struct TableStyles {
  std::vector<TableStyle> styles;
  // The loss codes of each region; the background counts as the whole table.
  using RegionLosses = std::map<std::string, std::set<std::string>>;
  // By style id; of two styles with one id the later counts.
  std::map<std::string, RegionLosses, std::less<>> losses;

  bool contains(std::string_view id) const { return losses.contains(id); }
  // The loss codes of the regions that the table's flags switch on, sorted and without repeats.
  std::vector<std::string> applicable_losses(std::string_view id, const TableElement& table) const;
};

// `root` is the part's root element. A style without a GUID for its id, or without a name, is left out and reported;
// nothing else is added to the report.
TableStyles read_table_styles(xml::Node root, const Context& context);

}  // namespace korvelin::drawingml
