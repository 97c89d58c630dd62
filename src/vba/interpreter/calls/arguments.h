// The evaluated arguments of a call, and the binding of named ones to their positions.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "vba/interpreter/state/frame.h"

namespace korvelin::vba {

struct NamedValue {
  const NamedArg* written;
  Variant value;
};

struct CallArguments {
  std::vector<Variant> values{};
  // How each value was written, for ByRef. Shorter than `values` when the last ones have nowhere to go back to.
  std::vector<IrArgument> sources{};
  std::vector<NamedValue> named{};

  std::size_t count() const { return values.size() + named.size(); }
  const IrArgument* source(std::size_t position) const {
    const bool has_target = position < sources.size() && sources[position].target != IrArgument::Target::none;
    return has_target ? &sources[position] : nullptr;
  }
  // Puts the value at the position; any gap before it is filled with Missing.
  void put(std::size_t position, Variant value, const IrArgument& source);
};

Fallible<CallArguments> evaluate_arguments(Frame& frame, std::span<const IrArgument> positional,
                                           std::span<const NamedArg> named = {});

// The place that a ByRef argument goes back to; none for a constant, a function or an expression.
std::optional<Place> argument_place(Frame& caller, const CallArguments& arguments, std::size_t position);
// Writes there, when there is one.
Fallible<void> write_back(Frame& caller, const CallArguments& arguments, std::size_t position, const Variant& value);

enum class Repeated : bool { refused, replaces };

struct UnboundArgument {
  std::string_view name;
  bool is_repeated = false;  // Otherwise no parameter has that name.
};

// Moves the named arguments to the positions of their parameters, whose names are given in lower case. After a
// failure the arguments are as they were.
std::optional<UnboundArgument> bind_named_arguments(CallArguments& arguments,
                                                    std::span<const std::string_view> parameters, Repeated repeated);

// The same for a procedure of the program. `callee` is how messages name it.
Fallible<void> bind_named_arguments(CallArguments& arguments, const LinkedProcedure& procedure, Repeated repeated,
                                    std::string_view callee);

}  // namespace korvelin::vba
