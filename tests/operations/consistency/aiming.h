// Aims a request that was written against one deck at another: its slides, elements, layouts and the like become
// things of the same kind there.
#pragma once

#include <optional>

#include "json/value.h"

namespace korvelin::test {

// The request's params with every id of `scene` replaced by a fitting one of `deck`; none when the deck has nothing
// that fits.
std::optional<json::Value> aimed_at(const json::Value& params, const json::Value& scene, const json::Value& deck);

}  // namespace korvelin::test
