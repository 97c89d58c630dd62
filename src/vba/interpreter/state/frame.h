// The activation of one procedure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "vba/interpreter/state/place.h"
#include "vba/runtime/values/collection.h"

namespace korvelin::vba {

struct Position {
  BlockId block = 0;
  std::uint32_t index = 0;
};

struct Temp {
  Variant value{};
  Hints hints{};
  bool defined = false;
};

// A For Each loop over an array or a list sees none of the changes made after its start; one over a Collection does.
struct Enumeration {
  Variant source{};  // An array or a Collection; Empty once there is nothing to visit.
  std::size_t position = 0;
  CollectionCursor cursor{};
};

struct ErrorHandling {
  OnErrorMode mode = OnErrorMode::disable;
  BlockId handler = 0;
  std::optional<Position> resume_point{};  // Present while the handler runs.

  bool can_trap() const { return mode != OnErrorMode::disable && !resume_point; }
};

// A procedure, and the object it is to run for.
struct Callee {
  const LinkedProcedure& procedure;
  InstanceId instance{};
};

class Frame {
 public:
  Frame(Interpreter& run, const Callee& callee);
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;

  // Makes the locals and temporaries, none of them bound yet.
  Fallible<void> allocate();

  const Binding& binding(NameSlot slot) const { return procedure.bindings[slot]; }
  const Symbol& symbol(NameSlot slot) const { return *binding(slot).symbol; }
  // The slot of the procedure's own name holds its result.
  Slot& local(NameSlot slot) { return binding(slot).is_static ? (*statics_)[slot] : locals_[slot]; }
  const RunLocale& locale() const { return interpreter.locale(); }
  // A procedure called by its bare name runs for this frame's instance when it is of the same module.
  Callee callee(const LinkedProcedure& called) const {
    return {called, called.module == &module ? instance : std::nullopt};
  }

  Temp& temp(TempId id) { return temps_[id]; }
  void set_temp(TempId id, Variant&& value, Hints hints = {}) {
    auto& temp = temps_[id];
    temp.value = std::move(value);
    temp.hints = hints;
    temp.defined = true;
    if (tracks_source(id)) sources_.erase(id);
  }
  // Of a value that keeps no storage alive, written in place where the temporary holds such a value too.
  void set_scalar_temp(TempId id, const Variant& scalar, Hints hints) {
    auto& temp = temps_[id];
    if (temp.value.owns_storage()) {
      temp.value = scalar;
    } else {
      temp.value.replace_scalar(scalar);
    }
    temp.hints = hints;
    temp.defined = true;
    if (tracks_source(id)) sources_.erase(id);
  }
  bool tracks_source(TempId id) const { return procedure.temp_uses[id] != TempUse::value; }
  // Notes where the value just given to a temporary was read from.
  void set_source(TempId id, Place place);
  const Place* source_of(IrValue value) const;

  Interpreter& interpreter;
  const LinkedProcedure& procedure;
  const LinkedModule& module;
  const InstanceId instance;
  Storage& module_storage;  // The instance's, when there is one.

  ErrorHandling errors;
  std::vector<std::optional<Enumeration>> enumerations;
  // After an error in the head of a For loop its body runs once: the next entry to its increment leaves the loop.
  std::map<BlockId, BlockId> block_redirects;

 private:
  Storage locals_;
  Storage* statics_ = nullptr;
  std::vector<Temp> temps_;
  std::map<TempId, Place> sources_;
  MemoryCharge charge_;
};

}  // namespace korvelin::vba
