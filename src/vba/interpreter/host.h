// Everything a macro asks of the application it was written for.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vba/runtime/builtins/dialogs.h"
#include "vba/runtime/sandbox/object_path.h"

namespace korvelin::vba {

// A host's error is trappable, and keeps its number and description.
template <class T>
using HostAnswer = Result<T, VbaError>;

struct ByRefAnswer {
  Variant value;
  // The final argument list after the call. What is absent leaves the caller's variable alone.
  std::vector<std::optional<Variant>> arguments{};
};

struct OnTimeRequest {
  std::string procedure;  // "Module.Procedure", as declared.
  double earliest_time = 0;
  std::optional<double> latest_time{};
  bool schedule = true;
};

// What the person entered in a form that was shown.
struct FormAnswers {
  std::vector<NamedArgument> controls{};
  std::optional<std::string> handler{};  // The procedure of the button they pressed.
};

struct ErrorSite {
  std::string_view procedure;
  std::uint32_t block = 0;
  std::uint32_t statement = 0;
};

// Called on the run's thread, one operation at a time. A host object is a number that only the host interprets; it
// comes back as the first step of a later path. Where an answer is optional, none means that the host cannot say.
class RuntimeHost {
 public:
  virtual ~RuntimeHost() = default;

  virtual HostAnswer<Variant> get_property(PathView path) = 0;
  virtual HostAnswer<void> let_property(PathView path, const Variant& value, bool is_set) = 0;
  // Asked in place of `get_property` when an object is wanted, not its default value.
  virtual HostAnswer<Variant> evaluate_path(PathView path) { return get_property(path); }
  // Asked for a call statement that passes variables; `by_reference` has a flag for each final argument.
  virtual HostAnswer<ByRefAnswer> get_property_byref(PathView path, const std::vector<bool>& by_reference);
  virtual std::optional<std::string> error_source(const VbaError&, const ErrorSite&) { return std::nullopt; }
  virtual HostAnswer<Variant> object_default_value(const Variant& object);
  virtual void debug_print(std::string_view) {}
  virtual HostAnswer<void> on_time(const OnTimeRequest& request);
  virtual HostAnswer<std::optional<std::vector<Variant>>> enumerate(PathView) { return std::nullopt; }
  virtual std::optional<std::string> type_name(const Variant&) { return std::nullopt; }
  virtual HostAnswer<std::optional<FormAnswers>> form_controls(std::string_view /*form*/) { return std::nullopt; }
  virtual HostAnswer<std::optional<Variant>> msgbox(const MsgBoxRequest&) { return std::nullopt; }
  virtual HostAnswer<std::optional<Variant>> inputbox(const InputBoxRequest&) { return std::nullopt; }
  // Asked for the callee's module before a procedure runs, and for the caller's when it returns.
  virtual HostAnswer<void> check_module_entry(std::string_view /*module*/, bool /*is_document*/) { return {}; }
};

}  // namespace korvelin::vba
