/*
 * Resolves paths that start at a form, a Controls collection or a control. A name on a form is
 * tried in turn as a control, as a property or method of the form, as an entry in its answers, and
 * as a member of its module. A step that leads to a control passes the remaining steps on from
 * there, and a declined path is left to the caller. Members of the form and of its controls are
 * served only after the form is loaded, which may run UserForm_Initialize.
 */
#include "vba/interpreter/paths/form_paths.h"

#include <optional>
#include <utility>

#include "vba/interpreter/objects/controls.h"
#include "vba/interpreter/objects/forms.h"
#include "vba/interpreter/paths/members.h"

namespace korvelin::vba {
namespace {

// The rest of the path as one member's name: `.Caption`, `.Move(…)` or `.Font.Size`.
std::optional<Word> final_member(Path& path) {
  const auto steps = path.steps();
  if (!path.is_member_at(0)) return std::nullopt;
  // Only the name is returned; its arguments stay in the path for the caller.
  if (path.call_length() == steps.size()) return *steps[0].word;
  if (steps.size() != 2 || !steps[0].is_member("font") || !steps[1].is_member()) return std::nullopt;
  // `.Font.Size` becomes the text "Font.Size" with the key "font.size", the form in which
  // is_form_member_name expects it.
  return Word{steps[0].word->text + '.' + steps[1].word->text, "font." + steps[1].word->key};
}

// Through its module's name a form offers only the procedures that have no parameters.
bool is_out_of_reach(Path& path, const LinkedModule& module) {
  const auto procedures = module.find_procedures(path.steps().front().word->key);
  return path.root_symbol() && !procedures.empty() && !procedures.without_parameters();
}

}  // namespace

// The first step must be a member, which both callers check beforehand, since its word is read at
// once.
Progress walk_to_control(Path& path, FormKey form) {
  const auto& member = *path.steps().front().word;
  auto reached = member.key == "controls" ? Variant::form_controls(form)
                                          : make_control_reference(path.frame.interpreter, form, member.text);
  // `.Box = x` is declined even if Box is a control, while `.Box.Text = x` goes on from the
  // control.
  if (!reached || (path.assigned && path.steps().size() == 1)) return Progress::declined;
  return path.continue_from(std::move(*reached), root_label::value, 1);
}

Advance walk_form(Path& path, FormKey form) {
  if (!path.is_member_at(0)) return Progress::declined;
  // Controls come first, so a control hides a form property or module member of the same name.
  if (walk_to_control(path, form) == Progress::advanced) return Progress::advanced;
  auto& interpreter = path.frame.interpreter;
  const auto& module = interpreter.program.modules()[form.module];
  if (const auto name = final_member(path); name && is_form_member_name(module, name->key)) {
    // A null pointer means a read. A pointer means a write, even if the value behind it is Empty.
    return path.finish(TRY(form_member(path.frame, form, *name, path.assigned ? &*path.assigned : nullptr)));
  }
  auto& answers = interpreter.forms[form].answers;
  if (const auto answer = answers.find(path.steps().front().word->key);
      answer != answers.end() && path.steps().size() == 1) {
    // Only a name that already has an entry gets here, so an assignment replaces an answer and
    // does not add one.
    if (path.assigned) answer->second = *path.assigned;
    return path.finish(answer->second);
  }
  return is_out_of_reach(path, module) ? Progress::declined
                                       : walk_module_member(path, module, form.instance, Visibility::all);
}

Advance walk_controls(Path& path) {
  const auto& interpreter = path.frame.interpreter;
  const auto& controls = path.root()->as_control();
  const auto steps = path.steps();
  if (steps.size() == 1 && steps.front().is_member("count") && !path.assigned) {
    const auto names = layout_control_names(interpreter, controls);
    // Without a list of names the count is unknown, and the path is declined instead of answering
    // 0.
    return names ? path.finish(Variant::long_integer(static_cast<std::int32_t>(names->size()))) : Progress::declined;
  }
  // The argument list stands at 0 in `.Controls("a")` and at 1 in `.Controls.Item("a")`, so one or
  // two steps are used up.
  const std::size_t at = steps.front().is_member("item") ? 1 : 0;
  if (path.values_at(at).size() != 1) return Progress::declined;
  auto control = TRY(select_control(interpreter, controls, path.values_at(at).front()));
  // An assignment may go to a member of the selected control but not to the control itself.
  if (!control || (path.assigned && at + 1 == steps.size())) return Progress::declined;
  return path.continue_from(std::move(*control), root_label::value, at + 1);
}

Advance walk_control(Path& path) {
  const auto control = path.root()->as_control();
  if (path.steps().front().is_member("controls")) {
    return path.continue_from(Variant::form_controls(control.form, control.name), root_label::value, 1);
  }
  const auto member = final_member(path);
  if (!member) return Progress::declined;
  // Loading comes before the access, so that a read sees what UserForm_Initialize has set and a
  // write is not overwritten by it later.
  TRY(load_form(path.frame, control.form));
  auto& interpreter = path.frame.interpreter;
  if (!path.assigned) return path.finish(TRY(read_control(interpreter, control, member->key, path.values_at(1))));
  TRY(write_control(interpreter, control, member->key, std::move(*path.assigned)));
  return path.finish();
}

}  // namespace korvelin::vba
