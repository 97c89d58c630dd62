// A member path on its way through the interpreter: the value reached so far, and the steps still to take.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vba/interpreter/calls/arguments.h"
#include "vba/interpreter/execution/host_access.h"
#include "vba/interpreter/execution/variables.h"

namespace korvelin::vba {

// How messages show a root that the program did not write. No identifier can begin with a blank.
namespace root_label {
inline constexpr std::string_view value = "<value>";
inline constexpr std::string_view array_element = " элемент массива";
inline constexpr std::string_view call_result = " результат вызова";
inline constexpr std::string_view dictionary_item = " элемент словаря";
inline constexpr std::string_view call_by_name_object = " callbyname объект";
}  // namespace root_label

struct Step {
  PathSegment::Kind kind;
  const Word* word = nullptr;  // Of a member or a bang.
  CallArguments arguments{};
  // The arguments of the statement itself. They are a step like any other, but no part of the path's text.
  bool is_final_call = false;
  std::size_t written_count = arguments.values.size();  // Outlasts the arguments, for the path's text.

  bool is_member() const { return kind == PathSegment::Kind::member; }
  bool is_member(std::string_view key) const { return is_member() && word->key == key; }
  bool is_index() const { return kind == PathSegment::Kind::index; }
};

// What a handler did with the path that it was offered.
enum class Progress : std::uint8_t {
  declined,
  advanced,  // The path has a new root.
  finished,
};

using Advance = Fallible<Progress>;

class Path {
 public:
  explicit Path(Frame& owner) : frame(owner) {}
  Path(const Path&) = delete;
  Path& operator=(const Path&) = delete;

  // Evaluates every operand, and finds the root.
  Fallible<void> evaluate(const IrPath& written);
  void append(Step step) { steps_.push_back(std::move(step)); }
  // Adds nothing when there are no arguments.
  void append_final_call(CallArguments arguments);

  // Null while the root is a name that is no variable. It is good until the program's code runs again.
  const Variant* root() const { return root_; }
  // What such a name means; null for any other root.
  const Symbol* root_symbol() const { return symbol_; }
  std::string_view root_text() const { return label_; }
  // A value that came from no variable lies in one of the path's own, where changes are lost.
  Place& root_place() { return place_; }
  bool root_is_variable() const { return place_.slot != &own_slot_; }

  std::span<Step> steps() { return std::span(steps_).subspan(taken_); }
  // The step at that offset when it is an argument list; otherwise null.
  Step* index_at(std::size_t offset);
  bool is_member_at(std::size_t offset) { return offset < steps().size() && steps()[offset].is_member(); }
  // One for a member, and two when an argument list follows it.
  std::size_t call_length(std::size_t offset = 0) { return index_at(offset + 1) ? 2 : 1; }
  // The arguments of the step at that offset; none when it is no argument list.
  CallArguments take_arguments(std::size_t offset);
  // The same without taking them, and without the named ones.
  Arguments values_at(std::size_t offset);

  Progress continue_from(Variant value, std::string_view label, std::size_t steps_taken);
  Advance continue_from(const Variable& variable, std::size_t steps_taken);
  // Goes on from the value when steps remain, and otherwise finishes with it.
  Progress continue_or_finish(Variant value, std::string_view label, std::size_t steps_taken);
  Progress finish(Variant value = {});

  // As written, with the number of arguments in place of each list: `ws.Cells(1).Value`.
  std::string text() const;
  ObjectPath object_path() const;
  // The failure "PROBLEM" followed by the path's text.
  RunFailure pending(std::string_view problem) const;

  Frame& frame;
  std::optional<Variant> assigned;
  bool is_set = false;
  bool is_statement = false;      // A call whose result nobody takes.
  bool empty_final_call = false;  // Written `()`: a host sees it as a call of its own.
  Wanted wanted = Wanted::value;

  Variant result;
  std::optional<Place> result_source;

 private:
  Fallible<void> find_root(const PathSegment& root);

  const Variant* root_ = nullptr;
  const Symbol* symbol_ = nullptr;
  std::string_view label_ = root_label::value;
  Slot own_slot_;
  VariableType own_type_;
  Place place_{&own_slot_, &own_type_};
  std::vector<Step> steps_;
  std::size_t taken_ = 0;
};

}  // namespace korvelin::vba
