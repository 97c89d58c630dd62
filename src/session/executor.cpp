#include "session/executor.h"

#include <array>

#include "operations/call.h"
#include "session/macros.h"
#include "session/open.h"
#include "session/save.h"
#include "support/names.h"

namespace korvelin {
namespace {

struct SessionOperation {
  std::string_view name;
  SessionHandler* handler;
};

constexpr auto session_operations = std::to_array<SessionOperation>({
    {"deck_open", serve_deck_open},
    {"deck_save", serve_deck_save},
    {"macro_list", serve_macro_list},
    {"macro_run", serve_macro_run},
});

}  // namespace

Result<Answer> execute_operation(Session& session, const OperationEntry* operation, std::string_view name,
                                 const Params& params) {
  const SessionOperation* own = find_row(session_operations, &SessionOperation::name, name);
  if (own && operation && (session.document.has_deck() || !operation->flags.needs_deck))
    return own->handler(session, params);
  auto answer = call(session.document, operation, name, params);
  if (answer && operation->flags.replaces_deck && params["preview"].value() != true) {
    session.adopt_new_deck(std::nullopt);
  }
  return answer;
}

}  // namespace korvelin
