// Hands the macro operations the project of the opened package.
#pragma once

#include "session/executor.h"

namespace korvelin {

SessionHandler serve_macro_list;
SessionHandler serve_macro_run;

}  // namespace korvelin
