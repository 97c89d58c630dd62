// The operations on looks and timing: fills, lines, effects, backgrounds, themes, transitions and animations.
#pragma once

#include "operations/handler.h"

namespace korvelin {}  // namespace korvelin
