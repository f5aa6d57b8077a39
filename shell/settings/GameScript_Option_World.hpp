#pragma once
// GameScript_Option_World: the camera-size option of the walkable world. Its setting "WideCam_World"
// (0, 1 or 2) gives the world camera the size 20, 25 or 30 and shows its step, 1 to 3, on the
// button's label; the button steps through the three in a ring.
#include <array>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/view/Camera.hpp"

namespace rvd {

class GameScript_Option_World : public eng::Component {
 public:
  /// World camera sizes of the steps 0, 1 and 2.
  static constexpr std::array<float, 3> kCameraSizes = {20.0f, 25.0f, 30.0f};

  /// The option of the world scene; set when it is created.
  static eng::Ref<GameScript_Option_World> instance;

  eng::Ref<eng::Camera> Cam_2D;      ///< the world camera
  std::vector<eng::Obj> ONOFF_CAM;   ///< (setting) nothing uses it
  eng::Ref<eng::ui::Label> Label_Cam;  ///< the step, 1 to 3

  void on_created() override;
  /// SetUI_WideCam.
  void on_start() override;

  /// SetUI_WideCam.
  void SetUI();
  /// The camera size of the stored step (another value leaves the camera) and the label: the
  /// stored value + 1.
  void SetUI_WideCam();
  /// The button: 0 becomes 1, 1 becomes 2, 2 becomes 0 (another value stays), then SetUI_WideCam.
  void tocam();
};

}  // namespace rvd
