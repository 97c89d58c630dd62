// Paths that begin at a RegExp or at one of the objects that its searches return.
#include <utility>

#include "vba/interpreter/paths/containers.h"
#include "vba/runtime/regexp/regexp.h"

namespace korvelin::vba {

// Serves the whole path in one call, keeping the value reached in a local. `re.Execute(s)(0)`
// takes two steps as Execute with s, then one as a bare list, which is passed on with an empty
// member name.
Advance walk_regexp(Path& path) {
  const auto steps = path.steps();
  auto value = *path.root();
  for (std::size_t taken = 0; taken < steps.size();) {
    const auto& step = steps[taken];
    if (!value.is(VariantKind::regexp)) return fail(path.pending("regexp-path-past-a-value: "));
    if (!step.is_member() && !step.is_index()) return fail(path.pending("regexp-path: "));
    const auto member = step.is_member() ? std::string_view(step.word->text) : std::string_view();
    const auto arguments = path.values_at(step.is_member() ? taken + 1 : taken);
    taken += step.is_member() ? path.call_length(taken) : 1;
    // Only the round that uses up the last step gets the assigned value.
    const auto* assigned = path.assigned && taken == steps.size() ? &*path.assigned : nullptr;
    value = TRY(value.as_regexp().member(member, arguments, assigned, path.frame.locale()));
  }
  return path.finish(std::move(value));
}

}  // namespace korvelin::vba
