/*
 * Passes calls to the host and capability requests to the sandbox checks, with the grants, the
 * audit and the host pointer all taken from the interpreter.
 */
#include "vba/interpreter/execution/host_access.h"

#include "vba/runtime/sandbox/host_calls.h"

namespace korvelin::vba {

RunFailure host_missing(std::string what) { return {RuntimeErrorKind::host_op_pending_excel_host, std::move(what)}; }

Fallible<void> require_capability(Interpreter& interpreter, const CapabilityRequest& request,
                                  std::string_view operation) {
  return check_capability(interpreter.settings.grants, interpreter.audit, request, operation);
}

Fallible<void> check_host_capability(Interpreter& interpreter, PathView path) {
  return check_host_call(interpreter.settings.grants, interpreter.audit, path);
}

// Does no capability check of its own, so a caller has to make that check first. Without a host
// the failure carries the rendered path, which tells the reader what was asked for.
Fallible<Variant> host_read(Interpreter& interpreter, PathView path, Wanted wanted) {
  auto* host = interpreter.host;
  if (!host) return fail(host_missing(render_object_path(path)));
  return trappable(wanted == Wanted::object ? host->evaluate_path(path) : host->get_property(path));
}

ObjectPath create_object_path(std::string_view prog_id) {
  return {PathStep::root("CreateObject"), PathStep::call({Variant::string(prog_id)})};
}

}  // namespace korvelin::vba
