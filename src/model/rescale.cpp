/*
 * Scales a frame axis by axis from one page size to another, keeping its rotation.
 */
#include "model/rescale.h"

#include <algorithm>

#include "support/saturating.h"

namespace korvelin {

Transform rescaled(Transform frame, PageSize from, PageSize to) {
  // Keeps zero out of the divisors below.
  if (std::min({from.width, from.height, to.width, to.height}) <= 0) return frame;
  return {mul_div(frame.x, to.width, from.width), mul_div(frame.y, to.height, from.height),
          mul_div(frame.width, to.width, from.width), mul_div(frame.height, to.height, from.height), frame.rotation};
}

}  // namespace korvelin
