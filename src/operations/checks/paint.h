// The fills, gradients, patterns, lines and theme colours of a request.
#pragma once

#include <optional>
#include <string_view>

#include "model/paint/color.h"
#include "model/paint/fill.h"
#include "model/paint/line.h"
#include "operations/checks/check.h"

namespace korvelin {

inline constexpr std::string_view fill_fault = "fill must be a #RRGGBB colour, a theme colour slot or null";
Checked<> check_fill(const json::Value& fill);

// Whether the slot, the alias and every operation are ones that a file can hold.
bool is_theme_color_ref(const json::Value& value);

enum class GradientForm : std::uint8_t { linear, linear_or_path };

// The gradient that `holder` may have under `key`, in the form of a snapshot.
Checked<> check_gradient_field(const json::Value& holder, std::string_view key, GradientForm form);

// The parameter of the gradient operations; a null pointer when it is missing. None asks for no gradient.
Checked<std::optional<BackgroundGradient>> parse_gradient_param(const json::Value* gradient);

// None for null, which asks for no pattern.
Checked<std::optional<PatternFill>> read_pattern_fill(const json::Value& pattern);

// The pattern that a new element may have, where null is refused.
Checked<> read_pattern_fill_key(const json::Value& spec);

bool is_line_width(const json::Value& value);
bool is_line_end(const json::Value& value);

// Any of a line's colour, width and dash.
Checked<> parse_line_spec(const json::Value& line);

// A checked line spec laid over a line, or over the default one.
ShapeLine patch_line(const std::optional<ShapeLine>& base, const json::Value& patch);

}  // namespace korvelin
