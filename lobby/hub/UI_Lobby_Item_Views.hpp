#pragma once
#include <array>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"

namespace rvd {

/// The currency bars of the lobby: only labels, set by the scene, that the wallet writes
/// (Lobby_Main::SetUI_Material). The M labels are the main bar, the MS labels the magic shop's and
/// the EQ17 labels the sword-soul shop's. A label the scene leaves empty is skipped.
class UI_Lobby_Item_Views : public eng::Component {
 public:
  using Label = eng::Ref<eng::ui::Label>;

  Label Label_M_Gold;
  Label Label_M_Gem;
  Label Label_M_Ruby;
  Label Label_M_Mileage;
  Label Label_M_Sp;
  Label Label_M_Bosscoin;
  Label Label_M_ExpStone;
  Label Label_M_147;
  std::array<Label, 10> Label_M_111_120;  ///< materials 111..120
  std::array<Label, 11> Label_M_151_160;  ///< materials 151..161 (the boxes)
  Label Label_MS_Ruby;
  Label Label_MS_BCoin;
  Label Label_MS_m147;
  Label Label_MS_m171;
  Label Label_MS_m172;
  std::array<Label, 5> Label_MS_116_120;  ///< materials 116..120
  Label Label_MS_m150;
  Label Label_EQ17_Ruby;
  Label Label_EQ17_BCoin;
};

}  // namespace rvd
