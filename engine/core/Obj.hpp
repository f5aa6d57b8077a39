#pragma once
// Handles that never dangle. Every scene object and every component owns a LifeToken; handles
// copy the token, so a handle to something destroyed (also one left over from an earlier scene or
// an earlier engine) reads as empty instead of pointing at freed memory.
#include <cstdint>
#include <memory>

namespace eng {

class SceneObject;

/// Shared between a scene object or component and every handle to it.
struct LifeToken {
  void* ptr = nullptr;  ///< The object or component while it lives.
  bool alive = false;   ///< False from the moment it is destroyed.
};

/// Handle to a scene object; cheap to copy; never dangles.
class Obj {
 public:
  Obj() = default;
  explicit Obj(std::shared_ptr<LifeToken> token) : t_(std::move(token)) {}
  /// The object, or nullptr once it is destroyed (or for an empty handle).
  SceneObject* get() const { return t_ && t_->alive ? static_cast<SceneObject*>(t_->ptr) : nullptr; }
  SceneObject* operator->() const { return get(); }
  SceneObject& operator*() const { return *get(); }
  /// True while the object still exists.
  explicit operator bool() const { return get() != nullptr; }
  /// Same object (two empty handles are equal; a destroyed object stays equal to itself).
  bool operator==(const Obj& o) const { return t_ == o.t_; }
  /// Forgets the object.
  void reset() { t_.reset(); }

 private:
  std::shared_ptr<LifeToken> t_;
};

}  // namespace eng
