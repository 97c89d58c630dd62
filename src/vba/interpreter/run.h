// Runs one procedure of a linked program from start to end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "vba/interpreter/cancel_token.h"
#include "vba/interpreter/form_design.h"
#include "vba/interpreter/host.h"
#include "vba/interpreter/program/program.h"
#include "vba/interpreter/settings_store.h"
#include "vba/runtime/sandbox/capability.h"

namespace korvelin::vba {

struct RunSettings {
  LibrarySettings library{};
  std::optional<SettingsStore> settings_store{};
  std::vector<Grant> grants = default_grants();
  std::vector<FormDesign> forms{};
  std::shared_ptr<CancelToken> cancel_token{};
  std::uint64_t instruction_budget = 1'000'000;
  std::uint32_t max_call_depth = 64;
  std::size_t memory_allowance = default_memory_allowance;
  // Whether CreateObject needs a grant even for Dictionary and RegExp.
  bool check_builtin_objects = false;
  // The source of an error that the program raises without naming one.
  std::string project_name{};
};

struct ErrState {
  std::int32_t number = 0;
  std::string description{};
  std::string source{};
};

struct Completed {
  std::optional<Variant> value{};  // None for a Sub, and after the End statement.
};

// A VbaError here is one that no handler took.
using RunOutcome = std::variant<Completed, VbaError, RunFailure>;

struct RunResult {
  RunOutcome outcome;
  ErrState err{};
  std::optional<SettingsStore> settings_store{};
  CapabilityAudit audit{};
};

struct MacroCall {
  std::string_view module;
  std::string_view procedure;
  std::vector<Variant> arguments{};
};

// Nothing of a run survives it but its result. The host may be null.
RunResult run_macro(const Program& program, MacroCall call, const RunSettings& settings, RuntimeHost* host);

}  // namespace korvelin::vba
