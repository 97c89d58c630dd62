#include "session/macros.h"

#include "macro/macro_operations.h"

namespace korvelin {
namespace {

// Null when the deck has none.
Result<macro::MacroProject*> readable_project(const Session& session) {
  if (!session.source) return nullptr;
  const macro::VbaProjectState& project = session.source->vba;
  if (project) return project->get();
  return refuse(Code::no_macros, "the VBA project of the document could not be read: " + project.error());
}

}  // namespace

Result<Answer> serve_macro_list(Session& session, const Params&) {
  return macro::handle_macro_list(TRY(readable_project(session)), session.document.rev());
}

Result<Answer> serve_macro_run(Session& session, const Params& params) {
  const auto consent = session.macros_enabled ? macro::MacroSwitch::on : macro::MacroSwitch::off;
  return macro::handle_macro_run(session.document, TRY(readable_project(session)), params, consent);
}

}  // namespace korvelin
