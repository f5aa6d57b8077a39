#pragma once
// Bg_Sprite_Objects: the battle's scenery. The stage picks its background, weather and obstacle
// among the scene's variants, and the background layer slides from wave to wave: x 20 in wave 0,
// 0 in wave 1 and -20 from wave 2 on.
#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"

namespace rvd {

class SelectOb;

class Bg_Sprite_Objects : public eng::Component {
 public:
  eng::Ref<SelectOb> OB_BG;        ///< background variants
  eng::Obj Pos_Bg;                 ///< the background layer
  eng::Ref<SelectOb> OB_WEATHER;   ///< weather variants
  eng::Ref<SelectOb> OB_OBSTACLE;  ///< obstacle variants

  /// Local x of the background layer in wave 0, and how far it slides per wave, up to two slides.
  static constexpr float kFirstBgX = 20;
  static constexpr float kSlidePerWave = 20;
  static constexpr int kLastSlideWave = 2;

  /// Shows background variant `index_`.
  void Set_Bg(int index_);
  /// Shows weather variant `index_`.
  void Set_Weather(int index_);
  /// Shows obstacle variant `index_`.
  void Set_Obstacle(int index_);
  /// Places the background layer for wave `Wave_` (nothing in it is random).
  void Set_Change_Random_Bg_POS(int Wave_);
};

}  // namespace rvd
