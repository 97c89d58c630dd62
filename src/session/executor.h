// Serves the operations that need more of the session than its document, and passes the others on to the document.
#pragma once

#include <string_view>

#include "operations/answer.h"
#include "operations/params.h"
#include "operations/source_media.h"
#include "operations/table.h"
#include "session/session.h"

namespace korvelin {

// Called only when there is a deck, unless the operation's row says that it needs none.
using SessionHandler = Result<Answer>(Session& session, const Params& params);

// `operation` is the row of `name`, or null if none has that name.
Result<Answer> execute_operation(Session& session, const OperationEntry* operation, std::string_view name,
                                 const Params& params);

}  // namespace korvelin
