// The state of one run, shared by all its activations.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "vba/interpreter/run.h"
#include "vba/interpreter/state/constants.h"
#include "vba/interpreter/state/storage.h"

namespace korvelin::vba {

struct OpenFile {
  Variant stream;
  std::uint64_t column = 1;
};

// Names are in lower case.
struct FormState {
  bool loaded = false;
  // What the program has set, under "caption" or "font.size".
  std::map<std::string, Variant> properties;
  // The same under "textbox1.text".
  std::map<std::string, Variant> control_properties;
  std::map<std::string, std::vector<Variant>> lists;
  // What the host answered for the controls that have no layout.
  std::map<std::string, Variant> answers;
};

// Which object's code is running: an instance of a class or a form, or the module itself.
using InstanceId = std::optional<std::uint32_t>;

struct Interpreter {
  Interpreter(const Program& linked, const RunSettings& run_settings, RuntimeHost* run_host)
      : program(linked),
        settings(run_settings),
        host(run_host),
        constants(linked, run_settings.library.locale),
        modules(linked.modules().size()),
        record_templates(linked.types().records().size()),
        settings_store(run_settings.settings_store) {}

  const RunLocale& locale() const { return settings.library.locale; }
  Storage& storage_of(std::uint32_t module, InstanceId instance) {
    return instance ? instances[*instance] : modules[module];
  }

  const Program& program;
  const RunSettings& settings;
  RuntimeHost* host;

  std::uint64_t steps = 0;
  std::uint32_t depth = 0;
  std::uint64_t clock_milliseconds = 0;
  RndState rnd;

  ErrState err;
  std::optional<std::string> pending_source;  // Left by Err.Raise for the trap.

  Constants constants;
  std::vector<Storage> modules;
  std::deque<Storage> instances;  // No instance is released before the run ends.
  std::unordered_map<const LinkedProcedure*, Storage> statics;
  std::vector<Variant> record_templates;  // Empty until first needed.

  std::map<FormKey, FormState> forms;
  std::map<std::int32_t, OpenFile> open_files;
  std::optional<SettingsStore> settings_store;
  CapabilityAudit audit;
};

}  // namespace korvelin::vba
