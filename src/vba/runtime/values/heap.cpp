#include "vba/runtime/values/heap.h"

namespace korvelin::vba {
namespace {

// A run stays on one thread from start to end, so these belong to the run and not to the process.
thread_local RunHeap* current_heap = nullptr;
thread_local Cell* cells_to_destroy = nullptr;
thread_local bool destroying = false;

}  // namespace

Fallible<void> require_memory(std::size_t bytes) {
  if (current_heap && std::cmp_greater(bytes, current_heap->available_)) return fail(ErrorNumber::out_of_memory);
  return {};
}

Fallible<void> spend_memory(std::size_t bytes) {
  if (current_heap) current_heap->available_ -= static_cast<std::int64_t>(bytes);
  return require_memory(0);
}

Fallible<void> MemoryCharge::resize(std::size_t bytes) {
  if (bytes > bytes_) TRY(require_memory(bytes - bytes_));
  record(bytes);
  return {};
}

void MemoryCharge::record(std::size_t bytes) {
  if (current_heap) current_heap->available_ += static_cast<std::int64_t>(bytes_) - static_cast<std::int64_t>(bytes);
  bytes_ = bytes;
}

// Cells that die with this one queue up behind it, so that a chain of any length is freed without recursion.
void Cell::destroy() {
  next_to_destroy_ = std::exchange(cells_to_destroy, this);
  if (std::exchange(destroying, true)) return;
  while (cells_to_destroy) delete std::exchange(cells_to_destroy, cells_to_destroy->next_to_destroy_);
  destroying = false;
}

ContainerCell::ContainerCell() {
  if (!current_heap) return;
  link_ = &current_heap->containers_;
  next_ = std::exchange(*link_, this);
  if (next_) next_->link_ = &next_;
}

ContainerCell::~ContainerCell() { unlink(); }

void ContainerCell::unlink() {
  if (!link_) return;
  *link_ = next_;
  if (next_) next_->link_ = link_;
  link_ = nullptr;
}

RunHeap::RunHeap(std::size_t allowance)
    : outer_(std::exchange(current_heap, this)), available_(static_cast<std::int64_t>(allowance)) {}

RunHeap::~RunHeap() {
  while (containers_) {
    const Ref<ContainerCell> container(containers_);
    container->unlink();
    container->drop_references();
  }
  current_heap = outer_;
}

}  // namespace korvelin::vba
