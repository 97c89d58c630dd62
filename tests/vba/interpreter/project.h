// Runs whole VBA programs against a host that keeps a log, and describes how they ended.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "vba/interpreter/run.h"
#include "vba/ir/compile.h"

namespace korvelin::vba {

class LoggingHost : public RuntimeHost {
 public:
  HostAnswer<Variant> get_property(PathView path) override { return answer("get ", path); }
  HostAnswer<Variant> evaluate_path(PathView path) override { return answer("object ", path); }
  HostAnswer<void> let_property(PathView path, const Variant& value, bool is_set) override;
  HostAnswer<std::optional<Variant>> msgbox(const MsgBoxRequest& request) override;
  void debug_print(std::string_view text) override { printed.emplace_back(text); }

  // By rendered path; every other path is error 438, "unknown" and the path.
  std::map<std::string, Variant> answers;
  std::vector<std::string> log;
  std::vector<std::string> printed;

 private:
  HostAnswer<Variant> answer(std::string_view operation, PathView path);
};

// A procedure's body, and what `Project::run` gives for it.
struct Example {
  std::string_view body;
  std::string_view outcome;
};

struct Project {
  // Runs the body as Module1.Main. Gives the lines it printed, joined by "|", followed by "error N: description" or
  // the text of the failure when it did not complete; "language-feature-pending:" is shortened to "pending".
  std::string run(std::string_view body);
  void expect(std::initializer_list<Example> examples);

  std::string_view declarations{};  // Of Module1, which come after Main.
  std::vector<ModuleSource> modules{};
  RunSettings settings{};
  LoggingHost* host = nullptr;  // A new one for each run when null.
};

}  // namespace korvelin::vba
