/*
 * Records the forces and the wait for the getters while throwing and starting the wait.
 */
#include "battle/pickups/TossedPickup.hpp"

namespace rvd {

void TossedPickup::toss(float right, float up, float seconds) {
  Speed_X_End = right;
  Speed_Y_End = up;
  launch_own_way(Speed_X_End, Speed_Y_End);
  RandTime = seconds;
  start_wait(RandTime);
}

}  // namespace rvd
