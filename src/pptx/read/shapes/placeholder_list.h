// The placeholders of a layout or a master as the shapes of slides inherit from them, and how a shape finds its own.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "drawingml/run_properties.h"
#include "model/geometry.h"
#include "model/placeholder.h"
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
};

class PlaceholderList {
 public:
  struct Match {
    const PlaceholderTemplate* found = nullptr;
    bool ambiguous = false;
  };

  void reserve(std::size_t count) { templates_.reserve(count); }
  void add(PlaceholderTemplate slot);
  std::span<const PlaceholderTemplate> all() const { return templates_; }

  // By index, whatever the type, unless several share the index: then the one of them of the type; else the only one of
  // the type; else the only one of the type that has the index, where no index counts as 0.
  Match find(PlaceholderType type, std::optional<std::uint32_t> idx) const;

 private:
  // The first template of a key, and how many have it: finding one needs no more, and every read builds these lists.
  struct Positions {
    std::size_t first = 0;
    std::size_t count = 0;

    void add(std::size_t position) {
      if (count++ == 0) first = position;
    }
  };

  std::vector<PlaceholderTemplate> templates_;
  std::map<std::uint32_t, Positions> by_index_;
  std::map<PlaceholderType, Positions> by_type_;
  std::map<std::pair<PlaceholderType, std::uint32_t>, Positions> by_type_and_index_;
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
