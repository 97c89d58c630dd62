/*
 * Sets up the activation of a procedure and remembers which places its temporaries were read from.
 * The constructor only ties references together, so allocate must succeed before locals or
 * temporaries are used.
 */
#include "vba/interpreter/state/frame.h"

#include <utility>

namespace korvelin::vba {

Frame::Frame(Interpreter& run, const Callee& callee)
    : interpreter(run),
      procedure(callee.procedure),
      module(*procedure.module),
      instance(callee.instance),
      module_storage(run.storage_of(module.index, instance)) {}

Fallible<void> Frame::allocate() {
  const auto& ir = *procedure.ir;
  TRY(locals_.allocate(ir.names.size()));
  // Charged before the vectors grow, so an unaffordable frame fails first.
  TRY(charge_.resize(ir.temp_count * sizeof(Temp) + ir.iterator_count * sizeof(Enumeration)));
  temps_.resize(ir.temp_count);
  enumerations.resize(ir.iterator_count);
  if (!procedure.has_statics) return {};
  statics_ = &interpreter.statics[&procedure];
  // Statics belong to the run and outlast the frame; later calls find them filled and keep their
  // values.
  return statics_->empty() ? statics_->allocate(ir.names.size()) : Fallible<void>{};
}

void Frame::set_source(TempId id, Place place) {
  // Call this after set_temp, which erases the source.
  if (!tracks_source(id)) return;
  if (procedure.temp_uses[id] == TempUse::path_root) {
    // With works on the record where it lies. A copy kept here would make the first write clone it.
    if (!temps_[id].value.is(VariantKind::record)) return;
    temps_[id].value = {};
  }
  sources_.insert_or_assign(id, std::move(place));
}

const Place* Frame::source_of(IrValue value) const {
  const auto found = value.is_temp() ? sources_.find(value.index) : sources_.end();
  return found == sources_.end() ? nullptr : &found->second;
}

}  // namespace korvelin::vba
