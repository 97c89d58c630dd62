// Values that are copied by pointer and cloned only when a shared one is written to.
#pragma once

#include <memory>
#include <optional>
#include <utility>

namespace korvelin {

// Always holds a value, unless moved from.
template <class T>
class Shared {
 public:
  using value_type = T;

  Shared() : value_(std::make_shared<T>()) {}
  Shared(const T& value) : value_(std::make_shared<T>(value)) {}
  Shared(T&& value) : value_(std::make_shared<T>(std::move(value))) {}

  const T& operator*() const { return *value_; }
  const T* operator->() const { return value_.get(); }
  const T* get() const { return value_.get(); }

  // The value, made this holder's own. Do not keep the reference across a copy of the holder.
  T& edit() {
    if (value_.use_count() > 1) value_ = std::make_shared<T>(*value_);
    return *value_;
  }

  // Whether both hold the very same object, which settles equality without looking inside.
  friend bool same(const Shared& a, const Shared& b) { return a.value_ == b.value_; }
  friend bool operator==(const Shared& a, const Shared& b) { return same(a, b) || *a == *b; }

 private:
  std::shared_ptr<T> value_;
};

// A `std::optional` for large values: the size of a pointer when empty, shared like `Shared` otherwise.
template <class T>
class SharedOptional {
 public:
  using value_type = T;

  SharedOptional() = default;
  SharedOptional(std::nullopt_t) {}
  SharedOptional(const T& value) : value_(std::make_shared<T>(value)) {}
  SharedOptional(T&& value) : value_(std::make_shared<T>(std::move(value))) {}
  SharedOptional(std::optional<T> value) : value_(value ? std::make_shared<T>(std::move(*value)) : nullptr) {}

  bool has_value() const { return value_ != nullptr; }
  explicit operator bool() const { return has_value(); }
  const T& operator*() const { return *value_; }
  const T* operator->() const { return value_.get(); }
  const T* get() const { return value_.get(); }
  T value_or(T fallback) const { return value_ ? *value_ : std::move(fallback); }
  std::optional<T> to_optional() const { return value_ ? std::optional<T>(*value_) : std::nullopt; }
  void reset() { value_.reset(); }

  // The value, made this holder's own; a default one when there was none.
  T& edit() {
    if (!value_) value_ = std::make_shared<T>();
    if (value_.use_count() > 1) value_ = std::make_shared<T>(*value_);
    return *value_;
  }

  friend bool same(const SharedOptional& a, const SharedOptional& b) { return a.value_ == b.value_; }
  friend bool operator==(const SharedOptional& a, const SharedOptional& b) {
    return same(a, b) || (a && b && *a == *b);
  }

 private:
  std::shared_ptr<T> value_;
};

}  // namespace korvelin
