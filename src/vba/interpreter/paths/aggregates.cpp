/*
 * Follows index and field steps down from an array or record and records each one in a Place, so
 * that an assignment reaches the storage under the root instead of a copy. A read moves a pointer
 * from value to value; a write happens at the last step. An object met on the way ends this walk,
 * and the path continues from that object.
 */
#include "vba/interpreter/paths/aggregates.h"

#include <utility>

#include "vba/interpreter/execution/operands.h"

namespace korvelin::vba {
namespace {

Fallible<AccessStep> access_step(Path& path, const Step& step) {
  if (step.is_member()) return AccessStep{step.word};
  if (!step.is_index()) return fail(path.pending("a record field reached as "));
  auto indices = TRY(index_list(step.arguments.values, path.frame.locale()));
  return AccessStep{.indices = std::move(indices)};
}

Advance write_part(Path& path, const Place& place, bool is_element) {
  auto value = std::move(*path.assigned);
  // `a(1) = x` goes through assigned_value here; `a(1).f = x` does not.
  if (is_element) value = TRY(assigned_value(path.frame, std::move(value), path.is_set));
  TRY(write_place(path.frame.interpreter, place, std::move(value)));
  return path.finish();
}

}  // namespace

Advance walk_aggregate(Path& path) {
  const auto steps = path.steps();
  const auto* value = path.root();
  const bool starts_at_array = value->is_array();
  if (starts_at_array && !steps.front().is_index()) return Progress::declined;
  auto place = path.root_place();
  for (std::size_t taken = 0; taken < steps.size(); ++taken) {
    const auto& step = steps[taken];
    if (value->is_object()) {
      // The root must be an array or record: with an object as root, `taken` would be 0 and there
      // would be no previous step.
      return path.continue_from(*value, steps[taken - 1].is_index() ? root_label::array_element : root_label::value,
                                taken);
    }
    if (starts_at_array && taken == 1 && step.is_final_call && !value->is_array()) {
      return fail(path.pending("index on a non-array element: "));
    }
    place.steps.push_back(TRY(access_step(path, step)));
    // This comes before the read, so the old value of the target is not fetched.
    if (path.assigned && &step == &steps.back()) return write_part(path, place, starts_at_array && taken == 0);
    value = TRY(read_step(*value, place.steps.back()));
  }
  if (path.root_is_variable()) path.result_source = std::move(place);
  return path.finish(*value);
}

}  // namespace korvelin::vba
