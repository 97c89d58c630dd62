// A picture fill together with the relationship through which a part reaches its image.
#pragma once

#include <string_view>

#include "pptx/write/save_context.h"

namespace korvelin::pptx {

struct LossSite {
  std::string_view location;
  std::string_view name;
};

// The `a:blipFill`, through an image relationship that the part has or gets. Nothing without a fill, and nothing but a
// loss when the package lacks the image.
WriteResult<xml::Element> picture_fill_markup(SaveContext& context, std::string_view part,
                                              const SharedOptional<PictureFill>& fill, LossSite site);

// The id of the part's first relationship of that type, a whole URI, to that target; one is added when there is none.
WriteResult<std::string> ensure_relationship(SaveContext& context, std::string_view part, std::string_view type,
                                             std::string_view target_part);

}  // namespace korvelin::pptx
