// What is in force while one slide, layout or master is read.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "drawingml/context.h"
#include "pptx/read/parts.h"

namespace korvelin::pptx {

struct LayoutRecord;
struct MasterRecord;
struct ReadState;
struct ThemeRecord;

// Its `location` is the slide's key or the part's stem, with which the ids of the part's elements begin.
struct PartContext : drawingml::Context {
  PartContext(ReadState& read_state, std::string_view page, const opc::RelationshipIndex& part_relationships,
              const ThemeRecord& theme_in_force, const drawingml::ColorMap& map);

  void skip(const LossCode& code, std::string_view name = {}) const {
    report->push_dropped_record(location, code, name);
  }

  // A copy whose losses go elsewhere.
  PartContext reporting_to(LossReport& other) const;

  // Charges the budget for content about to be built. After a refusal the read will fail, so callers only stop early.
  bool reserve(std::size_t bytes) const;

  // With the colour's transforms evaluated, whichever resolver the context has.
  drawingml::ColorResult evaluate(const drawingml::Color& color) const;
  std::optional<std::string> evaluate_or_none(const drawingml::Color& color) const;

  // Puts the theme's typefaces in for the codes that begin with "+mj" and "+mn": "+mj-lt" the major Latin one, "+mn-ea"
  // the minor east-asian one, and so on.
  std::string_view resolve_font(std::string_view typeface) const;

  ReadState* state;
  const ThemeRecord* theme_record;
  // What the part inherits from: nothing for a master, the master for a layout, both for a slide that has a layout.
  const MasterRecord* master = nullptr;
  const LayoutRecord* layout = nullptr;
};

}  // namespace korvelin::pptx
