#pragma once
// INVEN_UI_0_TMon: the monster panel of the lobby. It shows the monster team as four team cards,
// the team slot the player picked (SLOT_TAP), the selected monster (Selected_Eq[0]) with its stats,
// skill and passive page, and a grid of the monsters filtered by element. From it the player puts
// the selected monster into the picked slot or takes it out, fills the team automatically, levels
// the monster up with experience stones, advances its grade with spare copies, spends and resets
// passive points, and opens the monster's codex page.
//
// It follows the inventory panel pattern, with these differences: the grid shows only the monsters
// of the element filter (0 every element) and packs the shown slots from position 0 in both views;
// the view and element buttons also re-enable the grid's scroll spring; equip and unequip act on the
// picked slot. The leader (slot 0) can be replaced but never emptied.
//
// Rules it shows and spends by: the level cap is 10 x grade + 20 for grades 1 to 8 (else 10); a
// level-up costs a tenth of the level's experience need in stones (at least 1), sets the experience
// to 0 and gives a passive point at every tenth level; an advance costs 5, 20, 100, 200 .. 600
// spare copies from grade 2 to 9 and 1 at grade 1; a passive level is worth 10 %, up to level 5; a
// reset gives back level div 10 points. The advance re-reads the copies held when it runs, so copies
// spent elsewhere since the last redraw are never spent twice.
#include <array>
#include <string>
#include <vector>

#include "collection/inventory/InventoryPanel.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "engine/ui/ScrollSpring.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class Set_Star_Grade;
class UI_Mon_Lobby;

class INVEN_UI_0_TMon : public InventoryPanel {
 public:
  /// The monster panel of the scene; set when it is created.
  static eng::Ref<INVEN_UI_0_TMon> instance;

  /// Team slots the panel shows and picks from (0 the leader).
  static constexpr int kTeamSlots = 4;
  /// Passive skills of a monster.
  static constexpr int kPassives = 4;
  /// Alpha of the level-up and advance buttons while the stones or copies are short.
  static constexpr float kShortAlpha = 0.3f;
  /// Alpha of the passive buttons while no point is left.
  static constexpr float kNoPointAlpha = 0.35f;
  /// The language text of the defence's damage reduction.
  static constexpr int kDefenceText = 919;

  INVEN_UI_0_TMon() { EQ_TYPE = 0; }

  // ---- editor values --------------------------------------------------------------------------
  /// The picked team slot 0..3; equip and unequip act on it.
  int SLOT_TAP = 0;
  /// The element filter of the grid: 0 every element, else only that element's monsters.
  int ELEMENTAL_TAP = 0;
  /// The grid's scroll spring, re-enabled when the view or the filter changes.
  eng::Ref<eng::ui::ScrollSpring> Spring_UI;
  /// One marker per team slot, shown on the picked one.
  std::vector<eng::Obj> UI_SELECTED_TAP;
  /// The team cards, one per team slot.
  std::vector<eng::Ref<UI_Mon_Lobby>> UI_MON_LOBBY_SCRIPT;
  /// One tab sprite per element filter (0 every element).
  std::vector<eng::Ref<eng::ui::Sprite>> Sprite_Tap_Elemental;
  /// The detail view and the view shown while nothing is selected.
  eng::Obj OB_ACTIVE;
  eng::Obj OB_DEACTIVE;
  /// The selected monster's grade stars.
  eng::Ref<Set_Star_Grade> Grade_Script;
  /// Experience now " / " needed, or "MAX LEVEL" at the cap, and its bar.
  eng::Ref<eng::ui::Label> Label_Eq_Exp;
  eng::Ref<eng::ui::ProgressBar> Bar_Eq_Exp;
  /// Name and rarity name in the rarity colour; the portrait, white when owned, grey when not.
  eng::Ref<eng::ui::Label> Label_Eq_Name;
  eng::Ref<eng::ui::Label> Label_Eq_Rare;
  eng::Ref<eng::ui::Sprite> Sprite_Eq;
  std::array<eng::Ref<eng::ui::Sprite>, 2> Sprite_Eq_Frame;
  /// Spare copies (empty at 0), "Lv." and the level, "Max Lv." and the cap.
  eng::Ref<eng::ui::Label> Label_Eq_Have;
  eng::Ref<eng::ui::Label> Label_Eq_Lv;
  eng::Ref<eng::ui::Label> Label_Eq_Max_Lv;
  /// The element icon, the normal attack's condition icon, the type and the melee or ranged icon.
  eng::Ref<eng::ui::Sprite> Sprite_Eq_Elemental;
  eng::Ref<eng::ui::Sprite> Sprite_P_Skill_Icon;
  eng::Ref<eng::ui::Sprite> Sprite_Icon_Mon_Type;
  eng::Ref<eng::ui::Sprite> Sprite_Melee;
  /// The stats at the monster's level and grade, and its skill with its cooldown.
  eng::Ref<eng::ui::Label> Label_Power;
  eng::Ref<eng::ui::Label> Label_ATK;
  eng::Ref<eng::ui::Label> Label_HP;
  eng::Ref<eng::ui::Label> Label_DEF;
  eng::Ref<eng::ui::Label> Label_SKILL_NAME;
  eng::Ref<eng::ui::Label> Label_SKILL_CD;
  /// Team: the equip button, the unequip button and the in-the-team marker.
  eng::Obj BTN_EQUIP;
  eng::Obj BTN_UNEQUIPED;
  eng::Obj BTN_EQUIPED;
  /// Level-up: the button (its body dimmed while stones are short) with its price, and the marker
  /// at the cap.
  eng::Obj BTN_LVUP;
  eng::Obj BTN_LVUP_MAX;
  eng::Ref<eng::ui::Label> Label_Price_Lvup;
  eng::Ref<eng::ui::Sprite> Sprite_Alpha_Lvup;
  /// Advance: the button (dimmed while copies are short) with copies " / " price, its icon, and the
  /// marker at the grade cap.
  eng::Obj BTN_ADVANCE;
  eng::Obj BTN_ADVANCE_MAX;
  eng::Ref<eng::ui::Label> Label_Price_Advance;
  eng::Ref<eng::ui::Sprite> Sprite_Alpha_Advance;
  eng::Ref<eng::ui::Sprite> Sprite_Icon_Advance;
  /// The passive page, one entry per passive: "Lv." and the level, "+" the value "%", the upgrade
  /// button (dimmed with no point left) and the marker at the passive's cap.
  std::array<eng::Ref<eng::ui::Label>, kPassives> Label_Passive_Level;
  std::array<eng::Ref<eng::ui::Label>, kPassives> Label_Passive_Data;
  std::array<eng::Obj, kPassives> Btn_Passive_Upgrade;
  std::array<eng::Ref<eng::ui::Sprite>, kPassives> Sprite_Passive_Upgrade;
  std::array<eng::Obj, kPassives> Btn_Passive_MaxLv;
  /// The unspent points, and the points a reset gives back.
  eng::Ref<eng::ui::Label> Label_Passive_Sp;
  eng::Ref<eng::ui::Label> Label_Passive_Reset_Sp;
  /// Red dots: a passive point left; an advance affordable.
  eng::Obj REDON_MON_PSKILL;
  eng::Obj REDON_MON_ADVANCE;

  /// Redraws the team cards, the detail, the grid, the tab markers and the passive page.
  void SetUI_This() override;
  /// The element filter on the element of the leader's monster, then the redraw.
  void SetUI_Start();
  /// The grid: the slots of the element filter, owned ones only in the owned view, packed from 0.
  void SetUI_OnOff_Inven() override;
  /// The picked slot's marker and the element tab's sprite.
  void SetUI_UI();
  /// The passive page.
  void SetUI_Skill_Passive();
  /// Element of monster `index_`; 0 for an index below 1.
  int Check_Mon_Ele(int index_) const;

  /// Gated: the slot's monster is selected (an empty slot selects nothing), redrawn, and the
  /// monster panel's team page shown.
  void totap_slot(int slot_);
  /// Gated: the grid's element filter.
  void select_tap_ele(int ele_);
  /// A slot's pick: as every panel's, and the new-monster dot cleared.
  void Select_Eq(int index_) override;
  /// Gated: the selected monster into the picked slot; out of it (never the leader's slot).
  void toequip_eq();
  void tounequip_eq();
  /// Gated: the team's four slots filled with the strongest owned monsters.
  void toautoselect();
  /// Gated: one level for the price in stones, when held.
  void tolvup_eq();
  /// Gated: one grade for the price in spare copies, when held.
  void toadvance_eq();
  /// Gated: one point on passive `index_` 0..3; with no point left only the row's shake plays.
  void tolvup_pskill(int index_);
  /// Gated: every passive back to 0 and every earned point back, from level 10 on.
  void toreset();
  /// Gated: owned monsters only, or every monster; the scroll spring re-enabled.
  void toview_own() override;
  void toview_all() override;
  /// Gated: the selected monster's codex page at its grade.
  void tobook_infor();

  /// The monster the last redraw showed (0 or less: none).
  int shown_index() const { return Index_This; }

 protected:
  void on_created() override;

 private:
  /// The owned monster's detail (steps of the redraw while one is selected).
  void draw_detail();
  void draw_stats();
  void draw_buttons();
  /// The scroll spring re-enabled.
  void spring();
  /// The team change: save with the power, showcase and redraw, sound and effects on `slots`.
  void after_team_change(bool equip, int first_slot, int last_slot);

  int Index_This = 1;
  int name_ins_ = 1;
  int rare_ins_ = 1;
  int grade_ins_ = 1;
  int max_grade_ins_ = 1;
  int need_price_gradeup = 10;
  int lv_ins_ = 1;
  int max_lv_ins_ = 10;
  int need_price_lvup = 10;
  double now_have_expstone = 0;
  int have_ins_ = 0;
  int elemental_ins_ = 0;
  bool owned_ = false;
  int mm_now_exp = 0;
  int mm_max_exp = 0;
  float mm_float_exp = 1;
  int mm_power = 0;
  int mm_dam = 0;
  int mm_hp = 0;
  int mm_def = 0;
  int mm_def_persent = 0;
  float mm_as_float = 1;
  std::string string_def_damdown;
  int mm_skill_index = 0;
  int mm_skill_value = 0;
  int mm_skill_coldtime = 0;
  int mm_skill_sp_condition = 0;
  int mm_melee_sp_condition = 0;
  float mm_range = 0;
  bool bool_melee = true;
  int mm_type = 1;
  int Passive_Now_Sp = 0;
  std::array<int, kPassives> Passive_Lv_This{};
  std::array<int, kPassives> Passive_Data_This{};
  std::array<int, kPassives> Passive_Lv_Max{};
  int Passive_Total_Sp = 0;
  int Lv_Mons = 0;
  bool Bool_Redon_Mon_PSkill = false;
  bool Bool_Redon_Mon_Advance = false;
  int final_grade_advance = 1;
};

}  // namespace rvd
