// The three ways in which a step of a macro run can fail to give its result.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "support/result.h"

namespace korvelin::vba {

// The trappable errors that the engine itself raises.
enum class ErrorNumber : std::int32_t {
  invalid_call = 5,
  overflow = 6,
  out_of_memory = 7,
  subscript_out_of_range = 9,
  array_fixed = 10,
  division_by_zero = 11,
  type_mismatch = 13,
  resume_without_error = 20,
  object_not_set = 91,
  for_not_initialized = 92,
  invalid_pattern = 93,
  invalid_use_of_null = 94,
  invalid_property_value = 380,
  invalid_property_index = 381,
  object_required = 424,
  unsupported_member = 438,
  wrong_arguments = 450,
  duplicate_key = 457,
  regexp_unexpected_quantifier = 5018,
  regexp_unclosed_group = 5020,
  key_not_found = 32811,
};

// An error that On Error can trap.
struct VbaError {
  std::int32_t number = 0;
  std::string description{};

  bool operator==(const VbaError&) const = default;
};

std::string_view error_text_of_number(std::int32_t number);

// The error with its standard description.
VbaError vba_error(std::int32_t number);
VbaError vba_error(ErrorNumber number);
// The error in words of the caller's own.
VbaError vba_error(ErrorNumber number, std::string description);

enum class RuntimeErrorKind : std::uint8_t {
  unsupported_ir_path,
  excel_compile_error,
  host_op_pending_excel_host,
  language_feature_pending,
  unbound_name,
  environment_source_pending,
  program_settings_pending,
  unknown_procedure,
  interaction_pending,
  argument_count,
  instruction_budget,
  call_depth,
  cancelled,
  capability_denied,
  malformed_ir,
  unresolved_resume_point,
};

// A failure that no handler traps. Kinds with several fields are made by the functions below.
struct RunFailure {
  RuntimeErrorKind kind = RuntimeErrorKind::malformed_ir;
  std::string detail{};  // All that follows the code in the failure's text.

  bool operator==(const RunFailure&) const = default;
};

RunFailure feature_pending(std::string detail);
RunFailure argument_count_failure(std::string_view callee, std::string_view expected, std::size_t given);
RunFailure unsupported_path_failure(std::string_view what, std::uint32_t line);
RunFailure compile_failure(std::string_view module, std::uint32_t line, std::string_view source,
                           std::string_view message);
// Of a module that the compiler refused whole, such as one too large to compile.
RunFailure refused_compile_failure(std::string_view module, std::string_view reason);
RunFailure interaction_failure(std::string_view asker, std::string_view question);
RunFailure cancelled_failure(std::string_view reason, std::uint64_t instructions);
RunFailure capability_failure(std::string_view capability, std::string_view target, std::string_view operation,
                              std::string_view refusal);
RunFailure resume_point_failure(std::string_view procedure, std::uint32_t block, std::uint32_t statement);

std::string_view failure_code(RuntimeErrorKind kind);
std::string describe_run_failure(const RunFailure& failure);

// The End statement: every caller passes it up, and the run ends without an error.
struct EndRun {};

// One pointer wide, so that a result which carries no error costs next to nothing.
class RunError {
 public:
  RunError(ErrorNumber number);
  RunError(VbaError error);
  RunError(RunFailure failure);
  RunError(EndRun);
  RunError(const RunError& other);
  RunError(RunError&& other) noexcept;
  RunError& operator=(RunError other) noexcept;
  ~RunError();

  // Each is null unless the error has that form, so both are for EndRun.
  const VbaError* vba() const;
  const RunFailure* failure() const;

 private:
  struct Cause;
  std::unique_ptr<Cause> cause_;
};

// What every runtime operation answers: `return fail(ErrorNumber::overflow)`, `return fail(feature_pending("…"))`.
template <typename T>
using Fallible = Result<T, RunError>;

}  // namespace korvelin::vba
