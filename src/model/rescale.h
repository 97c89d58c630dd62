// Carrying frames between pages of different sizes.
#pragma once

#include "model/geometry.h"

namespace korvelin {

// Truncates towards zero. The frame stays as it is when an extent of either page is not positive.
Transform rescaled(Transform frame, PageSize from, PageSize to);

}  // namespace korvelin
