// Whether values that have the right JSON form are also ones that a file can hold.
//
// The model's readers check types alone, and the save turns colour operations into element names and names into
// attributes, so whatever is pasted passes through here first.
#pragma once

#include "model/page.h"
#include "operations/checks/check.h"

namespace korvelin {

bool in_domain(const ThemeColorRef& reference);
bool in_domain(const GradientStop& stop);
bool in_domain(const BackgroundGradient& gradient);
bool in_domain(const PictureTile& tile);
bool in_domain(const PatternFill& pattern);
bool in_domain(const PictureFill& fill);

// The members that the checks of an element's JSON do not look into.
Checked<> check_value_domains(const Element& element);

// The slide's own members, without its elements.
Checked<> check_value_domains(const Slide& slide);

// A pasted snapshot is read first and its domains are checked after, but a tile whose flip or align is a name outside
// their tables does not read. So that such a tile is refused where its picture fill's domain is checked, as other
// faults of a fill are, this gives `value` itself, or a copy kept in `copy` in which each such tile names the first
// flip and alignment instead and has a scaleX of 0, which is outside the domain.
const json::Value& with_readable_tiles(const json::Value& value, std::optional<json::Value>& copy);

// The same for the outline of a text whose dash is a name outside their table: it names a solid dash instead and has a
// width of -1.
const json::Value& with_readable_outlines(const json::Value& value, std::optional<json::Value>& copy);

inline constexpr std::string_view background_fault = "background must be a #RRGGBB colour, a theme colour slot or null";
// What a request is told of a picture fill outside its domain.
std::string picture_fill_fault();

}  // namespace korvelin
