#include "vba/interpreter/execution/host_access.h"

#include "vba/runtime/sandbox/host_calls.h"

namespace korvelin::vba {
namespace {

// The audit grows with every check, so its entries count against the run's memory.
Fallible<void> audited(Interpreter& interpreter, auto check) {
  TRY(require_memory(0));
  auto& audit = interpreter.audit;
  const auto known = audit.size();
  auto verdict = check(interpreter.settings.grants, audit);
  for (const auto& entry : std::span(audit).subspan(known)) {
    interpreter.charge_text(sizeof(entry) + entry.request.target.size() + entry.operation.size() + entry.detail.size());
  }
  return verdict;
}

}  // namespace

RunFailure host_missing(std::string what) { return {RuntimeErrorKind::host_op_pending_excel_host, std::move(what)}; }

Fallible<void> require_capability(Interpreter& interpreter, const CapabilityRequest& request,
                                  std::string_view operation) {
  return audited(interpreter,
                 [&](const auto& grants, auto& audit) { return check_capability(grants, audit, request, operation); });
}

Fallible<void> check_host_capability(Interpreter& interpreter, PathView path) {
  return audited(interpreter, [&](const auto& grants, auto& audit) { return check_host_call(grants, audit, path); });
}

Fallible<Variant> host_read(Interpreter& interpreter, PathView path, Wanted wanted) {
  auto* host = interpreter.host;
  if (!host) return fail(host_missing(render_object_path(path)));
  return trappable(wanted == Wanted::object ? host->evaluate_path(path) : host->get_property(path));
}

ObjectPath create_object_path(std::string_view prog_id) {
  return {PathStep::root("CreateObject"), PathStep::call({Variant::string(prog_id)})};
}

}  // namespace korvelin::vba
