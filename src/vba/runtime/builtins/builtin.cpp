/*
 * Keeps the registry of builtin functions and runs them under common rules. find_builtin looks up
 * a lower-case name, with or without its dollar sign. call_builtin then checks the argument count,
 * charges work for what is read, runs the body and charges for what it made. The registry is put
 * together from the tables of several function groups on first use.
 */
#include "vba/runtime/builtins/builtin.h"

#include <algorithm>

#include "support/hash.h"
#include "support/names.h"
#include "support/text.h"
#include "vba/runtime/builtins/call.h"
#include "vba/runtime/format/format.h"
#include "vba/runtime/values/array.h"
#include "vba/runtime/work_meter.h"

namespace korvelin::vba {
namespace {

constexpr auto names_with_dollar_form =
    name_table("chr", "chrb", "chrw", "command", "curdir", "date", "dir", "environ", "error", "format", "hex", "input",
               "inputb", "lcase", "left", "leftb", "ltrim", "mid", "midb", "oct", "replace", "right", "rightb", "rtrim",
               "space", "str", "string", "time", "trim", "ucase");

constexpr auto partial_readers = name_table("left", "right", "mid", "len", "asc", "ascw", "instr", "instrrev", "lbound",
                                            "ubound", "vartype", "typename", "isempty", "isnull", "isarray",
                                            "ismissing", "iserror", "isobject", "iif", "choose", "switch", "cvar");

constexpr Builtin format_builtins[] = {{"format", one_to_four_arguments, format_value}};

StringMap<Builtin> make_registry() {
  const std::span<const Builtin> tables[] = {conversion_builtins(), inspection_builtins(), format_builtins,
                                             character_builtins(),  search_builtins(),     substring_builtins(),
                                             number_builtins()};
  StringMap<Builtin> registry;
  for (const auto table : tables) {
    // The first entry of a name stays, since emplace does not replace, so the order of the tables
    // would decide between two of one name.
    for (const Builtin& builtin : table) registry.emplace(builtin.name, builtin);
  }
  for (Builtin builtin : date_builtins()) {
    builtin.family = BuiltinFamily::date;
    registry.emplace(builtin.name, builtin);
  }
  return registry;
}

}  // namespace

// Turns left$ into left, but leaves len$ as it is, since len is not among the names with a dollar
// form.
std::string_view without_dollar(std::string_view lower_name) {
  const auto plain = strip_suffix(lower_name, "$");
  return plain && contains(names_with_dollar_form, *plain) ? *plain : lower_name;
}

const Builtin* find_builtin(std::string_view lower_name) {
  // Built once and not changed afterwards, so the pointers handed out stay valid for later calls.
  static const StringMap<Builtin> registry = make_registry();
  const Builtin* builtin = find_value(registry, lower_name);
  return builtin ? builtin : find_value(registry, without_dollar(lower_name));
}

// Work in proportion to the characters or elements of a value.
std::uint64_t work_of(const Variant& value) {
  if (value.is_string()) return value.as_string().size();
  if (value.is_array()) return value.as_array().elements.size();
  return 0;
}

Fallible<Variant> call_builtin(const Builtin& builtin, Arguments arguments, const LibrarySettings& settings,
                               CompareMode mode) {
  if (arguments.size() < builtin.arity.least || arguments.size() > builtin.arity.most) {
    return fail(argument_count_failure(builtin.name, builtin.arity.text, arguments.size()));
  }
  // Those that read only a part of their arguments charge what they read themselves, or nothing.
  if (!contains(partial_readers, builtin.name)) {
    // Charged before the body runs, so a call that costs too much fails without doing the work.
    // For replace, strings of 4, 1 and 2 characters cost 7.
    std::uint64_t read = 0;
    for (const Variant& argument : arguments) read += work_of(argument);
    TRY(charge_work(read));
  }
  auto result = builtin.body(BuiltinCall(builtin.name, arguments, settings, mode));
  if (result && result->owns_storage()) {
    TRY(require_memory(0));
    const auto shares_an_argument = [&](const Variant& argument) { return result->is_copy_of(argument); };
    // A result that is a copy of an argument costs nothing more; any other that owns storage is
    // charged by its size.
    if (std::ranges::none_of(arguments, shares_an_argument)) TRY(charge_work(work_of(*result)));
  }
  return result;
}

}  // namespace korvelin::vba
