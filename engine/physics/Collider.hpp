#pragma once
// Collider: a shape on a scene object that takes part in trigger detection. Overlaps are found at
// each fixed step between enabled colliders on active objects of the same world (Flat or Volume),
// when at least one of the two is a trigger. Events go to every component of the collider's object.
// Switching a collider off drops its contacts (exit events at the next step); switched on again, it
// contacts everything inside anew at the next step.

#include <array>
#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/physics/WorldShape.hpp"

namespace eng {

/// The flat (2D) world and the separate volume (3D) world; the two never meet.
enum class Dim { Flat, Volume };

class Collider : public Component {
 public:
  Dim dim = Dim::Flat;      ///< which world the collider lives in
  bool is_trigger = false;  ///< only pairs with at least one trigger raise events
  Vec2 offset{};            ///< centre in the object's local units

  /// True when the world point (x, y) lies inside the shape (edges included).
  virtual bool contains(Vec2 world) const = 0;

  void on_disabled() override;

  /// The sizes the shape is made from, in local units: a circle's radius, a box's width, height
  /// and depth (0 where unused).
  virtual std::array<float, 3> sizes() const = 0;

 protected:
  /// Which of the engine's shapes it is, so that making its world shape needs no cast.
  enum class Form : std::uint8_t { Other, Circle, Box };
  explicit Collider(Form form = Form::Other) : form_(form) {}

 private:
  friend class Physics;
  friend struct WorldShape;
  Form form_;
  /// The world shape of the last step and what it was made from: it holds while the placement
  /// stamp, the offset and the sizes stay the same.
  struct ShapeCache {
    bool made = false;
    std::uint64_t placement = 0;
    Vec2 offset{};
    std::array<float, 3> sizes{};
    WorldShape shape;
    Vec2 bounds{};  ///< shape.bounds()
  };
  ShapeCache cache_;
};

}  // namespace eng
