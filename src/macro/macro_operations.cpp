/*
 * Lists a project's macros and runs one of them on request. A run must pass authorize() and then
 * plays out on a WorkingDeck, which collects the edits as steps; the document itself changes when
 * those steps are replayed on it as one history_batch. A preview skips that replay but still
 * answers the steps, the messages and the outcome. A run that does not complete is refused, except
 * in a preview, which reports the failure as its outcome.
 */
#include "macro/macro_operations.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "json/writer.h"
#include "macro/slide_host.h"
#include "operations/call.h"
#include "support/ascii.h"
#include "support/overloaded.h"
#include "support/text.h"
#include "vba/interpreter/run.h"

namespace korvelin::macro {
namespace {

constexpr auto module_roles = names_in_order([] {
  using enum vba::ModuleKind;
  return name_rows<vba::ModuleKind>(
      {{standard, "standard"}, {document, "document"}, {class_module, "class"}, {form, "form"}});
}());

struct MacroRun {
  vba::RunOutcome outcome;
  json::Array steps;
  std::vector<std::string> messages;
};

json::Value describe_project(MacroProject& project) {
  json::Array modules;
  for (const vba::VbaModule& module : project.modules()) {
    modules.emplace_back(json::Object{{"name", module.name}, {"role", module_roles[std::to_underlying(module.kind)]}});
  }
  // Calling macros() compiles the project if nothing has done so yet, so the first listing bears
  // that cost.
  return json::Object{{"sha256", project.sha256()}, {"modules", modules}, {"macros", json::to_array(project.macros())}};
}

json::Object describe_outcome(const vba::RunOutcome& outcome) {
  return match(
      outcome, [](const vba::Completed&) { return json::Object{{"kind", "completed"}}; },
      [](const vba::VbaError& error) {
        return json::Object{{"kind", "error"}, {"number", error.number}, {"description", error.description}};
      },
      [](const vba::RunFailure& failure) {
        return json::Object{{"kind", "stopped"},
                            {"tag", vba::failure_code(failure.kind)},
                            {"reason", vba::describe_run_failure(failure)}};
      });
}

// Answers the name of the macro that may run.
Result<std::string_view> authorize(MacroProject* project, const Params& params, MacroSwitch consent) {
  const auto name = params["macro"].string();
  const auto grant = params["grant"].string();
  if (!name || !grant) return refuse(Code::invalid_params, "macro and grant are required strings");
  // Tested before the project is looked at, so with the switch off the answer tells neither
  // whether there is a project nor what its digest is.
  if (consent == MacroSwitch::off) {
    return refuse(Code::macro_not_granted,
                  "macro execution is off in this core; a person enables it on the host with DRAVENHOL_MACROS=on");
  }
  if (!project) return refuse(Code::no_macros, "the open document carries no VBA project");
  // The digest covers the bytes of the project's part, so a grant stops matching once those bytes
  // differ. It is compared as text, letter case included.
  if (*grant != project->sha256()) {
    return refuse(Code::macro_not_granted, "the grant is for another project; this one is " + project->sha256());
  }
  const auto is_named = [&](std::string_view listed) { return equal_ignoring_ascii_case(listed, *name); };
  // A run in a project that refuses to compile reports why, whatever the macro.
  if (std::ranges::none_of(project->macros(), is_named) && !project->refuses_to_compile()) {
    return refuse(Code::macro_not_found, fmt::format("{}: the project has {}", *name, join(project->macros(), ", ")));
  }
  return *name;
}

// Leaves the document as it was, its ids included, so that replaying the steps makes the ids that the macro saw.
MacroRun execute_macro(Document& document, MacroProject& project, std::string_view name) {
  // "Module1.Main" splits into Module1 and Main. A name without a dot gets an empty module; since
  // listed names have a dot, such a name comes this far just when the project refuses to compile.
  const auto [module, procedure] = split_once(name, '.').value_or(std::pair(std::string_view(), name));
  WorkingDeck deck(document);
  SlideHost host(deck);
  vba::RunResult result =
      vba::run_macro(project.program(), {module, procedure}, {.project_name = project.name()}, &host);
  return {std::move(result.outcome), deck.take_steps(), host.take_messages()};
}

}  // namespace

Answer handle_macro_list(MacroProject* project, Revision rev) {
  Answer answer("project", project ? describe_project(*project) : json::Value());
  answer.rev = rev;
  return answer;
}

Result<Answer> handle_macro_run(Document& document, MacroProject* project, const Params& params, MacroSwitch consent) {
  const std::string_view name = TRY(authorize(project, params, consent));
  const bool preview = params["preview"].value() == true;
  MacroRun run = execute_macro(document, *project, name);
  const json::Value outcome = describe_outcome(run.outcome);
  if (!preview && !std::holds_alternative<vba::Completed>(run.outcome)) {
    return refuse(Code::macro_failed,
                  fmt::format("{} did not finish, the document is unchanged: {}", name, json::to_text(outcome)));
  }

  Answer answer = Answer("outcome", outcome).with("messages", json::to_array(run.messages)).with("preview", preview);
  if (!preview && !run.steps.empty()) {
    // The steps are copied here because the answer takes them by move below. If the replay is
    // refused, that refusal is returned in place of the answer.
    answer.changed = TRY(call(document, "history_batch", json::Value(json::Object{{"steps", run.steps}}))).changed;
    answer.set("history", document.history_state());
  }
  answer.set("steps", std::move(run.steps));
  // Read after the replay, so that the revision answered is the one the replay left.
  answer.rev = document.rev();
  return answer;
}

}  // namespace korvelin::macro
