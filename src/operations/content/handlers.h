// The operations on what stands on a slide: elements, text, tables, pictures and media.
#pragma once

#include "operations/handler.h"

namespace korvelin {

Handler text_splice;

}  // namespace korvelin
