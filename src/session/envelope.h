// The envelope of a request and of its answer.
#pragma once

#include <string_view>

#include "json/writer.h"
#include "session/session.h"

namespace korvelin {

// Never fails: whatever is wrong with the request becomes a refusal in the answer.
json::Writer handle_request(Session& session, std::string_view request);

}  // namespace korvelin
