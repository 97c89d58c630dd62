// Where the slide writers stand: in which slide, and at which of its source shapes.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "pptx/write/markup/hyperlink.h"
#include "pptx/write/markup/picture_fill.h"
#include "pptx/write/save_context.h"
#include "pptx/write/slide/layout_markup.h"
#include "theme/styled_parts.h"

namespace korvelin::pptx {

class ShapeIdAllocator;
struct OriginSlide;

struct SlideSite {
  SaveContext& context;
  std::string_view part;
  const Slide& slide;
  LayoutDocuments& layouts;
  HyperlinkIds links = {};
  LayoutMarkup layout{context, layouts, slide.layout_id};
  // The source slides that frames are copied from, by part name.
  std::map<std::string_view, std::shared_ptr<const OriginSlide>> origin_slides = {};
  ShapeIdAllocator* shape_ids = nullptr;  // While elements are being placed.
  // The slide's layout or master is not the source's, so what its placeholders inherit may have changed.
  bool inherits_anew = false;
  // The slide's theme has other fill, line and effect styles than the source's, which shape styles select from.
  bool restyles_shapes = false;
  // The styles of the slide's theme, where it is not the source's: a part of a shape that shows what they give is left
  // to them.
  std::optional<theme::StyledParts> styles = {};

  void record_loss(const LossCode& code, std::string_view name = "") const {
    context.record_loss(slide.id, code, name);
  }

  WriteResult<xml::Element> picture_fill(const SharedOptional<PictureFill>& fill, std::string_view element_id) const {
    return picture_fill_markup(context, part, fill, {slide.id, element_id});
  }
};

struct ElementSite {
  SlideSite& slide;
  xml::Editor& editor;
  xml::Node node;
  std::string_view name;  // Of the losses: the element's id.
  // The element leaves its group or joins a new one, so it is placed in slide coordinates.
  bool regroup = false;

  void record_loss(const LossCode& code) const { slide.record_loss(code, name); }
};

}  // namespace korvelin::pptx
