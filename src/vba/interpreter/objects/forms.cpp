#include "vba/interpreter/objects/forms.h"

#include <fmt/format.h>

#include <utility>

#include "support/ascii.h"
#include "support/names.h"
#include "support/text.h"
#include "vba/interpreter/calls/named_call.h"
#include "vba/interpreter/calls/procedure_call.h"
#include "vba/interpreter/execution/operands.h"
#include "vba/interpreter/execution/variables.h"
#include "vba/interpreter/objects/controls.h"
#include "vba/interpreter/state/initial_values.h"

namespace korvelin::vba {
namespace {

constexpr std::string_view form_members[] = {"top",   "tag",    "show",    "left",    "name",           "hide",
                                             "width", "height", "caption", "visible", "startupposition"};
constexpr std::string_view ticked_answers[] = {"true", "1", "-1"};
constexpr std::string_view unticked_answers[] = {"false", "0", ""};

const LinkedModule& module_of(const Interpreter& interpreter, FormKey form) {
  return interpreter.program.modules()[form.module];
}

Fallible<void> run_handler(Frame& frame, FormKey form, const LinkedProcedure* handler) {
  if (handler) TRY(call_procedure(frame, {*handler, form.instance}, {}));
  return {};
}

Fallible<void> run_event(Frame& frame, FormKey form, const std::string& key) {
  return run_handler(frame, form, module_of(frame.interpreter, form).find_procedures(key).without_parameters());
}

Fallible<void> unload_form(Frame& frame, FormKey form) {
  auto& interpreter = frame.interpreter;
  auto& state = interpreter.forms[form];
  if (!std::exchange(state.loaded, false)) return {};
  TRY(run_event(frame, form, "userform_terminate"));
  state = {};
  return reset_module_storage(interpreter, module_of(interpreter, form),
                              interpreter.storage_of(form.module, form.instance));
}

Fallible<Variant> check_box_answer(Interpreter& interpreter, FormKey form, const NamedArgument& answer) {
  const auto given = TRY(answer.value.to_text(interpreter.locale())).utf8();
  const auto text = ascii_lowercase(trim(given));
  if (contains(ticked_answers, text) || contains(unticked_answers, text))
    return Variant::boolean(contains(ticked_answers, text));
  return fail(feature_pending(
      fmt::format("form-control-checkbox-answer: {}.{}={}", module_of(interpreter, form).name(), answer.name, given)));
}

Fallible<void> apply_answer(Interpreter& interpreter, FormKey form, const NamedArgument& answer) {
  const auto kind = control_kind(interpreter, form, answer.name);
  if (kind == ControlKind::text_box || kind == ControlKind::list || kind == ControlKind::check_box) {
    const auto value = kind == ControlKind::check_box ? TRY(check_box_answer(interpreter, form, answer)) : answer.value;
    const auto control = make_control_reference(interpreter, form, answer.name);
    return control ? write_control(interpreter, control->as_control(), "value", value) : Fallible<void>{};
  }
  const auto key = ascii_lowercase(answer.name);
  if (const auto* variable = module_of(interpreter, form).find_variable(key)) {
    interpreter.storage_of(form.module, form.instance)[variable->slot].assign(answer.value);
  } else {
    interpreter.forms[form].answers[key] = answer.value;
  }
  return {};
}

// The host answers for the person who would fill the form in and press a button.
Fallible<void> show_form(Frame& frame, FormKey form) {
  auto& interpreter = frame.interpreter;
  const auto& module = module_of(interpreter, form);
  std::optional<FormAnswers> answers;
  if (interpreter.host) answers = TRY(trappable(interpreter.host->form_controls(module.name())));
  if (!answers) return fail(interaction_failure(module.name() + ".Show", ""));
  for (const auto& answer : answers->controls) TRY(apply_answer(interpreter, form, answer));
  if (!answers->handler) return {};
  const auto* handler = module.find_procedures(ascii_lowercase(*answers->handler)).any();
  if (!handler)
    return fail(feature_pending(fmt::format("form-handler-not-found: {}.{}", module.name(), *answers->handler)));
  return run_handler(frame, form, handler);
}

std::optional<Variant> layout_property(const FormLayout& layout, std::string_view key) {
  if (key == "visible") return Variant::boolean(false);
  if (key == "tag") return Variant::string(layout.tag);
  if (key == "font.name") return Variant::string(layout.font_name);
  if (key == "font.size") return Variant::double_precision(layout.font_size);
  if (key == "caption") return Variant::string(TRY_OPTIONAL(layout.caption));
  if (key == "width") return Variant::double_precision(TRY_OPTIONAL(layout.width));
  if (key == "height") return Variant::double_precision(TRY_OPTIONAL(layout.height));
  const auto position = TRY_OPTIONAL(layout.start_up_position);
  if (key == "startupposition") return Variant::long_integer(position);
  // Only a form that is placed by hand has a position of its own, and layouts do not give it.
  if ((key == "left" || key == "top") && position != 0) return Variant::long_integer(0);
  return std::nullopt;
}

Fallible<std::optional<FormKey>> form_named(Frame& frame, NameSlot name) {
  const auto& program = frame.interpreter.program;
  if (const auto variable = TRY(read_variable(frame, name))) {
    if (const auto form = form_of(program, variable.slot->value)) return form;
  }
  const auto& symbol = frame.symbol(name);
  if (symbol.library.special == Special::me) return form_of(program, me_value(frame).value_or(Variant()));
  if (symbol.module && symbol.module->kind() == ModuleKind::form) return FormKey{symbol.module->index};
  return std::nullopt;
}

Fallible<void> call_namesake(Frame& frame, const ir::FormLoad& statement) {
  auto value = TRY(resolve_name(frame, statement.form.slot, statement.form.text));
  CallArguments arguments;
  arguments.put(0, std::move(value), {{}, IrArgument::Target::variable, statement.form.slot});
  TRY(call_by_name(frame, statement.callee, arguments, Wanted::value));
  return {};
}

}  // namespace

std::optional<FormKey> form_of(const Program& program, const Variant& value) {
  if (value.is(VariantKind::user_form)) return value.as_form();
  if (!value.is(VariantKind::class_instance)) return std::nullopt;
  const auto instance = value.as_instance();
  if (instance.interface_module || program.modules()[instance.class_module].kind() != ModuleKind::form)
    return std::nullopt;
  return FormKey{instance.class_module, instance.id};
}

const FormDesign& form_design(const Interpreter& interpreter, std::uint32_t module) {
  static const FormDesign unknown;
  for (const auto& design : interpreter.settings.forms) {
    if (equal_ignoring_ascii_case(design.module, interpreter.program.modules()[module].name())) return design;
  }
  return unknown;
}

Fallible<void> load_form(Frame& frame, FormKey form) {
  if (std::exchange(frame.interpreter.forms[form].loaded, true)) return {};
  return run_event(frame, form, "userform_initialize");
}

Fallible<void> execute(Frame& frame, const ir::FormLoad& statement) {
  const auto form = TRY(form_named(frame, statement.form.slot));
  if (!form) return call_namesake(frame, statement);
  return statement.unload ? unload_form(frame, *form) : load_form(frame, *form);
}

bool is_form_member_name(const LinkedModule& module, const std::string& key) {
  return (contains(form_members, key) || key.starts_with("font.")) && !module.find_variable(key) &&
         module.find_procedures(key).empty();
}

Fallible<Variant> form_member(Frame& frame, FormKey form, const Word& name, const Variant* assigned) {
  auto& interpreter = frame.interpreter;
  TRY(load_form(frame, form));
  auto& properties = interpreter.forms[form].properties;
  if (name.key == "hide") {
    if (assigned)
      return fail(feature_pending(fmt::format("form-property-write: {}.Hide", module_of(interpreter, form).name())));
    properties["visible"] = Variant::boolean(false);
  } else if (assigned) {
    properties[name.key] = *assigned;
  } else if (name.key == "show") {
    TRY(show_form(frame, form));
  } else {
    return form_property(interpreter, form, name);
  }
  return Variant();
}

Fallible<Variant> form_property(Interpreter& interpreter, FormKey form, const Word& name) {
  const auto& properties = interpreter.forms[form].properties;
  if (const auto set = properties.find(name.key); set != properties.end()) return set->second;
  const auto& form_name = module_of(interpreter, form).name();
  if (name.key == "name") return Variant::string(form_name);
  const auto& layout = form_design(interpreter, form.module).layout;
  if (auto value = layout ? layout_property(*layout, name.key) : layout_property({}, name.key))
    return std::move(*value);
  return fail(feature_pending(fmt::format("form-property-from-layout-not-read: {}.{}", form_name, name.text)));
}

}  // namespace korvelin::vba
