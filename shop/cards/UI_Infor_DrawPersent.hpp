#pragma once
// UI_Infor_DrawPersent: the odds of one draw kind by star: an equipment draw's on labels 1 to 4, a
// monster draw's on labels 1 to 5, each in green when above 0 and red otherwise. It draws itself
// when it first starts and again each time it is shown.
#include <array>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"

namespace rvd {

class UI_Infor_DrawPersent : public eng::Component {
 public:
  /// The colour of a star the draw never gives.
  static constexpr eng::Color kNoChance{1, 0, 0, 1};

  /// 0 a monster draw, 1 or 2 an equipment draw; any other shows nothing.
  int Draw_Type = 1;
  /// The draw kind: 1 normal, 2 premium.
  int Rare_Type = 1;
  /// Labels by star; entries 1 to 5 are used.
  std::vector<eng::Ref<eng::ui::Label>> Label_Persents;
  /// Chances by star; entries 1 to 5 are used.
  std::array<float, 10> Persent_Datas{};
  bool FirstRun = false;

  void SETUI();

  void on_start() override;
  void on_enabled() override;
};

}  // namespace rvd
