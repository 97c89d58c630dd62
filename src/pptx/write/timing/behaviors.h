// The building blocks of an animation effect: the behaviour elements that PresentationML plays.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/animation.h"
#include "xml/markup.h"

namespace korvelin::pptx {

// Numbers the `p:cTn` elements of one timing tree; ids are taken in document order.
class TimeNodeIds {
 public:
  std::uint32_t next() { return ++last_; }

 private:
  std::uint32_t last_ = 0;
};

// `p:stCondLst` with one condition; the delay is milliseconds or "indefinite".
xml::Element start_after(xml::Value delay);

// `p:tgtEl` naming a whole shape.
xml::Element shape_target(std::uint32_t shape_id);

// A condition on an event of the slide, such as "onNext".
xml::Element slide_event(std::string_view event);

// A value at a share of the effect's duration. Values are formulas over the shape's own "#ppt_x" and the like.
struct Keyframe {
  int percent;
  std::string value;
};

// Collects the behaviours of one effect. They are described as an entrance plays them; an exit plays them backwards.
// Each lasts the whole effect unless it says otherwise, so the effect reads back with its duration.
class Behaviors {
 public:
  struct Setting {
    std::uint32_t shape_id;
    std::optional<ParagraphRange> paragraphs;
    std::uint32_t duration;
    bool is_exit;
  };

  Behaviors(const Setting& setting, TimeNodeIds& ids) : setting_(setting), ids_(ids) {}

  bool is_exit() const { return setting_.is_exit; }
  xml::Markup take() { return std::move(markup_); }

  // Switches the shape on or off, from a moment on.
  Behaviors& set_visibility(std::string_view state, std::uint64_t delay);
  // Gives a property a value while the effect lasts, or until the slide ends.
  Behaviors& set_during(std::string_view property, std::string_view value);
  Behaviors& set_for_good(std::string_view property, std::string_view value);
  // A transition filter, such as "wipe(down)".
  Behaviors& filter(std::string_view name);
  Behaviors& fade() { return filter("fade"); }
  Behaviors& animate(std::string_view property, std::vector<Keyframe> frames);
  // Moves a property from a value to where it rests: the shape's own position or size, or no rotation.
  Behaviors& arrive(std::string_view property, std::string from);
  // Jumps between texts instead of interpolating.
  Behaviors& step(std::string_view property, std::vector<Keyframe> frames);
  Behaviors& scale_by(int percent);
  Behaviors& rotate_by(int degrees);
  Behaviors& color_to(std::string_view property, std::string_view scheme_color);
  // Shifts the hue, saturation and lightness of the shape's text, fill and outline.
  Behaviors& shift_colors(int degrees, int saturation_percent, int lightness_percent);
  Behaviors& follow(const MotionPath& path);

 private:
  xml::Element time_node(xml::Value duration, xml::Value fill);
  xml::Element common(xml::Element node, std::initializer_list<std::string_view> properties,
                      xml::Value additive = {}) const;
  Behaviors& set(xml::Element node, std::string_view property, std::string_view value);
  Behaviors& keyframes(std::string_view mode, std::string_view type, std::string_view property,
                       std::vector<Keyframe> frames);
  std::uint32_t whole() const { return setting_.duration == 0 ? 1 : setting_.duration; }

  Setting setting_;
  TimeNodeIds& ids_;
  xml::Markup markup_;
};

}  // namespace korvelin::pptx
