#pragma once
// Small steps the battle's pieces share: the throw along an object's own axes, the straight-line
// blend of the homing of pickups and flying objects, stopping a body for a flight that moves it by
// hand, and showing one figure of a set.
#include <string_view>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Obj.hpp"

namespace eng {
class Body2D;
class Component;
class Transform;
}  // namespace eng

namespace rvd::battle_kit {

/// The point `t` of the way from `from` to `to` (0 `from`, 1 `to`), in float32 in this order.
eng::Vec3 lerp(eng::Vec3 from, eng::Vec3 to, float t);

/// The share of the remaining way a homing object covers each frame, whatever the frame time.
inline constexpr float kHomingShare = 0.25f;
/// One frame of homing: moves `t` a quarter of the way to `target`. It counts frames, not time, so
/// it goes on at time scale 0.
void home_step(eng::Transform& t, eng::Vec3 target);

/// One continuous force along `t`'s own right direction times `right`, then one along its up
/// direction times `up`, on `body`; nothing without a body. The physics then carries the object.
void push_own_way(const eng::Transform& t, eng::Body2D* body, float right, float up);

/// Makes `body` kinematic, so it no longer falls or takes forces; nothing without a body. It keeps
/// its velocity, as a kinematic body does; the homing step moves the object each frame anyway.
void make_kinematic(eng::Body2D* body);

/// Hides every object of `figures`, then shows `figures`[`index`]. When the index names no figure
/// they all stay hidden, `owner` writes "<type> on '<object>': no <what> <index>" to the error log,
/// and the answer is false.
bool show_only(const std::vector<eng::Obj>& figures, int index, const eng::Component& owner,
               std::string_view what);

}  // namespace rvd::battle_kit
