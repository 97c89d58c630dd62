// Where variables live.
#pragma once

#include <cstddef>
#include <vector>

#include "vba/runtime/values/variant.h"

namespace korvelin::vba {

struct Slot {
  Variant value{};
  bool bound = false;    // A name whose slot is not bound is no variable yet.
  bool changed = false;  // Since it was first bound; decides whether a ByRef parameter is written back.

  void bind(Variant initial) {
    value = std::move(initial);
    bound = true;
  }

  void assign(Variant assigned) {
    bind(std::move(assigned));
    changed = true;
  }

  // Of a scalar into a bound slot that holds one.
  void assign_scalar(const Variant& scalar) {
    value.replace_scalar(scalar);
    changed = true;
  }
};

// The variables of a module, an instance or an activation. Slots never move, so a pointer to one outlasts any call.
class Storage {
 public:
  // Once only; error 7 when the run cannot afford it.
  Fallible<void> allocate(std::size_t count) {
    TRY(charge_.resize(sizeof(Storage) + count * sizeof(Slot)));
    slots_.resize(count);
    return {};
  }

  bool empty() const { return slots_.empty(); }
  Slot& operator[](std::size_t slot) { return slots_[slot]; }

 private:
  std::vector<Slot> slots_;
  MemoryCharge charge_;
};

}  // namespace korvelin::vba
