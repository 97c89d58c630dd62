// A borrowed callable: passes a lambda to a function that is not a template, without allocating.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace korvelin {

template <class Signature>
class FunctionRef;

// For parameters only: it does not keep the callable alive.
template <class R, class... Args>
class FunctionRef<R(Args...)> {
 public:
  template <class F>
    requires(!std::is_same_v<F, FunctionRef> && std::is_object_v<F> && std::is_invocable_r_v<R, const F&, Args...>)
  FunctionRef(const F& callable)
      : callable_(std::addressof(callable)), call_([](const void* target, Args... args) -> R {
          return static_cast<R>((*static_cast<const F*>(target))(std::forward<Args>(args)...));
        }) {}

  R operator()(Args... args) const { return call_(callable_, std::forward<Args>(args)...); }

 private:
  const void* callable_;
  R (*call_)(const void*, Args...);
};

}  // namespace korvelin
