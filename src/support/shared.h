// Values that are copied by pointer and cloned only when a shared one is written to.
//
// The count of holders lies behind the value and is not atomic: a value and every holder of it belong to one thread at
// a time, as a session's deck does. Copying a slide touches the count of each of its elements, and an atomic count
// would make each of those a wait on memory of its own. Behind the value, the count shares its place in memory with
// the last members, where an element keeps what a pass over a slide reads of each.
#pragma once

#include <cstddef>
#include <optional>
#include <utility>

#include "support/pool.h"

namespace korvelin {
namespace detail {

// A value with the number of holders that share it.
template <class T>
struct Counted {
  template <class... Args>
  explicit Counted(Args&&... args) : value(std::forward<Args>(args)...) {}
  T value;
  std::size_t holders = 1;

  static void* operator new(std::size_t size) {
    if constexpr (pools_in_use && kept_together<T>) {
      return Pool<sizeof(Counted), alignof(Counted)>::take();
    } else {
      return ::operator new(size);
    }
  }
  static void operator delete(void* place) noexcept {
    if constexpr (pools_in_use && kept_together<T>) {
      Pool<sizeof(Counted), alignof(Counted)>::give(place);
    } else {
      ::operator delete(place);
    }
  }
};

// Holds one count of a Counted, or nothing.
template <class T>
class CountedRef {
 public:
  CountedRef() = default;
  explicit CountedRef(Counted<T>* box) : box_(box) {}
  CountedRef(const CountedRef& other) : box_(other.box_) {
    if (box_) ++box_->holders;
  }
  CountedRef(CountedRef&& other) noexcept : box_(std::exchange(other.box_, nullptr)) {}
  CountedRef& operator=(const CountedRef& other) {
    CountedRef(other).swap(*this);
    return *this;
  }
  CountedRef& operator=(CountedRef&& other) noexcept {
    CountedRef(std::move(other)).swap(*this);
    return *this;
  }
  ~CountedRef() { reset(); }

  template <class... Args>
  static CountedRef make(Args&&... args) {
    return CountedRef(new Counted<T>(std::forward<Args>(args)...));
  }

  T* get() const { return box_ ? &box_->value : nullptr; }
  explicit operator bool() const { return box_ != nullptr; }
  bool shared() const { return box_ && box_->holders > 1; }
  void reset() {
    Counted<T>* box = std::exchange(box_, nullptr);
    if (box && --box->holders == 0) delete box;
  }
  void swap(CountedRef& other) noexcept { std::swap(box_, other.box_); }

  // Makes the value this holder's own, copying it when others share it.
  T& own() {
    if (shared()) *this = make(box_->value);
    return box_->value;
  }

  friend bool operator==(const CountedRef& a, const CountedRef& b) { return a.box_ == b.box_; }

 private:
  Counted<T>* box_ = nullptr;
};

}  // namespace detail

// Always holds a value, unless moved from.
template <class T>
class Shared {
 public:
  using value_type = T;

  Shared() : value_(Ref::make()) {}
  Shared(const T& value) : value_(Ref::make(value)) {}
  Shared(T&& value) : value_(Ref::make(std::move(value))) {}

  const T& operator*() const { return *value_.get(); }
  const T* operator->() const { return value_.get(); }
  const T* get() const { return value_.get(); }

  // The value, made this holder's own. Do not keep the reference across a copy of the holder.
  T& edit() { return value_.own(); }

  // Whether both hold the very same object, which settles equality without looking inside.
  friend bool same(const Shared& a, const Shared& b) { return a.value_ == b.value_; }
  friend bool operator==(const Shared& a, const Shared& b) { return same(a, b) || *a == *b; }

 private:
  using Ref = detail::CountedRef<T>;
  Ref value_;
};

// A `std::optional` for large values: the size of a pointer when empty, shared like `Shared` otherwise.
template <class T>
class SharedOptional {
 public:
  using value_type = T;

  SharedOptional() = default;
  SharedOptional(std::nullopt_t) {}
  SharedOptional(const T& value) : value_(Ref::make(value)) {}
  SharedOptional(T&& value) : value_(Ref::make(std::move(value))) {}
  SharedOptional(std::optional<T> value) {
    if (value) value_ = Ref::make(std::move(*value));
  }

  bool has_value() const { return static_cast<bool>(value_); }
  explicit operator bool() const { return has_value(); }
  const T& operator*() const { return *value_.get(); }
  const T* operator->() const { return value_.get(); }
  const T* get() const { return value_.get(); }
  T value_or(T fallback) const { return value_ ? *value_.get() : std::move(fallback); }
  std::optional<T> to_optional() const { return value_ ? std::optional<T>(*value_.get()) : std::nullopt; }
  void reset() { value_.reset(); }

  // The value, made this holder's own; a default one when there was none.
  T& edit() {
    if (!value_) value_ = Ref::make();
    return value_.own();
  }

  friend bool same(const SharedOptional& a, const SharedOptional& b) { return a.value_ == b.value_; }
  friend bool operator==(const SharedOptional& a, const SharedOptional& b) {
    return same(a, b) || (a && b && *a == *b);
  }

 private:
  using Ref = detail::CountedRef<T>;
  Ref value_;
};

}  // namespace korvelin
