/*
 * Works out what a lowercase key means to the library. The constructor makes its lookups
 * independently, so one name can have a special meaning, a builtin and result hints together. The
 * comparisons in these tables are exact, so a key with capitals finds nothing in them.
 */
#include "vba/interpreter/program/library_name.h"

#include <algorithm>
#include <utility>

#include "vba/ir/statement.h"

namespace korvelin::vba {
namespace {

// This table is searched before the module names, and the first match wins. A spelling with `$`
// needs a row of its own, as environ shows.
constexpr std::pair<std::string_view, Special> special_names[] = {
    {typeof_is_intrinsic, Special::typeof_is},
    {for_start_intrinsic, Special::for_start},
    {mid_assign_intrinsic, Special::mid_assign},
    {"len", Special::len},
    {"lenb", Special::len_b},
    {"freefile", Special::free_file},
    {"environ", Special::environment},
    {"environ$", Special::environment},
    {"getsetting", Special::get_setting},
    {"savesetting", Special::save_setting},
    {"deletesetting", Special::delete_setting},
    {"getallsettings", Special::get_all_settings},
    {"array", Special::array},
    {"typename", Special::type_name},
    {"isobject", Special::type_query},
    {"vartype", Special::type_query},
    {"msgbox", Special::msgbox},
    {"inputbox", Special::inputbox},
    {"doevents", Special::do_events},
    {"callbyname", Special::call_by_name},
    {"createobject", Special::create_object},
    {"me", Special::me},
    {"err", Special::err},
    {"debug", Special::debug},
    {"application", Special::application},
};

// These names share one meaning, by which walk_library_module recognises a second qualifier, as in
// `VBA.Strings`.
constexpr std::string_view library_modules[] = {
    "vba",      "conversion", "filesystem",     "strings",   "information", "interaction",
    "datetime", "math",       "colorconstants", "financial", "constants"};

constexpr std::string_view numeric_functions[] = {"len",   "asc",    "sgn",    "cint",    "clng",
                                                  "csng",  "cdbl",   "ccur",   "lenb",    "ascw",
                                                  "instr", "ubound", "lbound", "strcomp", "instrrev"};

Special special_of(std::string_view key) {
  for (const auto& [name, special] : special_names) {
    if (name == key) return special;
  }
  return std::ranges::count(library_modules, key) > 0 ? Special::library_module : Special::none;
}

}  // namespace

// `cint` gets both the integral and the numeric hint, and `sgn` just the numeric one. A key that
// ends in `$` gets the string hint whether or not a function of that name exists.
LibraryName::LibraryName(std::string_view key)
    : special(special_of(key)),
      builtin(find_builtin(key)),
      clock(find_clock_function(key)),
      result_hints{.integral = key == "cint" || key == "clng",
                   .numeric = std::ranges::count(numeric_functions, key) > 0,
                   .string = key == "cstr" || key.ends_with('$')} {}

}  // namespace korvelin::vba
