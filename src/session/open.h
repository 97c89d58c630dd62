// Replaces the session's deck by that of a package which the host sends.
#pragma once

#include "session/executor.h"

namespace korvelin {

// A refusal leaves the session as it was.
SessionHandler serve_deck_open;

// Gives `session` the deck as read from the package that `opened` has open, whatever was edited since, as opening that
// package again without a date would: the parts and what was read of them are shared, and the history, the ids and the
// key are the session's own. Nothing is answered, so no snapshot is made that nobody reads.
Result<> open_as_opened(Session& session, const Session& opened);

}  // namespace korvelin
