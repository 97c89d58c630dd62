// The envelope of a request and of its answer.
#pragma once

#include <string_view>

#include "json/writer.h"
#include "session/session.h"
#include "support/result.h"

namespace korvelin {

// Never fails: whatever is wrong with the request becomes a refusal in the answer.
json::Writer handle_request(Session& session, std::string_view request);
// The same for bytes that may not be UTF-8, which the JSON reader checks as it goes: such bytes fail, with the offset
// of the first fault.
Result<json::Writer, std::size_t> handle_any_request(Session& session, std::string_view request);

}  // namespace korvelin
