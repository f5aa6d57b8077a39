#pragma once
// Btn_Lvpacks_Pass: one tier row of level pass 3 or 4: the tier's level, its free-track and
// pass-track rewards in two item cells, and a claim button per track that becomes its claimed
// look once that track is paid. The claim itself, the tier's flags and the redraw of every row
// belong to the shop counter; the row only asks it once the hero has reached the tier's level.
#include <array>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"
#include "lobby/hub/ItemCell.hpp"

namespace rvd {

class Btn_Lvpacks_Pass : public eng::Component {
 public:
  /// Text after the tier's level in the row's title.
  static constexpr int kTitleText = 382;
  /// The claim buttons' faces below the tier's level.
  static constexpr float kLockedAlpha = 0.3f;

  // ---- editor values -----------------------------------------------------------------------------
  /// The pass, 3 or 4; any other pass shows the (0, 1, 1) rewards, needs level 0 and claims nothing.
  int Lvpack_Numb = 1;
  /// The tier, 0..9, an entry of the pass's level list.
  int Numb = 0;
  eng::Ref<eng::ui::Label> Label_Name;
  /// The free-track and pass-track rewards.
  eng::Ref<ItemCell> Item_Free;
  eng::Ref<ItemCell> Item_Buy;
  /// The pass track's claim button and its claimed look; the same for the free track.
  eng::Obj Btn_Get;
  eng::Obj Btn_Getted;
  eng::Obj Btn_Get_Free;
  eng::Obj Btn_Getted_Free;
  /// The claim buttons' faces, dimmed below the tier's level.
  std::vector<eng::Ref<eng::ui::Sprite>> Sprite_Btn_Get;

  /// Draws the row each time it is shown.
  void on_enabled() override;
  /// The rewards, the title, both tracks' buttons and their brightness.
  void SetUI();
  /// The pass track's claim button: with the input gate open and the level reached, the shop
  /// counter pays the tier's pass reward.
  void get_reward_goalpack();
  /// The free track's claim button, the same way.
  void get_reward_goalpack_free();

  /// Whether the hero had reached the tier's level at the last redraw.
  bool can_get() const { return Bool_Can_Get; }

 private:
  void claim(bool free);

  bool Bool_Getted = false;
  bool Bool_Getted_Free = false;
  int Need_Lv = 0;
  int Now_Lv = 0;
  std::array<int, 3> GET_REWARD_DATA_FREE{};
  std::array<int, 3> GET_REWARD_DATA_BUY{};
  bool Bool_Can_Get = false;
};

}  // namespace rvd
