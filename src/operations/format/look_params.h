// The parameters that the looks of shapes, pictures and slide backgrounds share.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "operations/handler.h"

namespace korvelin {

// The "elementIds" of an operation on several shapes, which need not name elements.
Result<std::vector<Param>> shape_ids_param(const Params& params);

// Requests speak of transparency and the model of opacity, which is absent when it is full.
Result<std::optional<std::int64_t>> transparency_param(const Params& params);

// None asks for no gradient.
Result<std::optional<BackgroundGradient>> gradient_param(const Params& params);

// Stores the picture of "name" and "data", and gives the fill that shows it, tiled as "tile" says.
Result<PictureFill> store_picture_fill(Document& document, const Params& params);

}  // namespace korvelin
