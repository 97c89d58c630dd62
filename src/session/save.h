// Serves "deck_save", which changes nothing in the session.
#pragma once

#include "session/executor.h"

namespace korvelin {

SessionHandler serve_deck_save;

}  // namespace korvelin
