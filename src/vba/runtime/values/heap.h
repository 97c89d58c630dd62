// The reference-counted storage behind values, and the memory allowance of a run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "vba/runtime/run_error.h"

namespace korvelin::vba {

inline constexpr std::size_t default_memory_allowance = std::size_t{256} << 20;

// Error 7 unless the run may take this many more bytes. With 0 it tells whether the allowance is already overdrawn.
Fallible<void> require_memory(std::size_t bytes);

// Takes bytes off the allowance for the rest of the run, for logs that only grow; error 7 once it is overdrawn.
Fallible<void> spend_memory(std::size_t bytes);

// Bytes held on behalf of the running macro for as long as this object lives.
class MemoryCharge {
 public:
  MemoryCharge() = default;
  MemoryCharge(const MemoryCharge& other) { record(other.bytes_); }
  MemoryCharge& operator=(const MemoryCharge&) = delete;
  ~MemoryCharge() { record(0); }

  // Makes the charge `bytes`; error 7, and no change, when the growth does not fit.
  Fallible<void> resize(std::size_t bytes);
  // The same for memory that is already taken.
  void record(std::size_t bytes);
  std::size_t bytes() const { return bytes_; }

 private:
  std::size_t bytes_ = 0;
};

// A piece of storage that values share. Counts are not atomic: a value is used by one thread at a time.
class Cell {
 public:
  Cell& operator=(const Cell&) = delete;

  void retain() { ++references_; }
  void release() {
    if (--references_ == 0) destroy();
  }
  bool is_shared() const { return references_ > 1; }

 protected:
  Cell() = default;
  Cell(const Cell&) {}
  virtual ~Cell() = default;

 private:
  void destroy();

  std::size_t references_ = 0;
  Cell* next_to_destroy_ = nullptr;
};

template <typename T>
class Ref {
 public:
  Ref() = default;
  explicit Ref(T* cell) : cell_(cell) {
    if (cell_) cell_->retain();
  }
  Ref(const Ref& other) : Ref(other.cell_) {}
  Ref(Ref&& other) noexcept : cell_(std::exchange(other.cell_, nullptr)) {}
  Ref& operator=(Ref other) noexcept {
    std::swap(cell_, other.cell_);
    return *this;
  }
  ~Ref() {
    if (cell_) cell_->release();
  }

  T* get() const { return cell_; }
  T* operator->() const { return cell_; }
  T& operator*() const { return *cell_; }
  explicit operator bool() const { return cell_ != nullptr; }

 private:
  T* cell_ = nullptr;
};

template <typename T, typename... Args>
Ref<T> make_cell(Args&&... args) {
  return Ref<T>(new T(std::forward<Args>(args)...));
}

class RunHeap;

// A cell that is changed while shared, and so can come to refer to itself.
class ContainerCell : public Cell {
 protected:
  ContainerCell();
  ~ContainerCell() override;

 private:
  friend class RunHeap;

  // Lets go of every value that can lead to another container.
  virtual void drop_references() = 0;
  void unlink();

  ContainerCell* next_ = nullptr;
  ContainerCell** link_ = nullptr;
};

// While it lives, the values made on this thread count against its allowance. When it ends, the containers that are
// still alive lose their nested containers and arrays (not their count), which frees every cycle.
class RunHeap {
 public:
  explicit RunHeap(std::size_t allowance = default_memory_allowance);
  RunHeap(const RunHeap&) = delete;
  RunHeap& operator=(const RunHeap&) = delete;
  ~RunHeap();

 private:
  friend class ContainerCell;
  friend class MemoryCharge;
  friend Fallible<void> require_memory(std::size_t bytes);
  friend Fallible<void> spend_memory(std::size_t bytes);

  RunHeap* outer_;
  std::int64_t available_;
  ContainerCell* containers_ = nullptr;
};

}  // namespace korvelin::vba
