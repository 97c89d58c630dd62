// The markup of a text body's properties. Only what differs from DrawingML's defaults is stated.
#pragma once

#include <array>
#include <optional>

#include "model/text/body.h"
#include "xml/markup.h"

namespace korvelin::pptx {

using BodyAttributes = std::array<xml::Attribute, 8>;

// Every attribute of `a:bodyPr` that the body decides, in order, defaults included.
BodyAttributes body_attributes(const BodyProperties& body);
// Nothing for a body that does not fit its text.
xml::Element autofit_markup(const BodyProperties& body);

xml::Value anchor_value(std::optional<TextAnchor> anchor);

// An `a:bodyPr` with the leading attributes first. A default is stated too where the body would inherit something else
// in its place from `behind`.
xml::Element body_properties_markup(const TextBody* body, std::initializer_list<xml::Attribute> leading,
                                    const BodyProperties& behind = {});

}  // namespace korvelin::pptx
