#include "session/executor.h"

#include <array>

#include "operations/call.h"
#include "session/macros.h"
#include "session/open.h"
#include "session/package_media.h"
#include "session/save.h"
#include "support/names.h"

namespace korvelin {
namespace {

Result<Answer> serve_deck_new(Session& session, const Params& params) {
  auto answer = call(session.document, "deck_new", params);
  if (answer && params["preview"].value() != true) session.adopt_new_deck(std::nullopt);
  return answer;
}

Result<Answer> serve_deck_snapshot(Session& session, const Params& params) {
  auto answer = call(session.document, "deck_snapshot", params);
  if (answer && session.source) answer->set("warnings", json::to_array(session.source->warnings));
  return answer;
}

struct SessionOperation {
  std::string_view name;
  SessionHandler* handler;
  bool needs_deck = true;
};

constexpr auto session_operations = std::to_array<SessionOperation>({
    {.name = "deck_new", .handler = serve_deck_new, .needs_deck = false},
    {.name = "deck_open", .handler = serve_deck_open, .needs_deck = false},
    {"deck_save", serve_deck_save},
    {"deck_snapshot", serve_deck_snapshot},
    {"macro_list", serve_macro_list},
    {"macro_run", serve_macro_run},
    {"media_get", serve_media_get},
    {"media_size", serve_media_size},
    {"picture_compress", serve_picture_compress},
});

}  // namespace

Result<Answer> execute_operation(Session& session, std::string_view name, const Params& params) {
  const SessionOperation* operation = find_row(session_operations, &SessionOperation::name, name);
  if (operation && (session.document.has_deck() || !operation->needs_deck)) return operation->handler(session, params);
  measure_package_media(session, name, params);
  return call(session.document, name, params);
}

}  // namespace korvelin
