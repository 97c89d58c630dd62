#include "vba/interpreter/calls/arguments.h"

#include <fmt/format.h>

#include <utility>

#include "support/names.h"
#include "vba/interpreter/execution/operands.h"
#include "vba/interpreter/execution/variables.h"

namespace korvelin::vba {

void CallArguments::put(std::size_t position, Variant value, const IrArgument& source) {
  if (position >= values.size()) values.resize(position + 1, Variant::missing());
  values[position] = std::move(value);
  if (source.target != IrArgument::Target::none && position >= sources.size()) sources.resize(position + 1);
  if (position < sources.size()) sources[position] = source;
}

Fallible<CallArguments> evaluate_arguments(Frame& frame, std::span<const IrArgument> positional,
                                           std::span<const NamedArg> named) {
  CallArguments arguments;
  arguments.values.reserve(positional.size());
  for (const auto& argument : positional) {
    auto value = TRY(evaluate_operand(frame, argument.value));
    arguments.put(arguments.values.size(), std::move(value), argument);
  }
  for (const auto& argument : named) {
    auto value = TRY(evaluate_operand(frame, argument.argument.value));
    arguments.named.push_back({&argument, std::move(value)});
  }
  return arguments;
}

std::optional<Place> argument_place(Frame& caller, const CallArguments& arguments, std::size_t position) {
  const auto* source = arguments.source(position);
  if (!source) return std::nullopt;
  if (source->target == IrArgument::Target::origin) {
    const auto* origin = caller.source_of(source->value);
    return origin ? std::optional(*origin) : std::nullopt;
  }
  const auto variable = find_variable(caller, source->variable);
  return variable && !variable.is_constant ? std::optional(variable.place()) : std::nullopt;
}

Fallible<void> write_back(Frame& caller, const CallArguments& arguments, std::size_t position, const Variant& value) {
  const auto place = argument_place(caller, arguments, position);
  return place ? write_place(caller.interpreter, *place, value) : Fallible<void>{};
}

std::optional<UnboundArgument> bind_named_arguments(CallArguments& arguments,
                                                    std::span<const std::string_view> parameters, Repeated repeated) {
  std::vector<std::size_t> positions;
  for (const auto& argument : arguments.named) {
    const auto& name = argument.written->name;
    const auto position = index_of(parameters, name.key);
    if (!position) return UnboundArgument{name.text};
    const bool is_taken = *position < arguments.values.size() || contains(positions, *position);
    if (is_taken && repeated == Repeated::refused) return UnboundArgument{name.text, true};
    positions.push_back(*position);
  }
  auto position = positions.begin();
  for (auto& [written, value] : std::exchange(arguments.named, {})) {
    arguments.put(*position++, std::move(value), written->argument);
  }
  return std::nullopt;
}

Fallible<void> bind_named_arguments(CallArguments& arguments, const LinkedProcedure& procedure, Repeated repeated,
                                    std::string_view callee) {
  std::vector<std::string_view> parameters;
  for (const auto& parameter : procedure.ir->parameters) parameters.push_back(parameter.name.key);
  const auto unbound = bind_named_arguments(arguments, parameters, repeated);
  if (!unbound) return {};
  return fail(feature_pending(fmt::format(
      "named-argument-{}:{} in {}", unbound->is_repeated ? "already-specified" : "not-found", unbound->name, callee)));
}

}  // namespace korvelin::vba
