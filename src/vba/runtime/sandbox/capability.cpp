/*
 * Decides whether the grants of a run cover something that a macro asks to do, and records the
 * decision. The check looks for a covering grant, describes that grant or words a refusal, adds an
 * entry to the audit log and then lets the step go on or fails it. Grants are compared with the
 * text of the request alone, and the file system is not consulted. The failure carries the same
 * wording as the log entry.
 */
#include "vba/runtime/sandbox/capability.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "support/ascii.h"
#include "support/names.h"
#include "support/text.h"
#include "vba/runtime/values/heap.h"

namespace korvelin::vba {
namespace {

constexpr auto capability_names = names_in_order([] {
  using enum Capability;
  return name_rows<Capability>({{file_write, "file-write"},
                                {file_delete, "file-delete"},
                                {file_read, "file-read"},
                                {process_spawn, "process-spawn"},
                                {network, "network"},
                                {external_object, "external-object"}});
}());

constexpr auto grant_names = names_in_order([] {
  using enum GrantKind;
  return name_rows<GrantKind>({
      {workbook_relative_file_write, "WorkbookRelativeFileWrite"},
      {workbook_relative_file_read, "WorkbookRelativeFileRead"},
      {file_write_under, "FileWriteUnder"},
      {file_read_under, "FileReadUnder"},
      {file_read_of, "FileReadOf"},
      {network_to, "NetworkTo"},
      {process_spawn_of, "ProcessSpawnOf"},
      {external_object_of, "ExternalObjectOf"},
      {staged_pdf_export, "StagedPdfExport"},
  });
}());

// Backslashes are turned first, so `a\..\b` counts as well. Only a whole segment counts, so `a..b`
// does not climb.
bool climbs(std::string_view path) { return contains(split(replace_all(path, "\\", "/"), '/'), ".."); }

// Leaves only relative paths with forward slashes. `out/a.txt` stays inside, while `/a.txt`,
// `C:a.txt`, `out\a.txt`, `../a.txt` and an empty path do not.
bool escapes_document_folder(std::string_view path) {
  const bool has_drive = path.size() >= 2 && is_ascii_letter(path[0]) && path[1] == ':';
  return path.empty() || path.starts_with('/') || path.contains('\\') || path.contains("://") || has_drive ||
         climbs(path);
}

bool path_is_under(std::string_view directory, std::string_view target) {
  // Trailing separators are dropped, so `/data/` and `/data` mean the same. A directory made only
  // of separators becomes empty and covers nothing.
  directory = directory.substr(0, directory.find_last_not_of("/\\") + 1);
  const auto rest = strip_prefix(target, directory);
  // The rest must begin with a separator. Under `/data`, the target `/data/x` leaves `/x` and
  // passes, `/database/x` leaves `base/x` and fails, and `/data` itself leaves nothing and fails
  // too.
  return !directory.empty() && rest && rest->find_first_of("/\\") == 0 && !climbs(target);
}

bool covers(const Grant& grant, const CapabilityRequest& request) {
  using enum Capability;
  const auto& [wanted, target] = request;
  switch (grant.kind) {
    case GrantKind::workbook_relative_file_write:
      return wanted == file_write && !escapes_document_folder(target);
    case GrantKind::workbook_relative_file_read:
      return wanted == file_read && !escapes_document_folder(target);
    case GrantKind::file_write_under:
      // This grant includes deletion, which the grant for files relative to the workbook does not.
      return (wanted == file_write || wanted == file_delete) && path_is_under(grant.text, target);
    case GrantKind::file_read_under:
      return wanted == file_read && path_is_under(grant.text, target);
    case GrantKind::file_read_of:
      return wanted == file_read && target == grant.text;
    case GrantKind::network_to:
      return wanted == network && equal_ignoring_ascii_case(target.substr(0, grant.text.size()), grant.text);
    case GrantKind::process_spawn_of:
      return wanted == process_spawn && equal_ignoring_ascii_case(target, grant.text);
    case GrantKind::external_object_of:
      return wanted == external_object && equal_ignoring_ascii_case(target, grant.text);
    // It depends on the operation as well as on the request, so it is never matched here but by
    // the caller, `covering_grant`.
    case GrantKind::staged_pdf_export:
      break;
  }
  return false;
}

bool is_pdf_export(const CapabilityRequest& request, std::string_view operation) {
  // The arguments are cut off first, because a dot in a file name would otherwise be taken for the
  // last one. `Sheet1.ExportAsFixedFormat(0, "a.pdf")` leaves `ExportAsFixedFormat`.
  const std::string_view callee = operation.substr(0, operation.find('('));
  return request.capability == Capability::file_write &&
         equal_ignoring_ascii_case(callee.substr(callee.rfind('.') + 1), "ExportAsFixedFormat");
}

const Grant* covering_grant(const std::vector<Grant>& grants, const CapabilityRequest& request,
                            std::string_view operation) {
  // Comes before every grant, so not even one whose text equals this marker can match.
  if (request.target == unreadable_target) return nullptr;
  for (const Grant& grant : grants) {
    if (covers(grant, request)) return &grant;
  }
  // Tried last, so the log names an ordinary grant whenever one covers the export. The pointer
  // leads into the caller's vector.
  return is_pdf_export(request, operation) ? find_row(grants, &Grant::kind, GrantKind::staged_pdf_export) : nullptr;
}

std::string describe_grant(const Grant& grant) {
  const std::string_view name = grant_names[std::to_underlying(grant.kind)];
  // Relies on the order of the enumeration: the kinds that carry a text must stay together between
  // these two. Such a grant reads `FileReadUnder("/data")`, with the text quoted and escaped.
  const bool has_text = grant.kind >= GrantKind::file_write_under && grant.kind <= GrantKind::external_object_of;
  return has_text ? fmt::format("{}({:?})", name, grant.text) : std::string(name);
}

std::string refusal_text(const CapabilityRequest& request, std::size_t grant_count) {
  const std::string_view capability = capability_name(request.capability);
  if (request.target == unreadable_target) {
    return fmt::format(
        "{} was requested with a target this runtime could not read as text, so it cannot be shown to fall inside any "
        "grant",
        capability);
  }
  // With two grants a refused write reads: file-write of `a.txt` is not covered by any grant of
  // this run (2 grant(s)).
  return fmt::format("{} of `{}` is not covered by any grant of this run ({})", capability, request.target,
                     grant_count == 0 ? "no grants" : fmt::format("{} grant(s)", grant_count));
}

}  // namespace

std::string_view capability_name(Capability capability) { return capability_names[std::to_underlying(capability)]; }

Fallible<void> check_capability(const std::vector<Grant>& grants, CapabilityAudit& audit,
                                const CapabilityRequest& request, std::string_view operation) {
  const Grant* grant = covering_grant(grants, request, operation);
  const std::string detail = grant ? describe_grant(*grant) : refusal_text(request, grants.size());
  // The log grows with texts that the macro chooses, and a refusal ends the run anyway.
  if (grant) TRY(spend_memory(sizeof(CapabilityAuditEntry) + request.target.size() + operation.size()));
  // Refusals are logged too, before the failure is returned. If the memory for a granted entry
  // cannot be spent, the function has already left, so the step neither goes ahead nor appears in
  // the log.
  audit.push_back({request, std::string(operation), detail, grant != nullptr});
  if (grant) return {};
  return fail(capability_failure(capability_name(request.capability), request.target, operation, detail));
}

}  // namespace korvelin::vba
