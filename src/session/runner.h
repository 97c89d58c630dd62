// Runs a request against the revision that its host expects, rebasing it when other requests have come between.
#pragma once

#include <optional>
#include <string_view>

#include "operations/answer.h"
#include "operations/params.h"
#include "session/session.h"

namespace korvelin {

Result<Answer> run_request(Session& session, std::string_view name, const Params& params,
                           std::optional<Revision> expected);

}  // namespace korvelin
