// What a macro may touch outside itself: the grants of a run and the check of each request against them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "vba/runtime/run_error.h"

namespace korvelin::vba {

enum class Capability : std::uint8_t { file_write, file_delete, file_read, process_spawn, network, external_object };

std::string_view capability_name(Capability capability);

// Stands for a target that is no text. No grant covers it.
inline constexpr std::string_view unreadable_target = "<unreadable>";

struct CapabilityRequest {
  Capability capability = Capability::file_write;
  std::string target{};

  bool operator==(const CapabilityRequest&) const = default;
};

enum class GrantKind : std::uint8_t {
  workbook_relative_file_write,
  workbook_relative_file_read,
  file_write_under,
  file_read_under,
  file_read_of,
  network_to,
  process_spawn_of,
  external_object_of,
  staged_pdf_export,
};

struct Grant {
  GrantKind kind = GrantKind::workbook_relative_file_write;
  std::string text{};  // The directory, path, prefix, program or class of the kinds that name one.
};

inline std::vector<Grant> default_grants() { return {Grant{GrantKind::workbook_relative_file_write}}; }

struct CapabilityAuditEntry {
  CapabilityRequest request{};
  std::string operation{};
  std::string detail{};  // The grant that allowed the request, or the refusal.
  bool allowed = false;
};

using CapabilityAudit = std::vector<CapabilityAuditEntry>;

// Fails with capability-denied unless a grant covers the request. Either way the audit gains one entry.
Fallible<void> check_capability(const std::vector<Grant>& grants, CapabilityAudit& audit,
                                const CapabilityRequest& request, std::string_view operation);

}  // namespace korvelin::vba
