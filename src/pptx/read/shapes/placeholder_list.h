// The placeholders of a layout or a master as the shapes of slides inherit from them, and how a shape finds its own.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "drawingml/run_properties.h"
#include "model/geometry.h"
#include "model/placeholder.h"
#include "model/slot_rule.h"
#include "pptx/read/text/body_settings.h"
#include "pptx/read/text/list_style.h"
#include "pptx/vocabulary/placeholder_types.h"

namespace korvelin::pptx {

struct PartContext;

struct PlaceholderTemplate {
  PlaceholderType type = PlaceholderType::body;
  std::optional<std::uint32_t> idx;
  xml::Node text_body;
  std::optional<Transform> transform;
  ListStyle list_style;
  drawingml::DmlRunProperties style_color;  // Only the colour of the shape style's font reference.
  BodySettings body;
  std::optional<SlotShape> shape;  // Only where it states a fill colour or a geometry.
  bool states_no_fill = false;     // Where it states neither, but that it has no fill.
};

class PlaceholderList {
 public:
  struct Match {
    const PlaceholderTemplate* found = nullptr;
    bool ambiguous = false;
  };

  void reserve(std::size_t count) {
    templates_.reserve(count);
    names_.reserve(count);
  }
  void add(PlaceholderTemplate slot);
  std::span<const PlaceholderTemplate> all() const { return templates_; }

  // By the rule of `find_slot`.
  Match find(PlaceholderType type, std::optional<std::uint32_t> idx) const;

 private:
  std::vector<PlaceholderTemplate> templates_;
  std::vector<SlotName<PlaceholderType>> names_;  // Those of the templates, which the rule searches.
};

// What a placeholder inherits from: the layout's match, then the master's. If either is ambiguous, nothing.
struct PlaceholderCandidates {
  std::vector<const PlaceholderTemplate*> templates;
  bool ambiguous = false;

  std::optional<Transform> transform() const;
};

// `mark` is the shape's p:ph.
PlaceholderCandidates find_placeholder_candidates(const PartContext& context, xml::Node mark);

}  // namespace korvelin::pptx
