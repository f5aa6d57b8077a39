/*
 * Passes the stage's choices on to three selectors and places the background layer by wave,
 * skipping whatever the scene leaves unset.
 */
#include "battle/scenery/Bg_Sprite_Objects.hpp"

#include <algorithm>

#include "battle/scenery/SelectOb.hpp"
#include "engine/core/SceneObject.hpp"

namespace rvd {

void Bg_Sprite_Objects::Set_Bg(int index_) {
  if (SelectOb* bg = OB_BG.get()) bg->SetOb(index_);
}

void Bg_Sprite_Objects::Set_Weather(int index_) {
  if (SelectOb* weather = OB_WEATHER.get()) weather->SetOb(index_);
}

void Bg_Sprite_Objects::Set_Obstacle(int index_) {
  if (SelectOb* obstacle = OB_OBSTACLE.get()) obstacle->SetOb(index_);
}

void Bg_Sprite_Objects::Set_Change_Random_Bg_POS(int Wave_) {
  if (!Pos_Bg) return;
  // Only the upper end is capped: wave 5 counts as 2, giving 20 - 20 * 2 = -20.
  const int slides = std::min(Wave_, kLastSlideWave);
  Pos_Bg->transform().set_local_position({kFirstBgX - kSlidePerWave * static_cast<float>(slides), 0, 0});
}

}  // namespace rvd
