/*
 * Passes a path to the host in one of three ways: as an assignment, as a call with variables by
 * reference, or as a plain read. The capability check comes before everything else, and a save of
 * the workbook can be cancelled before the host is even looked up.
 */
#include "vba/interpreter/paths/host_paths.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "support/ascii.h"
#include "vba/interpreter/calls/application.h"

namespace korvelin::vba {
namespace {

bool is_workbook_save(Path& path) {
  return !path.assigned && path.wanted == Wanted::value && path.root_symbol() &&
         equal_ignoring_ascii_case(path.root_text(), "ThisWorkbook") && path.call_length() == path.steps().size() &&
         path.steps().front().is_member("save");
}

// Looks only at the arguments of the last step, and only in a statement.
bool passes_variable(Path& path) {
  if (!path.is_statement || path.steps().empty() || !path.steps().back().is_final_call) return false;
  return std::ranges::count(path.steps().back().arguments.sources, IrArgument::Target::variable, &IrArgument::target) >
         0;
}

Fallible<Variant> call_by_reference(Frame& frame, PathView path, const CallArguments& arguments) {
  std::vector<bool> by_reference;
  // One flag per argument: for `x, 1` with x a variable, the flags are true and false.
  for (std::size_t i = 0; i < arguments.values.size(); ++i) by_reference.push_back(arguments.source(i) != nullptr);
  auto answer = TRY(trappable(frame.interpreter.host->get_property_byref(path, by_reference)));
  for (std::size_t i = 0; i < answer.arguments.size(); ++i) {
    // An empty slot in the answer means that there is nothing to write back for that argument.
    if (answer.arguments[i]) TRY(write_back(frame, arguments, i, *answer.arguments[i]));
  }
  return std::move(answer.value);
}

}  // namespace

Fallible<Variant> send_to_host(Path& path) {
  auto& frame = path.frame;
  const auto object_path = path.object_path();
  TRY(check_host_capability(frame.interpreter, object_path));
  // A cancelled save counts as done and gives Empty, even when no host is present.
  if (is_workbook_save(path) && TRY(workbook_save_is_cancelled(frame))) return Variant();
  auto* host = frame.interpreter.host;
  if (!host) return fail(host_missing(path.text()));
  if (path.assigned) {
    TRY(trappable(host->let_property(object_path, *path.assigned, path.is_set)));
    return Variant();
  }
  if (passes_variable(path)) return call_by_reference(frame, object_path, path.steps().back().arguments);
  return host_read(frame.interpreter, object_path, path.wanted);
}

}  // namespace korvelin::vba
