// A colour that follows the same theme reference in the deck as first read and in the deck being saved has not changed,
// whatever the two themes resolve it to: the file's markup names the slot, and shows the new theme's colour by itself.
// These take such colours from the model into a copy of the source, so that only a change of their own is written.
#pragma once

#include <concepts>
#include <string>

#include "model/element/element.h"
#include "model/page.h"

namespace korvelin::pptx {

// A reference without a colour, as beside a fill that a gradient or picture took the place of, stands for nothing.
template <class Color, class Reference>
void adopt_color(Color& source, const Reference& source_reference, const Color& model,
                 const Reference& model_reference) {
  if constexpr (!std::same_as<Color, std::string>) {
    if (!model) return;
  }
  if (source_reference && source_reference == model_reference) source = model;
}

void adopt_gradient(SharedOptional<BackgroundGradient>& source, const SharedOptional<BackgroundGradient>& model);
void adopt_gradient(SharedOptional<ShapeGradient>& source, const SharedOptional<ShapeGradient>& model);
// The colours of a picture fill's duotone.
void adopt_picture(SharedOptional<PictureFill>& source, const SharedOptional<PictureFill>& model);

// The colours of the element's fills, lines and text.
void align_colors(Element& source, const Element& model);

// Whether the colour, gradient and picture of two backgrounds are the same. `P` is a slide, a layout or a master.
template <class P>
bool same_background_paint(const P& source, const P& model) {
  auto color = source.background;
  auto gradient = source.background_gradient;
  auto picture = source.background_picture;
  adopt_color(color, source.background_theme, model.background, model.background_theme);
  adopt_gradient(gradient, model.background_gradient);
  adopt_picture(picture, model.background_picture);
  return color == model.background && source.background_theme == model.background_theme &&
         gradient == model.background_gradient && picture == model.background_picture;
}

}  // namespace korvelin::pptx
