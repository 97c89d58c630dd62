// What a name means when the program does not define it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "vba/interpreter/program/variable_type.h"
#include "vba/runtime/builtins/builtin.h"
#include "vba/runtime/builtins/clock.h"

namespace korvelin::vba {

// The names that the interpreter serves itself, in whole or in part, because they need the state of the run.
enum class Special : std::uint8_t {
  none,
  typeof_is,
  for_start,
  mid_assign,
  len,
  len_b,
  free_file,
  environment,
  get_setting,
  save_setting,
  delete_setting,
  get_all_settings,
  array,
  type_name,
  type_query,  // IsObject and VarType
  msgbox,
  inputbox,
  do_events,
  call_by_name,
  create_object,
  me,
  err,
  debug,
  application,
  library_module,  // VBA, Strings, Math and the like
};

struct LibraryName {
  explicit LibraryName(std::string_view key);

  Special special = Special::none;
  const Builtin* builtin = nullptr;
  std::optional<ClockFunction> clock;
  Hints result_hints;

  bool is_function() const { return builtin || special == Special::array; }
};

}  // namespace korvelin::vba
