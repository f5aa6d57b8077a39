#pragma once
// Skill objects with a fixed rotation face the way the spawn factory's reference object faces,
// whichever way the unit that made them was turned.
namespace eng {
class Component;
}

namespace rvd {

/// Gives `skill`'s object the rotation of the factory's `Default_Object`; nothing when the scene
/// has no factory or the factory no reference object.
void take_static_rotation(eng::Component& skill);

}  // namespace rvd
