/*
 * Turns a macro body into a complete program, runs it and folds all that it showed into one text.
 * `Project::run` compiles the sources, hands the run a `LoggingHost`, then takes the lines the
 * host collected and adds the error or failure, if there is one. The host answers reads from a
 * prepared map and records what it was asked.
 */
#include "project.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/text.h"

namespace korvelin::vba {

HostAnswer<Variant> LoggingHost::answer(std::string_view operation, PathView path) {
  const auto text = render_object_path(path);
  // Logged before the lookup, so that requests which fail are in the log too.
  log.push_back(concat({operation, text}));
  if (const auto found = answers.find(text); found != answers.end()) return found->second;
  return fail(VbaError{438, "unknown " + text});
}

HostAnswer<void> LoggingHost::let_property(PathView path, const Variant& value, bool is_set) {
  // The write is accepted but not kept: a later read of the same path still gives what `answers`
  // holds.
  log.push_back(fmt::format("{} {} = {}", is_set ? "set" : "let", render_object_path(path), value.describe()));
  return {};
}

HostAnswer<std::optional<Variant>> LoggingHost::msgbox(const MsgBoxRequest& request) {
  // Goes into the same list as `Debug.Print`, which keeps the two in the order they happened.
  printed.push_back(fmt::format("{}/{}/{}", request.prompt, request.buttons, request.title.value_or("")));
  return Variant::integer(1);
}

std::string Project::run(std::string_view body) {
  const auto main = fmt::format("Sub Main()\n{}\nEnd Sub\n{}", body, declarations);
  // A copy, so that running the project again does not add a second Module1.
  auto sources = modules;
  sources.insert(sources.begin(), {"Module1", main});
  const Program program(compile_project(sources), load_library_types("PowerPoint", {}));
  LoggingHost fresh;
  auto& used = host ? *host : fresh;
  const auto outcome = run_macro(program, {"Module1", "Main"}, settings, &used).outcome;
  // Emptied as it is read, so a host shared between runs gives each run just its own lines.
  auto lines = std::exchange(used.printed, {});
  if (const auto* error = std::get_if<VbaError>(&outcome)) {
    lines.push_back(fmt::format("error {}: {}", error->number, error->description));
  }
  if (const auto* failure = std::get_if<RunFailure>(&outcome)) lines.push_back(describe_run_failure(*failure));
  return replace_all(join(lines, "|"), "language-feature-pending: ", "pending ");
}

void Project::expect(std::initializer_list<Example> examples) {
  // A mismatch is noted and the remaining rows still run.
  for (const auto& [body, outcome] : examples) EXPECT_EQ(run(body), outcome) << body;
}

}  // namespace korvelin::vba
