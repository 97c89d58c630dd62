// Paths that begin at a Collection. They pass through arrays and other Collections, and through nothing else.
#include <fmt/format.h>

#include <utility>

#include "vba/interpreter/paths/containers.h"
#include "vba/interpreter/paths/members.h"
#include "vba/runtime/values/array.h"

namespace korvelin::vba {
namespace {

// The order is that of the positions which add() reads as arguments[0] to arguments[3], and the
// length is also the upper limit on their number. Item comes first here, unlike in a Dictionary's
// Add.
constexpr std::string_view add_parameters[] = {"item", "key", "before", "after"};
constexpr std::string_view index_parameters[] = {"index"};

// A position in the path: `value` is what the first `taken` steps led to, and the step at index
// `taken` is applied to it next.
struct Reached {
  Variant value;
  std::size_t taken = 0;
};

// Named arguments belong to the last member of the path.
Fallible<void> bind_named(std::span<Step> steps) {
  // The path must have at least one step, since the last one is read unconditionally.
  auto& arguments = steps.back().arguments;
  if (arguments.named.empty()) return {};
  std::span<const std::string_view> parameters;
  // The last member decides. Every member step clears the list before its own is set, so
  // `c.Item(1).Add Key:="k", Item:=x` ends with the parameters of Add. An index step changes
  // nothing, so the argument list after a name keeps that name's parameters. After a member such
  // as Count the list stays empty and no name can be bound.
  for (const auto& step : steps) {
    if (step.is_member()) parameters = {};
    if (step.is_member("add")) parameters = add_parameters;
    if (step.is_member("item") || step.is_member("remove")) parameters = index_parameters;
  }
  const auto unbound = bind_named_arguments(arguments, parameters, Repeated::replaces);
  if (unbound) return fail(feature_pending(fmt::format("collection-named-argument:{}", unbound->name)));
  return {};
}

Fallible<void> add(VbaCollection& collection, std::vector<Variant> arguments, const RunLocale& locale) {
  // The count is checked before the resize below, which would otherwise drop a fifth argument
  // without a word.
  if (arguments.empty() || arguments.size() > std::size(add_parameters)) {
    return fail(argument_count_failure("Collection.Add", "1 to 4", arguments.size()));
  }
  // `Add x` becomes x and three missing values, so all four positions can be read.
  arguments.resize(std::size(add_parameters), Variant::missing());
  return collection.add(std::move(arguments[0]), arguments[1], arguments[2], arguments[3], locale);
}

// Runs Add or Remove, and only as a whole statement: nothing is assigned, and the member at `at`
// with its arguments ends the path. Used in any other way, either one is a pending feature.
Fallible<void> change(Path& path, VbaCollection& collection, std::size_t at) {
  const auto& method = path.steps()[at];
  if (!path.is_statement || path.assigned || at + path.call_length(at) != path.steps().size()) {
    return fail(feature_pending("collection-method-as-value:" + method.word->text));
  }
  // Named arguments were moved into their positions by bind_named before the walk began, so the
  // values alone are enough.
  auto arguments = path.take_arguments(at + 1).values;
  if (method.is_member("add")) return add(collection, std::move(arguments), path.frame.locale());
  if (arguments.size() != 1) return fail(argument_count_failure("Collection.Remove", "1", arguments.size()));
  return collection.remove(arguments.front(), path.frame.locale());
}

// Answers the member at `at`, whose arguments, if there are any, stand in the next step. Add and
// Remove give Empty, since change() lets them through only where no value is wanted.
Fallible<Variant> member_value(Path& path, VbaCollection& collection, std::size_t at) {
  const auto& member = path.steps()[at];
  const auto arguments = path.values_at(at + 1);
  if (member.is_member("item")) return collection_item_call(collection, arguments, path.frame.locale());
  if (member.is_member("count")) {
    if (!arguments.empty()) return fail(argument_count_failure("Collection.Count", "0", arguments.size()));
    return Variant::long_integer(collection.count());
  }
  if (!member.is_member("add") && !member.is_member("remove")) return fail(ErrorNumber::unsupported_member);
  TRY(change(path, collection, at));
  return Variant();
}

// Applies one step and returns the new value with the new position. An index uses up one step, and
// a member uses up its name together with its argument list.
Fallible<Reached> take_step(Path& path, const Reached& from) {
  const auto& [value, at] = from;
  const auto& step = path.steps()[at];
  const auto& locale = path.frame.locale();
  // Nothing has an error of its own; without this test it would end in object_required below.
  if (value.is(VariantKind::nothing)) return fail(ErrorNumber::object_not_set);
  // An array takes only an index; a member name on an array falls through to object_required.
  if (value.is_array() && step.is_index()) {
    const auto indices = TRY(index_list(step.arguments.values, locale));
    return Reached{TRY(array_get(value.as_array(), indices)), at + 1};
  }
  if (!value.is(VariantKind::collection)) return fail(ErrorNumber::object_required);
  auto& collection = value.as_collection();
  if (step.is_member()) return Reached{TRY(member_value(path, collection, at)), at + path.call_length(at)};
  if (step.is_index()) return Reached{TRY(collection_item_call(collection, step.arguments.values, locale)), at + 1};
  // What is left is a step that is neither a member nor an index, as in `c!name`: its word is the
  // string key.
  return Reached{TRY(collection.item(Variant::string(step.word->text), locale)), at + 1};
}

// A class instance taken out of a Collection allows one more member, with or without arguments,
// and that member must end the path. Assignments to it are refused.
Advance walk_item_member(Path& path, const InstanceRef& instance, std::size_t at) {
  constexpr std::string_view problem = "class-instance-inside-a-collection";
  if (!path.is_member_at(at) || at + path.call_length(at) != path.steps().size()) {
    return fail(feature_pending(fmt::format("{}: longer member chain", problem)));
  }
  const auto& member = *path.steps()[at].word;
  if (path.assigned) return fail(feature_pending(fmt::format("{}: assignment to {}", problem, member.text)));
  auto& interpreter = path.frame.interpreter;
  const auto& module = interpreter.program.modules()[instance.class_module];
  const auto* field = module.find_variable(member.key);
  // The field is read directly only if no arguments are given and no procedure has the same name;
  // otherwise the procedure call below answers.
  if (field && field->declaration && path.values_at(at + 1).empty() && module.find_procedures(member.key).empty()) {
    const auto variable = module_variable(interpreter.instances[instance.id], *field);
    // This must precede the read of the slot, or a field that still waits for its instance would
    // be returned without one.
    TRY(instantiate_if_new(path.frame, variable));
    return path.finish(variable.slot->value);
  }
  return path.finish(TRY(call_instance_member(path, instance, member, path.take_arguments(at + 1), false)));
}

}  // namespace

Advance walk_collection(Path& path) {
  TRY(bind_named(path.steps()));
  Reached reached{*path.root()};
  while (reached.taken < path.steps().size()) {
    // These names refer into `reached`. take_step builds its whole result before `reached` is
    // overwritten, and the names are bound anew on each round.
    const auto& [value, taken] = reached;
    if (value.is(VariantKind::host_object)) return path.continue_from(value, root_label::value, taken);
    if (value.is(VariantKind::class_instance)) return walk_item_member(path, value.as_instance(), taken);
    reached = TRY(take_step(path, reached));
  }
  // An assignment that is still open when the steps run out has no target here, so both lines
  // below fail; they differ only in the error.
  if (!path.assigned) return path.finish(std::move(reached.value));
  if (reached.value.is_object()) return fail(feature_pending("collection-member-assignment"));
  return fail(ErrorNumber::object_required);
}

// Both `c(1)` and `c.Item(1)` end here, so the two forms share one argument check.
Fallible<Variant> collection_item_call(const VbaCollection& collection, Arguments arguments, const RunLocale& locale) {
  if (arguments.size() != 1) return fail(argument_count_failure("Collection.Item", "1", arguments.size()));
  return collection.item(arguments.front(), locale);
}

}  // namespace korvelin::vba
