#include "vba/interpreter/calls/parameters.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "vba/interpreter/state/conversions.h"
#include "vba/interpreter/state/initial_values.h"

namespace korvelin::vba {
namespace {

using Kind = IrParameter::Kind;
using Bound = Fallible<std::optional<Variant>>;

bool is_modelled(const VariableType& type) { return type.kind != VariableType::Kind::unmodelled; }

// A type that the run knows nothing of may well be one of the host's, or of a form.
bool is_foreign_object(const Variant& value) {
  return value.is(VariantKind::host_object) || value.is(VariantKind::user_form) || value.is(VariantKind::form_control);
}

Bound given_value(Frame& frame, const IrParameter& parameter, const VariableType& type, Variant value) {
  if (type.kind == VariableType::Kind::variant) return value;
  if (is_modelled(type)) return TRY(convert_for_variable(value, type, frame.interpreter.program, frame.locale()));
  if (is_foreign_object(value)) return value;
  if (parameter.type) TRY(convert_to_declared(value, type, frame.locale()));
  return std::nullopt;
}

Fallible<Variant> optional_default(Frame& frame, const IrParameter& parameter, const VariableType& type) {
  const auto& expression = parameter.default_value;
  std::optional<Variant> value;
  if (is_literal(expression)) {
    value = TRY(literal_value(std::get<Literal>(expression.front())));
  } else if (!expression.empty()) {
    value = frame.interpreter.constants.evaluate(expression, frame.module.index);
  } else if (parameter.kind == Kind::optional) {
    if (type.kind == VariableType::Kind::variant || type.is_named()) return Variant::missing();
    return default_value(frame.interpreter, type);
  }
  if (!value) return fail(feature_pending("optional-default-is-not-a-literal"));
  return value->convert_to_kind(type.element_kind(), frame.locale());
}

Bound omitted_value(Frame& frame, const IrParameter& parameter, const VariableType& type) {
  if (!is_modelled(type) || parameter.kind == Kind::array) return std::nullopt;
  if (parameter.kind == Kind::required) return TRY(default_value(frame.interpreter, type));
  return TRY(optional_default(frame, parameter, type));
}

Bound parameter_value(Frame& frame, std::size_t position, std::span<Variant> values) {
  const auto& parameter = frame.procedure.ir->parameters[position];
  const auto& type = frame.procedure.parameter_types[position];
  const auto rest = values.subspan(std::min(position, values.size()));
  if (parameter.kind == Kind::param_array) return TRY(array_from_list({rest.begin(), rest.end()}));
  if (rest.empty() || rest.front().is_missing()) return omitted_value(frame, parameter, type);
  return given_value(frame, parameter, type, std::move(rest.front()));
}

}  // namespace

Fallible<void> bind_parameters(Frame& frame, std::span<Variant> values) {
  TRY(frame.allocate());
  const auto& parameters = frame.procedure.ir->parameters;
  for (std::size_t position = 0; position < parameters.size(); ++position) {
    auto value = TRY(parameter_value(frame, position, values));
    if (value) frame.local(parameters[position].slot).bind(std::move(*value));
  }
  for (const auto name : frame.procedure.initialised_locals) {
    const auto& type = frame.binding(name).type;
    if (auto& slot = frame.local(name); !slot.bound && is_modelled(type)) {
      slot.bind(TRY(default_value(frame.interpreter, type)));
    }
  }
  return {};
}

}  // namespace korvelin::vba
