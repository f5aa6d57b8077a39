#pragma once
// Btn_Material: one cell of the bag's material list, material `Numb` + `Plus_Numb`: its number, its
// picture and frames in the material's colour, and "x" with the amount the record holds, red with
// a dimmed frame when none is held. It redraws whenever it is shown, as the craft rows do.
#include <array>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class Btn_Material : public eng::Component {
 public:
  int Numb = 1;
  int Plus_Numb = 0;
  eng::Ref<eng::ui::Sprite> Sprite_Icon;
  std::array<eng::Ref<eng::ui::Sprite>, 2> Sprite_Frame;
  eng::Ref<eng::ui::Label> Label_no;
  eng::Ref<eng::ui::Label> Label_num;

  void on_enabled() override;
  void on_start() override;

  void SetUI();

 private:
  int Final_Index = 0;
  bool StartBool = false;
};

}  // namespace rvd
