/*
 * Chooses one procedure among those of a name by kind and parameter count. Each rule hands a test
 * to one scan that goes through the nearest list before the others and stops at the first fit;
 * where a rule has a fallback, its stricter test runs over both lists first.
 */
#include "vba/interpreter/program/overloads.h"

#include <algorithm>

#include "vba/interpreter/program/linked_module.h"

namespace korvelin::vba {
namespace {

const LinkedProcedure* first(const Overloads& overloads, auto fits) {
  for (const auto procedures : {overloads.nearest, overloads.others}) {
    for (const auto* procedure : procedures) {
      if (fits(procedure->ir->kind, procedure->arity())) return procedure;
    }
  }
  return nullptr;
}

ProcedureKind assigning_kind(bool is_set) { return is_set ? ProcedureKind::property_set : ProcedureKind::property_let; }

}  // namespace

const LinkedProcedure* Overloads::for_reading() const {
  return first(*this, [](auto kind, auto) { return !is_assigning(kind); });
}

const LinkedProcedure* Overloads::for_reading(std::size_t argument_count) const {
  // A match on the count in `others` therefore beats a nearer procedure with a different count.
  const auto* exact =
      first(*this, [&](auto kind, auto arity) { return !is_assigning(kind) && arity == argument_count; });
  return exact ? exact : for_reading();
}

const LinkedProcedure* Overloads::for_assigning(std::size_t parameter_count, bool is_set) const {
  const auto* exact =
      first(*this, [&](auto kind, auto arity) { return kind == assigning_kind(is_set) && arity == parameter_count; });
  if (exact) return exact;
  // Without the asked kind the opposite one serves, but only with the same count: a Set can end up
  // at a Let.
  return first(*this, [&](auto kind, auto arity) { return is_assigning(kind) && arity == parameter_count; });
}

const LinkedProcedure* Overloads::for_assigning_name(bool is_set) const {
  const auto* exact = first(*this, [&](auto kind, auto) { return kind == assigning_kind(is_set); });
  return exact ? exact : for_assigning(1, is_set);
}

const LinkedProcedure* Overloads::without_parameters() const {
  return first(*this, [](auto, auto arity) { return arity == 0; });
}

const LinkedProcedure* Overloads::any() const {
  return first(*this, [](auto, auto) { return true; });
}

}  // namespace korvelin::vba
