// The procedures that share a name, and the rules that choose among them.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace korvelin::vba {

struct LinkedProcedure;
using ProcedureList = std::vector<const LinkedProcedure*>;

// Each rule gives the first procedure that fits, or null.
struct Overloads {
  std::span<const LinkedProcedure* const> nearest{};
  std::span<const LinkedProcedure* const> others{};

  bool empty() const { return nearest.empty() && others.empty(); }

  // A Sub, a Function or a Property Get: reading never runs a Property Let or Set.
  const LinkedProcedure* for_reading() const;
  // The same, preferring one with that many parameters.
  const LinkedProcedure* for_reading(std::size_t argument_count) const;
  // A property with that many parameters, the value included; the kind that `is_set` asks for is preferred.
  const LinkedProcedure* for_assigning(std::size_t parameter_count, bool is_set) const;
  // For `name = value`, where the right kind of property may have any number of parameters.
  const LinkedProcedure* for_assigning_name(bool is_set) const;
  const LinkedProcedure* without_parameters() const;
  const LinkedProcedure* any() const;
};

}  // namespace korvelin::vba
