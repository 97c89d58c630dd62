#include "vba/ir/procedure.h"

#include <algorithm>

namespace korvelin::vba {

const StatementSpan* IrBlock::find_statement_span(std::uint32_t index) const {
  const auto span = std::ranges::upper_bound(spans, index, {}, &StatementSpan::end);
  return span != spans.end() && span->start <= index ? &*span : nullptr;
}

const Region* IrBlock::find_region(std::uint32_t index) const {
  const auto region = std::ranges::upper_bound(regions, index, {}, [](const Region& entry) { return entry.span.end; });
  return region != regions.end() && region->span.start <= index ? &*region : nullptr;
}

std::uint32_t IrBlock::end_of_previous_span(std::uint32_t index) const {
  const auto next = std::ranges::upper_bound(spans, index, {}, &StatementSpan::end);
  return next == spans.begin() ? 0 : std::prev(next)->end;
}

}  // namespace korvelin::vba
