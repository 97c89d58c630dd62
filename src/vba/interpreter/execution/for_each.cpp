/*
 * Runs a For Each loop in two parts that share an Enumeration, kept in the frame under the loop's
 * iterator. The start statement evaluates the collection once and reduces it to a Collection or an
 * array, asking the host for the items when the interpreter cannot list them. The step statement
 * takes the next item, stores it in the control variable and leaves a Boolean in a temporary that
 * says whether there was one. The start has to run before the step, which otherwise fails.
 */
#include "vba/interpreter/execution/for_each.h"

#include <optional>
#include <utility>

#include "vba/interpreter/execution/host_access.h"
#include "vba/interpreter/execution/operands.h"
#include "vba/interpreter/objects/controls.h"
#include "vba/interpreter/paths/walker.h"
#include "vba/runtime/regexp/regexp.h"
#include "vba/runtime/values/array.h"
#include "vba/runtime/values/dictionary.h"

namespace korvelin::vba {
namespace {

// The Collection or the array whose items a loop over the value visits; none when only the host could say.
Fallible<std::optional<Variant>> items_of(Frame& frame, const Variant& value) {
  // Stays unset for a kind without a case below, which keeps "not known here" apart from a known
  // object that has no items.
  std::optional<std::vector<Variant>> items;
  switch (value.kind()) {
    case VariantKind::array:
      if (!value.as_array().is_dimensioned()) return fail(ErrorNumber::for_not_initialized);
      return value;
    case VariantKind::collection:
      return value;
    case VariantKind::dictionary:
      // A loop over a Dictionary visits its keys, not its items.
      items = value.as_dictionary().keys();
      break;
    case VariantKind::regexp:
      items = value.as_regexp().for_each_items();
      break;
    case VariantKind::form_controls:
      items = controls_in(frame.interpreter, value.as_control());
      break;
    default:
      break;
  }
  if (!items) return std::nullopt;
  return TRY(array_from_list(std::move(*items)));
}

// The written path serves only the message for a missing host; the other path is the one checked
// and enumerated. The check comes first because this call goes straight to the host.
Fallible<Variant> host_items(Frame& frame, const Path& written, PathView path) {
  auto& interpreter = frame.interpreter;
  if (!interpreter.host) return fail(host_missing(written.text()));
  TRY(check_host_capability(interpreter, path));
  auto items = TRY(trappable(interpreter.host->enumerate(path)));
  if (!items) return fail(feature_pending("enumeration of " + render_object_path(path)));
  return array_from_list(std::move(*items));
}

Fallible<Variant> items_of_name(Frame& frame, const Path& path, const PathSegment& name) {
  auto value = resolve_name(frame, name.value.index, name.word.text);
  if (!value) {
    const auto* failure = value.error().failure();
    // Only the failure to find this very name sends the loop to the host. The name may also run a
    // procedure, and an unbound name inside that procedure carries another text and has to surface
    // as its own error.
    if (!failure || *failure != RunFailure{RuntimeErrorKind::unbound_name, name.word.text}) return value;
  } else {
    // Empty and Nothing fail here, before the host could be asked about them.
    if (value->is_empty()) return fail(ErrorNumber::type_mismatch);
    if (value->is(VariantKind::nothing)) return fail(ErrorNumber::object_required);
    if (auto items = TRY(items_of(frame, *value))) return std::move(*items);
  }
  return host_items(frame, path, path.object_path());
}

Fallible<Variant> items_of_path(Frame& frame, Path& path) {
  // Taken before the walk, which gets the path by mutable reference, so that the full path is
  // still at hand afterwards.
  const auto whole = path.object_path();
  const bool starts_at_collection = path.root() && path.root()->is(VariantKind::collection);
  if (!TRY(walk(path))) return host_items(frame, path, path.object_path());
  if (auto items = TRY(items_of(frame, path.result))) return std::move(*items);
  // Starts from the object already reached, so the host need not evaluate the steps that led to it
  // again.
  if (path.result.is(VariantKind::host_object))
    return host_items(frame, path, ObjectPath{PathStep::root_value(path.result)});
  // The value is of a kind that items_of cannot list, so the host gets the full path, unless it
  // began at a Collection.
  if (!starts_at_collection) return host_items(frame, path, whole);
  return fail(feature_pending("enumeration of a non-collection value at " + render_object_path(whole)));
}

// A Collection advances through the cursor, an array through the position. A source that is
// neither has no next item.
std::optional<Variant> next_item(Enumeration& enumeration) {
  const auto& source = enumeration.source;
  if (source.is(VariantKind::collection)) return source.as_collection().for_each_next(enumeration.cursor);
  if (!source.is_array() || enumeration.position == source.as_array().elements.size()) return std::nullopt;
  return source.as_array().elements[enumeration.position++];
}

}  // namespace

Fallible<void> execute(Frame& frame, const ir::ForEachStart& statement) {
  const auto& root = statement.collection.front();
  Path path(frame);
  TRY(path.evaluate(statement.collection));
  // A lone name goes through resolve_name, which also finds procedures, constants and controls;
  // anything longer is walked.
  const bool is_name = statement.collection.size() == 1 && root.kind == PathSegment::Kind::root_name;
  auto items = TRY(is_name ? items_of_name(frame, path, root) : items_of_path(frame, path));
  // Replaces what an earlier run of the same loop left, so an inner loop starts afresh on every
  // pass of the outer one.
  frame.enumerations[statement.iterator] = Enumeration{std::move(items)};
  return {};
}

// The control variable is always a local, and takes each item without conversion.
Fallible<void> execute(Frame& frame, const ir::ForEachNext& statement) {
  auto& enumeration = frame.enumerations[statement.iterator];
  if (!enumeration) return fail(feature_pending("For Each step without an initialised enumeration"));
  auto item = next_item(*enumeration);
  frame.set_temp(statement.dest, Variant::boolean(item.has_value()));
  auto& variable = frame.local(statement.variable.slot);
  if (item) {
    variable.assign(std::move(*item));
    return {};
  }
  // Releases the items, and makes a further step after the end report no item again.
  enumeration->source = {};
  const bool is_object = frame.binding(statement.variable.slot).type.declared->kind == TypeKind::object;
  // After the last item the variable is reset: Nothing for a declared object type, Empty
  // otherwise. An unbound variable stays unbound.
  if (variable.bound) variable.assign(is_object ? Variant::nothing() : Variant());
  return {};
}

}  // namespace korvelin::vba
