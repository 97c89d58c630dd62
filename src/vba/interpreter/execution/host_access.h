// The way to the host, and the capability check that stands before it.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "vba/interpreter/state/interpreter.h"

namespace korvelin::vba {

template <class T>
Fallible<T> trappable(HostAnswer<T> answer) {
  return Fallible<T>(std::move(answer));
}

// The failure of a run that needs a host and has none.
RunFailure host_missing(std::string what);

// A denial ends the run; no handler traps it.
Fallible<void> require_capability(Interpreter& interpreter, const CapabilityRequest& request,
                                  std::string_view operation);
Fallible<void> check_host_capability(Interpreter& interpreter, PathView path);

enum class Wanted : bool { value, object };

// Reads or calls a path that has passed its check, or that the interpreter made itself.
Fallible<Variant> host_read(Interpreter& interpreter, PathView path, Wanted wanted = Wanted::value);

// `CreateObject("ProgID")`
ObjectPath create_object_path(std::string_view prog_id);

}  // namespace korvelin::vba
