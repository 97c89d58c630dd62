// Replaces the session's deck by that of a package which the host sends.
#pragma once

#include "session/executor.h"

namespace korvelin {

// A refusal leaves the session as it was.
SessionHandler serve_deck_open;

}  // namespace korvelin
