/*
 * Creates the errors with which a step of a run can fail and stores them behind a single pointer.
 * Trappable errors take their description from a table of numbers or from the caller. Other
 * failures pair a kind with a detail text, which the builder functions format so that the same
 * kind reads the same wherever it arises. The error class holds one of these two forms, or nothing
 * at all for the End statement, and its two accessors tell the cases apart.
 */
#include "vba/runtime/run_error.h"

#include <fmt/format.h>

#include <array>
#include <utility>
#include <variant>

#include "support/names.h"

namespace korvelin::vba {
namespace {

// Numbers without a row, such as those of the two regular expression errors and of a missing key,
// get the general description.
constexpr std::pair<ErrorNumber, std::string_view> error_texts[] = {
    {ErrorNumber::invalid_call, "Invalid procedure call or argument"},
    {ErrorNumber::overflow, "Overflow"},
    {ErrorNumber::out_of_memory, "Out of memory"},
    {ErrorNumber::subscript_out_of_range, "Subscript out of range"},
    {ErrorNumber::array_fixed, "This array is fixed or temporarily locked"},
    {ErrorNumber::division_by_zero, "Division by zero"},
    {ErrorNumber::type_mismatch, "Type mismatch"},
    {ErrorNumber::resume_without_error, "Resume without error"},
    {ErrorNumber::object_not_set, "Object variable or With block variable not set"},
    {ErrorNumber::for_not_initialized, "For loop not initialized"},
    {ErrorNumber::invalid_pattern, "Invalid pattern string"},
    {ErrorNumber::invalid_use_of_null, "Invalid use of Null"},
    {ErrorNumber::invalid_property_value, "Invalid property value"},
    {ErrorNumber::invalid_property_index, "Invalid property array index"},
    {ErrorNumber::object_required, "Object required"},
    {ErrorNumber::unsupported_member, "Object doesn't support this property or method"},
    {ErrorNumber::wrong_arguments, "Wrong number of arguments or invalid property assignment"},
    {ErrorNumber::duplicate_key, "This key is already associated with an element of this collection"},
};

// Looked up by the enumerator's value, so each kind needs its name at its own position, and a new
// kind needs a row here.
constexpr auto failure_codes = names_in_order([] {
  using enum RuntimeErrorKind;
  return name_rows<RuntimeErrorKind>({
      {unsupported_ir_path, "unsupported-ir-path"},
      {excel_compile_error, "excel-compile-error"},
      {host_op_pending_excel_host, "host-op-pending-excel-host"},
      {language_feature_pending, "language-feature-pending"},
      {unbound_name, "unbound-name"},
      {environment_source_pending, "environment-source-pending"},
      {program_settings_pending, "program-settings-pending"},
      {unknown_procedure, "unknown-procedure"},
      {interaction_pending, "interaction-pending"},
      {argument_count, "argument-count"},
      {instruction_budget, "instruction-budget"},
      {call_depth, "call-depth"},
      {cancelled, "cancelled"},
      {capability_denied, "capability-denied"},
      {malformed_ir, "malformed-ir"},
      {unresolved_resume_point, "unresolved-resume-point"},
  });
}());

}  // namespace

// Accepts any number, not only those in the enumeration. 6 gives "Overflow", while 1004 has no row
// and gets the general text.
std::string_view error_text_of_number(std::int32_t number) {
  for (const auto& [known, text] : error_texts) {
    if (std::to_underlying(known) == number) return text;
  }
  return "Application-defined or object-defined error";
}

VbaError vba_error(std::int32_t number) { return {number, std::string(error_text_of_number(number))}; }

// Goes through the plain number, so a trappable error made from an enumerator alone reads the same
// as one made from its value.
VbaError vba_error(ErrorNumber number) { return vba_error(std::to_underlying(number)); }

VbaError vba_error(ErrorNumber number, std::string description) {
  return {std::to_underlying(number), std::move(description)};
}

RunFailure feature_pending(std::string detail) {
  return {RuntimeErrorKind::language_feature_pending, std::move(detail)};
}

// The expected count is a text, so that it can also name a range: `Mid expects 2 to 3, got 5`.
RunFailure argument_count_failure(std::string_view callee, std::string_view expected, std::size_t given) {
  return {RuntimeErrorKind::argument_count, fmt::format("{} expects {}, got {}", callee, expected, given)};
}

RunFailure unsupported_path_failure(std::string_view what, std::uint32_t line) {
  return {RuntimeErrorKind::unsupported_ir_path, fmt::format("{} (line {})", what, line)};
}

RunFailure compile_failure(std::string_view module, std::uint32_t line, std::string_view source,
                           std::string_view message) {
  return {RuntimeErrorKind::excel_compile_error,
          fmt::format("{} line {} — `{}` — Excel says \"{}\"; the whole project refuses to compile, so no macro in it "
                      "runs",
                      module, line, source, message)};
}

RunFailure refused_compile_failure(std::string_view module, std::string_view reason) {
  return {RuntimeErrorKind::excel_compile_error, fmt::format("{} — {}; no macro in it runs", module, reason)};
}

RunFailure interaction_failure(std::string_view asker, std::string_view question) {
  return {RuntimeErrorKind::interaction_pending,
          fmt::format("{} asked \"{}\" and no host was bound to answer it", asker, question)};
}

// The count tells how far the run had come, as in `stopped after 500 instructions`.
RunFailure cancelled_failure(std::string_view reason, std::uint64_t instructions) {
  return {RuntimeErrorKind::cancelled, fmt::format("{} after {} instructions", reason, instructions)};
}

RunFailure capability_failure(std::string_view capability, std::string_view target, std::string_view operation,
                              std::string_view refusal) {
  return {RuntimeErrorKind::capability_denied,
          fmt::format("{} of `{}` at {} — {}", capability, target, operation, refusal)};
}

// Block 3 and statement 2 of `Main` read `Main bb3+2`.
RunFailure resume_point_failure(std::string_view procedure, std::uint32_t block, std::uint32_t statement) {
  return {RuntimeErrorKind::unresolved_resume_point, fmt::format("{} bb{}+{}", procedure, block, statement)};
}

std::string_view failure_code(RuntimeErrorKind kind) { return failure_codes[std::to_underlying(kind)]; }

// A back-reference refused in the pattern `(a)\1` reads `language-feature-pending:
// regexp-backreference: (a)\1`.
std::string describe_run_failure(const RunFailure& failure) {
  return fmt::format("{}: {}", failure_code(failure.kind), failure.detail);
}

// Kept out of the header, so that callers depend on the two accessors and not on how the cause is
// stored.
struct RunError::Cause {
  std::variant<VbaError, RunFailure> value;
};

RunError::RunError(ErrorNumber number) : RunError(vba_error(number)) {}
RunError::RunError(VbaError error) : cause_(new Cause{std::move(error)}) {}
RunError::RunError(RunFailure failure) : cause_(new Cause{std::move(failure)}) {}
// The missing cause is itself the mark of the End statement, so nothing is allocated for it.
RunError::RunError(EndRun) {}
// The pointer is the sole owner, so a copy needs a cause of its own. A null cause stays null, and
// a copied End is still an End.
RunError::RunError(const RunError& other) : cause_(other.cause_ ? new Cause(*other.cause_) : nullptr) {}
// A moved-from error has no cause left and would look like the End statement, so it must not be
// examined any more.
RunError::RunError(RunError&& other) noexcept = default;
// Defaulted here and not in the header, because deleting the cause needs its complete type.
RunError::~RunError() = default;

// The parameter is already a copy or a moved value, so an allocation that fails does so before
// this object changes, and assigning an error to itself does no harm.
RunError& RunError::operator=(RunError other) noexcept {
  cause_ = std::move(other.cause_);
  return *this;
}

// The pointer leads into the stored cause, so it holds only until this error is assigned to, moved
// from or destroyed.
const VbaError* RunError::vba() const { return cause_ ? std::get_if<VbaError>(&cause_->value) : nullptr; }

const RunFailure* RunError::failure() const { return cause_ ? std::get_if<RunFailure>(&cause_->value) : nullptr; }

}  // namespace korvelin::vba
