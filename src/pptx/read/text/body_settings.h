// Reads an a:bodyPr: the insets, columns, wrapping, direction, fitting and anchor of a text.
#pragma once

#include <cstdint>
#include <optional>

#include "model/text/body.h"
#include "xml/node.h"

namespace korvelin::pptx {

// The settings as stated, which a placeholder completes from its layout and its master.
struct BodySettings {
  // A way of fitting is inherited together with its factors.
  struct Fitting {
    TextAutofit autofit = TextAutofit::none;
    std::optional<std::uint32_t> font_scale;
    std::optional<std::uint32_t> line_spacing_reduction;
  };

  void inherit(const BodySettings& from);

  // These settings laid over `base`, which gives what they leave unstated; none when everything is as by default. A
  // stated way of fitting brings its own factors. The anchor is no part of it.
  std::optional<TextBody> to_text_body(const BodyProperties& base = {}) const;

  std::optional<Emu> left_inset;
  std::optional<Emu> top_inset;
  std::optional<Emu> right_inset;
  std::optional<Emu> bottom_inset;
  std::optional<std::uint8_t> column_count;
  std::optional<Emu> column_spacing;
  std::optional<bool> wrap;
  std::optional<TextVertical> vertical;
  std::optional<Fitting> fitting;
  std::optional<TextAnchor> anchor;
};

BodySettings read_body_settings(xml::Node text_body);

}  // namespace korvelin::pptx
