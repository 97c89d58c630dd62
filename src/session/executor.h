// Serves the operations that need more of the session than its document, and passes the others on to the document.
#pragma once

#include <cstddef>
#include <string_view>

#include "operations/answer.h"
#include "operations/params.h"
#include "session/session.h"
#include "support/limits.h"

namespace korvelin {

// The most that a package or a media part may weigh, coming in or going out.
inline constexpr std::size_t max_payload_bytes = 64 * limits::mebibyte;

// But for "deck_new" and "deck_open", these are called only when there is a deck.
using SessionHandler = Result<Answer>(Session& session, const Params& params);

Result<Answer> execute_operation(Session& session, std::string_view name, const Params& params);

}  // namespace korvelin
