// Which capabilities a call on a host object needs, judged by the member's name and its arguments.
#pragma once

#include <optional>

#include "vba/runtime/sandbox/capability.h"
#include "vba/runtime/sandbox/object_path.h"

namespace korvelin::vba {

std::optional<CapabilityRequest> classify_host_call(PathView path);

// The second request of the members that also consume a source: copying, moving and GetObject.
std::optional<CapabilityRequest> capability_request_of_path(PathView path);

// Checks both requests in that order and stops at the first refusal.
Fallible<void> check_host_call(const std::vector<Grant>& grants, CapabilityAudit& audit, PathView path);

}  // namespace korvelin::vba
