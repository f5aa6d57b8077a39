#pragma once
// INVEN_UI_15_Pet: the inventory panel of the pets (kind 15). It is the equipment panel for kind 15
// with tab pages, a level section (level, experience bar, maximum level) and an attack section
// (the attack percentage with its battle damage at the current team power, and the damage bonus
// every pet at its maximum level gives the player's side). Equipping or unequipping always rebuilds
// the lobby's showcase, which walks the equipped pet.
//
// The maximum level is 5 x rarity for rarities 2 to 7, else 5; leaving level L needs 100 x L^3 + 100
// experience. Levels come from battles only; the panel shows them.
#include <vector>

#include "collection/inventory/INVEN_UI_EQUIPMENTS.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class INVEN_UI_15_Pet : public INVEN_UI_EQUIPMENTS {
 public:
  /// The pet panel of the lobby; set when it is created.
  static eng::Ref<INVEN_UI_15_Pet> instance;

  /// Text id of the attack line's caption.
  static constexpr int kAttackCaptionText = 397;

  INVEN_UI_15_Pet();

  /// The tab pages, one shown at a time, and their tab buttons (the open one green, the others grey).
  std::vector<eng::Obj> UI_Inven;
  std::vector<eng::Ref<eng::ui::Sprite>> Sprite_Tap_Inven;
  /// "Lv." and the level.
  eng::Ref<eng::ui::Label> Label_Level;
  /// Experience " / " the experience needed, or "Max Lv".
  eng::Ref<eng::ui::Label> Label_Exp;
  /// "(Max Lv." the maximum level ")".
  eng::Ref<eng::ui::Label> Label_MaxLv;
  /// The share of the experience needed, 0 to 1.
  eng::Ref<eng::ui::ProgressBar> Bar_Exp;
  /// Caption, attack percentage and, in blue brackets, the damage in battle.
  eng::Ref<eng::ui::Label> Label_Equiped_Pet_Atk;
  /// "+" the max-level bonus "%", and its caption; green at the maximum level, grey below it.
  eng::Ref<eng::ui::Label> Label_Passive_MaxLv_Damup;
  eng::Ref<eng::ui::Label> Label_Passive_MaxLv_Damup_Label;

  /// Gated: opens tab page `numb_`, with a click.
  void totap(int numb_);
  /// Shows only the open tab page and lights its tab.
  void SetUI_Inven();

  /// The open tab page.
  int open_tab() const { return State_Inven; }

 protected:
  void on_created() override;
  /// The first tab page opens when the panel is first shown.
  void on_start() override;
  /// The level and attack sections of the shown pet.
  void draw_sections() override;

 private:
  int State_Inven = 0;
  int Now_Lv = 0;
  int Max_Lv = 5;
  int Need_Exp = 100;
  int Now_Exp = 0;
  float Float_Exp = 0;
  int Pet_Atk_Default = 10;
  int Pet_Atk_Plus = 0;
  int Pet_Atk_Final = 0;
  int Pet_Passive_Damup = 1;
  bool Bool_Maxlv_on = false;
};

}  // namespace rvd
