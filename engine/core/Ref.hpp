#pragma once
// Ref<T>: a handle to a component of type T; reads as empty once the component or its object is
// destroyed. Static `instance` fields of managers are Ref<T>, so they need no reset between scenes
// or between tests.
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"

namespace eng {

template <class T>
class Ref {
 public:
  Ref() = default;
  /// Handle to `c` (nullptr gives an empty handle).
  Ref(T* c) : t_(c ? c->life_token() : nullptr), p_(c) {}  // NOLINT: implicit on purpose
  /// The component, or nullptr once it (or its object) is destroyed.
  T* get() const { return t_ && t_->alive ? p_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  /// True while the component still exists.
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return t_ == o.t_; }
  /// Handle to the component's object (empty once the component is gone).
  Obj object() const { return get() ? get()->obj() : Obj(); }
  /// Forgets the component.
  void reset() { t_.reset(); p_ = nullptr; }

 private:
  std::shared_ptr<LifeToken> t_;
  T* p_ = nullptr;
};

}  // namespace eng
