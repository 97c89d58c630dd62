// A variable, and steps into the array or record it holds: what an assignment or a ByRef argument writes to.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "vba/interpreter/state/interpreter.h"

namespace korvelin::vba {

using IndexList = std::vector<std::int32_t>;

// Subscripts round halves to even; beyond the range of a Long they raise 6.
Fallible<IndexList> index_list(Arguments subscripts, const RunLocale& locale);

struct AccessStep {
  const Word* field = nullptr;  // Null for a step to an element.
  IndexList indices{};
};

// The steps are followed anew each time, so a place stays safe to use after the variable has changed.
struct Place {
  Slot* slot;
  const VariableType* type;
  std::vector<AccessStep> steps{};
};

// The part of a value that one step reaches.
Fallible<const Variant*> read_step(const Variant& value, const AccessStep& step);
Fallible<const Variant*> read_place(const Place& place);

// Converts the value to the type of the variable, field or element. A failure leaves the variable as it was.
Fallible<void> write_place(Interpreter& interpreter, const Place& place, Variant value);

// For a change in place that does not make the value there nest any deeper.
Fallible<Variant*> mutable_place(const Place& place);

}  // namespace korvelin::vba
