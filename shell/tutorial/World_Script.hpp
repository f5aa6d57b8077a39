#pragma once
// World_Script: the world scene's frame: puts the trainer figure on its start point when the scene
// starts and shows the figure's position, in whole units, in a label every frame.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"

namespace rvd {

class World_Script : public eng::Component {
 public:
  /// The trainer figure.
  eng::Obj Player_Ob;
  /// The start point.
  eng::Obj Pos_Start;
  /// The position label: "(x,y)", each truncated toward zero.
  eng::Ref<eng::ui::Label> Label_Pos;

  /// SetStart_Position.
  void on_start() override;
  /// Writes the figure's position into the label.
  void on_frame() override;

  /// Move_Position to the world position of the start point.
  void SetStart_Position();
  /// Sets the world position of the figure.
  void Move_Position(eng::Vec3 move_pos_);
  /// A control of the scene may be bound to it; it does nothing.
  void topause();
};

}  // namespace rvd
