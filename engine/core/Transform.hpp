#pragma once
// Transform: placement of a scene object relative to its parent (local position, rotation, scale)
// and the world placement derived from the chain of parents.
#include <cstdint>

#include "engine/core/Math.hpp"

namespace eng {

class SceneObject;

class Transform {
 public:
  /// Position relative to the parent, in the parent's units.
  Vec3 local_position() const { return pos_; }
  void set_local_position(Vec3 p) {
    pos_ = p;
    changed();
  }
  /// Rotation relative to the parent.
  Quat local_rotation() const { return rot_; }
  void set_local_rotation(Quat q) {
    rot_ = q.normalized();
    changed();
  }
  /// Scale relative to the parent; (1, 1, 1) by default, negative x mirrors.
  Vec3 local_scale() const { return scale_; }
  void set_local_scale(Vec3 s) {
    scale_ = s;
    changed();
  }

  /// World position.
  Vec3 position() const;
  void set_position(Vec3 world);
  /// World rotation.
  Quat rotation() const;
  void set_rotation(Quat world);
  /// World scale as the product of the local scales (ignores skew from rotated parents).
  Vec3 lossy_scale() const;

  /// World directions of the object's own x, y and z axes (unit length).
  Vec3 right() const;
  Vec3 up() const;
  Vec3 forward() const;
  /// Moves along the object's own axes (rotation only, not scale) by `d` world units.
  void translate_local(Vec3 d);

  /// A point in this object's local space, in world space.
  Vec3 transform_point(Vec3 local) const;
  /// A world point, in this object's local space (a zero scale axis maps to 0).
  Vec3 inverse_transform_point(Vec3 world) const;

  /// A stamp of the world placement: the same as an earlier one only while neither this transform,
  /// nor its parent link, nor any ancestor has changed since (0 while none ever has). For caches of
  /// what is computed from the world placement.
  std::uint64_t placement_stamp() const;

 private:
  friend class SceneObject;
  explicit Transform(SceneObject* owner) : owner_(owner) {}
  const Transform* parent() const;
  /// Takes a new stamp from the engine, above every stamp given so far.
  void changed();

  SceneObject* owner_;
  Vec3 pos_{};
  Quat rot_{};
  Vec3 scale_{1, 1, 1};
  std::uint64_t stamp_ = 0;  ///< When this transform or its parent link last changed.
};

}  // namespace eng
