// The memory that the model takes for what is read, as it is charged to a read's budget.
#pragma once

#include <cstddef>
#include <span>

#include "model/element/element.h"
#include "support/loss.h"

namespace korvelin::pptx {

// Counts what many elements can repeat from one place in the package: a layout, a theme, a group, a relationship.
std::size_t footprint(const Element& element);

// Of a run, without its text.
std::size_t footprint(const RunFormat& format);

std::size_t footprint(std::span<const LossRecord> records);

}  // namespace korvelin::pptx
