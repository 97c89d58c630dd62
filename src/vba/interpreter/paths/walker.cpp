/*
 * Carries a path from its root to its result. execute builds a Path from a statement, while
 * call_default_member and run_callbyname put one together by hand; all three then pass through
 * run_path. There walk offers the path to one handler after another, chosen by the kind of the
 * current root, until one finishes or declines, and a declined path goes to the host.
 */
#include "vba/interpreter/paths/walker.h"

#include <utility>

#include "support/ascii.h"
#include "vba/interpreter/execution/operands.h"
#include "vba/interpreter/paths/aggregates.h"
#include "vba/interpreter/paths/containers.h"
#include "vba/interpreter/paths/form_paths.h"
#include "vba/interpreter/paths/host_paths.h"
#include "vba/interpreter/paths/members.h"
#include "vba/interpreter/paths/named_roots.h"

namespace korvelin::vba {
namespace {

// VbCallType
enum class CallType : std::int32_t { method = 1, get = 2, let = 4, set = 8 };

constexpr std::size_t call_by_name_parameters = 3;

Advance finish_at_root(Path& path) {
  if (path.assigned) {
    TRY(write_place(path.frame.interpreter, path.root_place(), std::move(*path.assigned)));
    return path.finish();
  }
  // execute stores this source with the temporary, and find_root uses it later to work on the
  // variable instead of the copy.
  if (path.root_is_variable()) path.result_source = path.root_place();
  return path.finish(*path.root());
}

Advance advance(Path& path) {
  if (!path.root()) return walk_named_root(path);
  // Tested before the kinds, so the handlers below have at least one step left, and a Nothing that
  // is merely read is no error.
  if (path.steps().empty()) return finish_at_root(path);
  switch (path.root()->kind()) {
    case VariantKind::array:
    case VariantKind::record:
      return walk_aggregate(path);
    case VariantKind::collection:
      return walk_collection(path);
    case VariantKind::dictionary:
      return walk_dictionary(path);
    case VariantKind::regexp:
      return walk_regexp(path);
    case VariantKind::class_instance:
      return walk_instance(path);
    case VariantKind::user_form:
      return walk_form(path, path.root()->as_form());
    case VariantKind::form_controls:
      return walk_controls(path);
    case VariantKind::form_control:
      return walk_control(path);
    case VariantKind::nothing:
      return fail(ErrorNumber::object_not_set);
    default:
      return Progress::declined;
  }
}

Fallible<void> run_path(Path& path) {
  if (!TRY(walk(path))) path.result = TRY(send_to_host(path));
  return {};
}

Fallible<void> evaluate_statement(Path& path, const ir::PathAccess& statement) {
  auto& frame = path.frame;
  TRY(path.evaluate(statement.path));
  path.append_final_call(TRY(evaluate_arguments(frame, statement.arguments.positional, statement.arguments.named)));
  if (statement.mode != AccessMode::get) path.assigned = TRY(evaluate_operand(frame, statement.value));
  path.is_set = statement.mode == AccessMode::set;
  path.is_statement = !statement.dest;
  path.empty_final_call = statement.empty_call;
  path.wanted = Wanted{statement.object_result};
  return {};
}

Fallible<void> apply_call_type(Path& path, CallType type, std::vector<Variant>& arguments) {
  if (type == CallType::method || type == CallType::get) return {};
  // The number comes from the program, so a value outside the four, such as 3, can arrive here and
  // fails.
  if (type != CallType::let && type != CallType::set) return fail(ErrorNumber::unsupported_member);
  if (arguments.empty()) return fail(ErrorNumber::wrong_arguments);
  // For let and set the last argument is the value: type 4 with the arguments 1 and "x" assigns
  // "x" and leaves 1 as the index.
  path.assigned = std::move(arguments.back());
  path.is_set = type == CallType::set;
  arguments.pop_back();
  return {};
}

}  // namespace

// A loop, not a recursion: the native stack grows only with the calls that the depth limit counts.
Fallible<bool> walk(Path& path) {
  // A handler that answers advanced must have changed the root or taken a step, or this loop would
  // not end.
  auto progress = Progress::advanced;
  while (progress == Progress::advanced) progress = TRY(advance(path));
  return progress == Progress::finished;
}

Fallible<void> execute(Frame& frame, const ir::PathAccess& statement) {
  Path path(frame);
  TRY(evaluate_statement(path, statement));
  TRY(run_path(path));
  if (!statement.dest) return {};
  frame.set_temp(*statement.dest, std::move(path.result));
  if (path.result_source) frame.set_source(*statement.dest, std::move(*path.result_source));
  return {};
}

Fallible<Variant> call_default_member(Frame& frame, std::string_view name, Variant instance, CallArguments arguments) {
  Path path(frame);
  path.continue_from(std::move(instance), name, 0);
  // Appended even when empty, which append_final_call would not do; without the list the path
  // would end at the instance itself.
  path.append({PathSegment::Kind::index, nullptr, std::move(arguments)});
  TRY(run_path(path));
  return std::move(path.result);
}

Fallible<Variant> run_callbyname(Frame& frame, std::vector<Variant> values, Wanted wanted) {
  if (values.size() < call_by_name_parameters) return fail(ErrorNumber::wrong_arguments);
  if (values[0].is(VariantKind::nothing)) return fail(ErrorNumber::invalid_call);
  const auto name = TRY(values[1].to_text(frame.locale())).utf8();
  // The step keeps a pointer to this word, so the word must outlive the path. The lowercase key is
  // what is_member compares.
  const Word member{name, ascii_lowercase(name)};
  const CallType type{TRY(values[2].to_long(frame.locale()))};

  Path path(frame);
  path.continue_from(std::move(values[0]), root_label::call_by_name_object, 0);
  values.erase(values.begin(), values.begin() + call_by_name_parameters);
  // Comes before the arguments are appended, since it may take the assigned value out of them. Of
  // the values object, "Add", 1 and x, just x is left by now.
  TRY(apply_call_type(path, type, values));
  path.wanted = wanted;
  path.append({PathSegment::Kind::member, &member});
  path.append_final_call({.values = std::move(values)});
  TRY(run_path(path));
  return std::move(path.result);
}

}  // namespace korvelin::vba
