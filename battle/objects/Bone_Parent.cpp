/*
 * Clamps the power once and sends the same value to each piece: 50 goes out as 200.
 */
#include "battle/objects/Bone_Parent.hpp"

#include <algorithm>

#include "engine/core/MessageMap.hpp"

namespace rvd {

void Bone_Parent::Shot_Bones(float power_) {
  const float power = std::clamp(power_, kMinPower, kMaxPower);
  for (const eng::Obj& bone : OB_BONES) eng::send(bone, "Wing_With_Power", power);
}

}  // namespace rvd
