#pragma once
// Btn_Cristal_Elemental: the info row of one elemental pot next to the mine: the owned monsters of
// the pot's element against all of them, the pot's cooldown, and the gold and potions it pays.
#include <array>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"

namespace rvd {

class Btn_Cristal_Elemental : public eng::Component {
 public:
  /// The pot the row describes, 6 to 10 (setting).
  int Pot_Index = 6;
  int Elemental = 0;
  bool StartBool = false;
  eng::Ref<eng::ui::Label> Label_Name;
  eng::Ref<eng::ui::Label> Label_Infor;
  eng::Ref<eng::ui::Label> Label_Number;
  eng::Ref<eng::ui::Label> Label_Time;
  eng::Ref<eng::ui::Label> Label_Gold;
  eng::Ref<eng::ui::Label> Label_Get_Potion;

  void SetUI();
  void on_enabled() override;

 private:
  int Now_Have = 0;
  int Max_Numb = 0;
  int Max_Time_Get_Gold = 0;
  int Max_Numb_Get_Gold = 0;
  std::array<int, 2> getdata_potion{};
};

}  // namespace rvd
