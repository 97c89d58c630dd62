// The shadows, glows and other effects of a request.
#pragma once

#include <optional>

#include "model/paint/effects.h"
#include "operations/checks/check.h"

namespace korvelin {

// The effects of an edit, where null removes one effect or all of them.
Checked<> check_effect_names(const json::Value& effects);

// The effects of an element in a snapshot.
Checked<> read_snapshot_effects(const json::Value& effects);

// Each effect that a checked patch names replaces the current one whole. None when no effect is left.
std::optional<ShapeEffects> apply_effects_patch(ShapeEffects current, const json::Value& patch);

}  // namespace korvelin
