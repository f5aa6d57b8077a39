#pragma once
// UIEF_Upgrade_Wp: the weapon-upgrade result popup. The feedback hub copies it and at once tells it
// the level before the attempt ("toplus"), the outcome ("tosuccess") and the weapon ("toweapon").
// It then runs a staged show: stage 0 at once (before those messages), 1 after `WaitTime_Start`, 2
// after `WaitTime`, 3 after `WaitTime_2`, which stays. The check button writes the levels before
// and after and runs the second show, stage 4 at once and 5 after `WaitTime_3`, beside the first,
// which goes on with its own waits. The close button gives the input back to the lobby, returns the
// lobby to its main layer (redrawn) and removes the popup.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class UIEF_Upgrade_Wp : public eng::Component {
 public:
  /// Stages 0 to 5; the first show ends on the check stage, the second on the result stage.
  static constexpr int kStages = 6;
  static constexpr int kCheckStage = 3;
  static constexpr int kResultStage = 5;

  // ---- editor values --------------------------------------------------------------------------
  eng::Ref<eng::ui::Sprite> Sprite_Icon_WP;            ///< weapon icon
  eng::Ref<eng::ui::Sprite> Sprite_Icon_SD;            ///< second item icon; hidden for a weapon
  eng::Ref<eng::ui::Label> Label_Plus_Next;            ///< level after the attempt
  eng::Ref<eng::ui::Label> Label_Plus;                 ///< level before the attempt
  eng::Ref<eng::ui::Label> Label_Plus_Next_SUCCESS;    ///< level after, on the result stage
  eng::Ref<eng::ui::Label> Label_Plus_SUCCESS;         ///< level before, on the result stage
  std::vector<eng::Ref<eng::ui::Sprite>> Sprite_Frame; ///< the two frames in the weapon's grade colour
  std::vector<eng::Obj> OB_SUCCESS;                    ///< shown when the attempt succeeded
  std::vector<eng::Obj> OB_FAIL;                       ///< shown when it failed
  /// The stage now shown, 0 to 5.
  int State_This = 0;
  /// One object per stage; only the current stage's object is shown.
  std::vector<eng::Obj> UI_STATE_OB;
  float WaitTime_Start = 0.5f;  ///< seconds of stage 0
  float WaitTime = 2;           ///< seconds of stage 1
  float WaitTime_2 = 1;         ///< seconds of stage 2
  float WaitTime_3 = 1;         ///< seconds of stage 4

  /// Receives "toplus": the level before the attempt.
  void toplus(int plus_);
  /// Receives "tosuccess": shows the success or the failure objects.
  void tosuccess(bool success_);
  /// Receives "toweapon": the frames in the weapon's grade colour, its icon shown, the second icon
  /// hidden. A weapon without a table row keeps the frames' colour (an error line).
  void toweapon(int wp_index_);
  /// The check button: the levels before and after, then the second show.
  void tocheck_btn();
  /// The close button: the input gate opened, the lobby on its main layer and redrawn, the popup
  /// removed.
  void toend();
  /// Shows only the object of stage `State_This`.
  void SETUI();

  void on_enabled() override;
  const eng::MessageMap* message_map() const override;

 private:
  eng::Routine first_show();
  eng::Routine second_show();
  /// Sets the stage and shows its object.
  void stage(int n);

  int PLUS_NOW = 0;
  int PLUS_PLUS = 0;
};

}  // namespace rvd
