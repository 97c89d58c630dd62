// Paths that begin at a Dictionary.
#include <fmt/format.h>

#include <utility>

#include "support/names.h"
#include "vba/interpreter/paths/containers.h"
#include "vba/runtime/values/array.h"
#include "vba/runtime/values/dictionary.h"

namespace korvelin::vba {
namespace {

constexpr std::int32_t property_takes_no_arguments = 451;

// Positions as add() reads them: the key is arguments[0] and the item arguments[1].
constexpr std::string_view add_parameters[] = {"key", "item"};
constexpr std::string_view key_parameters[] = {"key"};

// What a member body gets to work with. It owns nothing: the dictionary, the arguments and the
// path belong to the caller and must last until the body returns.
struct MemberCall {
  VbaDictionary& dictionary;
  Arguments arguments;
  const Path& path;
};

// Checks that there is exactly one argument and points at it. The pointer leads into the caller's
// argument list, so it must not be kept longer than that list.
Fallible<const Variant*> only_key(Arguments arguments, std::string_view member) {
  if (arguments.size() != 1)
    return fail(argument_count_failure(fmt::format("Dictionary.{}", member), "1", arguments.size()));
  return &arguments.front();
}

// Turns the outcome of a change into a member's answer: a failure is passed on, success becomes
// Empty.
Fallible<Variant> done(Fallible<void> change) {
  TRY(std::move(change));
  return Variant();
}

// Serves reads and writes alike; whether the path carries an assigned value decides which.
Fallible<Variant> item(const MemberCall& call) {
  const auto& assigned = call.path.assigned;
  if (!assigned) return dictionary_item_call(call.dictionary, call.arguments);
  const auto& key = *TRY(only_key(call.arguments, "Item"));
  // An object needs Set: `d("k") = obj` fails, while `Set d("k") = obj` is stored.
  if (assigned->is_object() && !call.path.is_set) return fail(ErrorNumber::wrong_arguments);
  return done(call.dictionary.item_set(key, *assigned));
}

// The argument is the old key and the assigned value the new one, as in `d.Key("a") = "b"`.
Fallible<Variant> rename_key(const MemberCall& call) {
  const auto& key = *TRY(only_key(call.arguments, "Key"));
  if (!call.path.assigned) return fail(feature_pending("dictionary-key-read"));
  return done(call.dictionary.rename_key(key, *call.path.assigned));
}

Fallible<Variant> add(const MemberCall& call) {
  if (call.arguments.size() != 2) return fail(ErrorNumber::wrong_arguments);
  return done(call.dictionary.add(call.arguments[0], call.arguments[1]));
}

Fallible<Variant> exists(const MemberCall& call) {
  const auto& key = *TRY(only_key(call.arguments, "Exists"));
  return Variant::boolean(call.dictionary.exists(key));
}

Fallible<Variant> remove(const MemberCall& call) {
  const auto& key = *TRY(only_key(call.arguments, "Remove"));
  return done(call.dictionary.remove(key));
}

Fallible<Variant> remove_all(const MemberCall& call) {
  call.dictionary.remove_all();
  return Variant();
}

Fallible<Variant> count(const MemberCall& call) { return Variant::long_integer(call.dictionary.count()); }

// One body for Keys and Items. The method to call is a template argument, so each instance has the
// plain signature that the member table requires.
template <std::vector<Variant> (VbaDictionary::*list)() const>
Fallible<Variant> listed(const MemberCall& call) {
  // The list comes back by value and becomes an array of its own, so replacing an element of that
  // array leaves the dictionary as it was.
  if (call.arguments.empty()) return array_from_list((call.dictionary.*list)());
  return fail(VbaError{property_takes_no_arguments,
                       "Property let procedure not defined and property get procedure did not return an object"});
}

Fallible<Variant> compare_mode(const MemberCall& call) {
  if (!call.path.assigned) return Variant::long_integer(call.dictionary.compare_mode());
  // The conversion comes first; if it fails, the mode stays unchanged.
  const auto mode = TRY(call.path.assigned->to_long(call.path.frame.locale()));
  return done(call.dictionary.set_compare_mode(mode));
}

// A row of the member table. `key` is compared with the lower-case key of a name, and empty
// `parameters` mean that the member accepts no named arguments.
struct Member {
  std::string_view key;
  Fallible<Variant> (*body)(const MemberCall&);
  std::span<const std::string_view> parameters{};
};

// Item must stay the first row, because call_member takes members[0] when the path gives no name.
constexpr Member members[] = {
    {"item", item, key_parameters},
    {"add", add, add_parameters},
    {"exists", exists, key_parameters},
    {"count", count},
    {"key", rename_key, key_parameters},
    {"remove", remove, key_parameters},
    {"removeall", remove_all},
    {"keys", listed<&VbaDictionary::keys>},
    {"items", listed<&VbaDictionary::items>},
    {"comparemode", compare_mode},
};

// No name stands for the default member.
Fallible<Variant> call_member(Path& path, const Word* name, CallArguments arguments) {
  // An unknown name leaves `member` null. It then has no parameters either, so a named argument is
  // reported before the unknown member is; the test after that keeps null away from the call at
  // the end.
  const auto* member = name ? find_row(members, &Member::key, name->key) : &members[0];
  const auto parameters = member ? member->parameters : std::span<const std::string_view>{};
  if (const auto unbound = bind_named_arguments(arguments, parameters, Repeated::replaces)) {
    return fail(feature_pending(fmt::format("dictionary-named-argument:{}", unbound->name)));
  }
  // Item, alone among the members, is known in two spellings only.
  if (name && (!member || (name->key == "item" && name->text != "Item" && name->text != "item"))) {
    return fail(feature_pending("dictionary-member:" + name->text));
  }
  return member->body({path.root()->as_dictionary(), arguments.values, path});
}

// Goes on from an item, or from the array of Keys or Items, with the step at index `taken`, which
// must exist. If that step is a final call, only an array can take it.
Advance continue_from_item(Path& path, Variant item, std::size_t taken) {
  if (path.steps()[taken].is_final_call && !item.is_array()) return fail(path.pending("dictionary-value-index:"));
  return path.continue_from(std::move(item), root_label::dictionary_item, taken);
}

}  // namespace

// Accepts an index or a member that ends the path, an index with one argument followed by more
// steps, and a few members whose result is used further. Every other shape is a pending feature.
Advance walk_dictionary(Path& path) {
  const auto steps = path.steps();
  const auto& first = steps.front();
  if (first.is_index()) {
    if (steps.size() == 1) return path.finish(TRY(call_member(path, nullptr, path.take_arguments(0))));
    // With steps still to come the item is read even in an assignment: `d("k").x = 1` writes to
    // the item and not to the dictionary. An index with several arguments falls through to the
    // failure at the end.
    if (first.arguments.values.size() == 1) {
      return continue_from_item(path, TRY(path.root()->as_dictionary().item_get(first.arguments.values.front())), 1);
    }
  } else if (first.is_member()) {
    const auto length = path.call_length();
    if (length == steps.size()) return path.finish(TRY(call_member(path, first.word, path.take_arguments(1))));
    // `d.Keys()(0)` has an empty argument list, so the array is fetched and then indexed. In
    // `d.Keys(0)` the list ends the path, so it was handled above, where listed() rejects the
    // argument.
    const bool lists = (first.is_member("keys") || first.is_member("items")) && path.values_at(1).empty();
    if (length == 2 && (lists || steps[length].is_final_call)) {
      return continue_from_item(path, TRY(call_member(path, first.word, path.take_arguments(1))), length);
    }
  }
  return fail(path.pending("dictionary-path:"));
}

Fallible<Variant> dictionary_item_call(VbaDictionary& dictionary, Arguments arguments) {
  const auto& key = *TRY(only_key(arguments, "Item"));
  return dictionary.item_get(key);
}

}  // namespace korvelin::vba
