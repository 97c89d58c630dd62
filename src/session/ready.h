// The ready message, by which a host learns what the engine can do.
#pragma once

#include "json/writer.h"
#include "session/session.h"

namespace korvelin {

json::Writer session_ready(const Session& session);

}  // namespace korvelin
