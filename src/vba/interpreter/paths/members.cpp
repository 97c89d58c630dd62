/*
 * Resolves the first member of a path on a class instance or in a module, either by calling a
 * procedure or by going on from a variable. The overload depends on the number of arguments and on
 * whether the member is assigned to. An assignment goes into the call only if this member ends the
 * path; otherwise it waits for a later step. The walk over an instance fails when it finds no way
 * on, while the walk over a module declines, so that its caller can try something else.
 */
#include "vba/interpreter/paths/members.h"

#include <fmt/format.h>

#include <utility>

#include "support/ascii.h"
#include "vba/interpreter/calls/procedure_call.h"
#include "vba/interpreter/execution/operands.h"
#include "vba/interpreter/objects/forms.h"
#include "vba/interpreter/paths/form_paths.h"

namespace korvelin::vba {
namespace {

const LinkedModule& module_at(const Path& path, std::uint32_t index) {
  return path.frame.interpreter.program.modules()[index];
}

// The assigned value counts as one more argument: `obj.P(1) = x` looks for a procedure that takes
// two. The result is null if none fits.
const LinkedProcedure* choose(const Path& path, const Overloads& overloads, std::size_t argument_count, bool assigns) {
  return assigns ? overloads.for_assigning(argument_count + 1, path.is_set) : overloads.for_reading(argument_count);
}

Fallible<Variant> call_member(Path& path, const Callee& callee, CallArguments arguments, bool assigns) {
  // Names are bound before the assigned value is appended, so that this value stays last, behind
  // the arguments of the property.
  if (!arguments.named.empty()) TRY(bind_named_arguments(arguments, callee.procedure, Repeated::replaces, path.text()));
  // The value is moved out, although path.assigned still counts as set afterwards; nothing may
  // read it after this point.
  if (assigns) arguments.values.push_back(std::move(*path.assigned));
  return call_procedure(path.frame, callee, std::move(arguments));
}

std::string missing_member_text(const Path& path, const InstanceRef& instance, std::string_view member) {
  const auto& module = module_at(path, instance.class_module);
  // The interface is tested first, because a call through one looks for a procedure named after
  // both, such as IShape_Area, and the message has to name that procedure.
  if (instance.interface_module) {
    return fmt::format("{0} реализует {1}, но члена {1}_{2} в нём нет: {3}", module.name(),
                       module_at(path, *instance.interface_module).name(), member, path.text());
  }
  if (module.kind() == ModuleKind::form) {
    return fmt::format(
        "свойства САМОЙ формы этот редактор не моделирует (их набор не сверен ни с одной живой библиотекой): {} у {}",
        member, path.text());
  }
  return fmt::format("the class has no member named {}: {}", member, path.text());
}

// Procedures win over fields, and an interface shows no fields.
const ModuleVariable* public_field(const LinkedModule& module, const InstanceRef& instance, const std::string& key) {
  // Null sends the caller on to the procedures; a private field gives null as well.
  if (instance.interface_module || !module.find_procedures(key).empty()) return nullptr;
  const auto* field = module.find_variable(key);
  return field && field->declaration && field->declaration->is_public ? field : nullptr;
}

Advance walk_field(Path& path, const InstanceRef& instance, const ModuleVariable& field) {
  // A field whose type is not modelled fails before its storage is touched.
  if (field.type.kind == VariableType::Kind::unmodelled) {
    return fail(unmodelled_type_failure(path.steps().front().word->text, field.type.declared->name));
  }
  const auto variable = module_variable(path.frame.interpreter.instances[instance.id], field);
  // From here on the path stands at the field: its root is the field, and no steps left means that
  // the field was the last one.
  TRY(path.continue_from(variable, 1));
  // From outside a field is a property, which a ByRef argument does not write back to.
  const bool is_plain_read = path.steps().empty() && !path.assigned && !path.root()->is(VariantKind::record);
  // A plain read hands over the value and not the variable. Records, assignments and longer paths
  // go on from the variable itself.
  return is_plain_read ? path.finish(*path.root()) : Progress::advanced;
}

Advance walk_module_variable(Path& path, const ModuleVariable& declared, InstanceId instance, Visibility visibility) {
  // A constant carries its own visibility, so it is asked instead of the variable.
  const bool is_public = declared.constant ? declared.constant->is_public : declared.is_public();
  if (!is_public && visibility == Visibility::public_only) return Progress::declined;
  const auto variable = module_variable(path.frame.interpreter.storage_of(declared.module, instance), declared);
  const bool is_whole = path.steps().size() == 1;
  if (is_whole && path.assigned && !variable.is_constant) {
    // The value is only converted here; storing it is left to whatever continues from the
    // variable.
    path.assigned = TRY(assigned_value(path.frame, std::move(*path.assigned), path.is_set));
  } else if (!variable.slot->bound || (variable.is_constant && (path.assigned || !is_whole))) {
    // Declined are an unbound slot, unless the whole variable is being assigned, and a constant
    // that is assigned to or followed by more steps.
    return Progress::declined;
  }
  if (variable.is_constant) return path.finish(variable.slot->value);
  return path.continue_from(variable, 1);
}

}  // namespace

Fallible<Variant> call_instance_member(Path& path, const InstanceRef& instance, const Word& member,
                                       CallArguments arguments, bool assigns) {
  const auto& module = module_at(path, instance.class_module);
  const auto view = instance.interface_module;
  // Seen through an interface, only the implementing procedures count: Area on IShape is looked up
  // as "ishape_area". Without an interface the member's own key is used.
  const auto overloads = view
                             ? module.find_procedures(ascii_lowercase(module_at(path, *view).name()) + '_' + member.key)
                             : module.find_procedures(member.key);
  const auto* procedure = choose(path, overloads, arguments.count(), assigns);
  if (!procedure)
    return fail(vba_error(ErrorNumber::unsupported_member, missing_member_text(path, instance, member.text)));
  return call_member(path, {*procedure, instance.id}, std::move(arguments), assigns);
}

Advance walk_instance(Path& path) {
  const auto instance = path.root()->as_instance();
  const auto& module = module_at(path, instance.class_module);
  const auto steps = path.steps();
  const bool names_member = steps.front().is_member();
  if (names_member) {
    // A public field is tried before the controls, so it hides a control of the same name.
    if (const auto* field = public_field(module, instance, steps.front().word->key))
      return walk_field(path, instance, *field);
    const auto form = form_of(path.frame.interpreter.program, *path.root());
    if (form && walk_to_control(path, *form) == Progress::advanced) return Progress::advanced;
  }
  const auto length = names_member ? path.call_length() : 1;
  // `obj.Child.Name` can go on from the result of Child. An index on a result, or a longer path on
  // a module that is not a class, is a pending feature.
  const bool goes_on = names_member && path.is_member_at(length) && module.kind() == ModuleKind::class_module;
  const bool is_last =
      length == steps.size() && (names_member || (steps.front().is_index() && module.ir().default_member));
  if (!goes_on && !is_last) return fail(path.pending("class-instance-path:"));
  // The default member can be read without a further test: a path that starts with an index passes
  // the check above only if the module has one.
  const auto& member = names_member ? *steps.front().word : *module.ir().default_member;
  // The arguments follow the name in `obj.P(2)`, but are the first step itself in `obj(2)`.
  auto arguments = path.take_arguments(names_member ? 1 : 0);
  // In `obj.Child.Name = 1` Child is not last, so it is read, and the assignment stays in the path
  // for Name.
  auto result = TRY(call_instance_member(path, instance, member, std::move(arguments), is_last && path.assigned));
  return path.continue_or_finish(std::move(result), root_label::value, length);
}

Advance walk_module_member(Path& path, const LinkedModule& module, InstanceId instance, Visibility visibility) {
  if (!path.is_member_at(0)) return Progress::declined;
  const auto& key = path.steps().front().word->key;
  const auto length = path.call_length();
  // An assignment belongs to this member only if its name and argument list make up the whole
  // path.
  const bool assigns = path.assigned && length == path.steps().size();
  const auto* list = path.index_at(1);
  // Without an argument list the count is 0. Visibility plays no part in this choice; it is
  // applied to variables only.
  if (const auto* procedure = choose(path, module.find_procedures(key), list ? list->arguments.count() : 0, assigns)) {
    auto result = TRY(call_member(path, {*procedure, instance}, path.take_arguments(1), assigns));
    return path.continue_or_finish(std::move(result), root_label::call_result, length);
  }
  const auto* variable = module.find_variable(key);
  // Variables are looked up only after no procedure has matched.
  return variable ? walk_module_variable(path, *variable, instance, visibility) : Progress::declined;
}

}  // namespace korvelin::vba
