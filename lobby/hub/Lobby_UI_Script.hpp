#pragma once
// Lobby_UI_Script: the lobby's red dots (badges) and level locks. Both are worked out from scratch
// from the save record and the rules on every call, never on a timer: the badge pass on every lobby
// save, after a new-item dot is cleared and after a level-up; the locks when the lobby opens and
// after a level-up. Each badge group is a list of badge objects and a bool array of fixed size; the
// display pass shows object i exactly when entry i is on. A list never outgrows its array (the
// builder refuses that), and the pass walks no further than the array either.
#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/TouchArea.hpp"

namespace rvd {

class Lobby_UI_Script : public eng::Component {
 public:
  /// The lobby's badges and locks; set when it is created.
  static eng::Ref<Lobby_UI_Script> instance;

  /// Main buttons, by the `UI_STATE` page they open.
  static constexpr int kMainButtons = 14;
  /// Main buttons 0 to 5 carry a label with their unlock level.
  static constexpr int kLevelLabels = 6;

  using Objs = std::vector<eng::Obj>;
  using Touches = std::vector<eng::Ref<eng::ui::TouchArea>>;

  // ---- locks -----------------------------------------------------------------------------------
  Objs OB_LOCk_BTN;
  Touches Collideer_Btn;
  std::vector<eng::Ref<eng::ui::Label>> Label_Locklv_Btn;
  Objs OB_LOCK_TAP_2_Trainer;
  Touches Collider_TAP_2_Trainer;
  eng::Obj OB_LOCK_TAP_1_0_TrainingManual;
  eng::Ref<eng::ui::TouchArea> Collider_TAP_1_0_TrainingManual;
  Objs OB_LOCK_TAP_2_Monster;
  Touches Collider_TAP_2_Monster;
  eng::Obj OB_LOCK_TAP_5_3_Magicshop;
  eng::Ref<eng::ui::TouchArea> Collider_TAP_5_3_Magicshop;
  eng::Ref<eng::ui::Label> Label_Locklv_Magicshop;
  Objs OB_POTION;
  Objs OB_PLUS_SHOP;
  Objs BTN_RIGHT_LEFT_MINE;

  // ---- badges: the objects, then their entries ------------------------------------------------
  Objs RedIcon_Btn;
  std::array<bool, 20> Bool_RedIcon_Btn{};
  Objs RedIcon_Equipment_Tap;
  std::array<bool, 50> Bool_RedIcon_Equipment_Tap{};
  eng::Obj RedIcon_Equipment_Btn_Left;
  eng::Obj RedIcon_Equipment_Btn_Right;
  Objs RedIcon_1_Trainer_Tap;
  std::array<bool, 4> Bool_RedIcon_1_Trainer_Tap{};
  eng::Obj RedIcon_Hero_Stat_Icon;
  Objs RedIcon_1_0_Stat_Tap;
  std::array<bool, 2> Bool_RedIcon_1_0_Stat_Tap{};
  Objs RedIcon_2_Monster_Tap;
  std::array<bool, 5> Bool_RedIcon_2_Monster_Tap{};
  Objs RedIcon_2_0_Monster_Slot;
  std::array<bool, 4> Bool_RedIcon_2_0_Monster_Slot{};
  Objs RedIcon_2_4_Monster_Summon;
  std::array<bool, 10> Bool_RedIcon_2_4_Monster_Summon{};
  Objs RedIcon_3_Craft_Tap;
  std::array<bool, 4> Bool_RedIcon_3_Craft_Tap{};
  Objs RedIcon_3_0_Craft_Eq_Tap;
  std::array<bool, 20> Bool_RedIcon_3_0_Craft_Eq_Tap{};
  Objs RedIcon_Shop_Tap;
  std::array<bool, 4> Bool_RI_Shop_Tap{};
  Objs RedIcon_Shop_0_Gemshop_Tap;
  std::array<bool, 6> Bool_RI_Shop_0_Tap{};
  Objs RedIcon_Shop_1_Summon_Tap;
  std::array<bool, 6> Bool_RI_Shop_1_Tap{};
  Objs RedIcon_Shop_3_Magicshop_Tap;
  std::array<bool, 6> Bool_RI_Shop_3_Tap{};
  Objs RedIcon_8_Quest_Tap;
  std::array<bool, 4> Bool_RedIcon_8_Quest_Tap{};
  Objs RedIcon_8_0_Quest_Normal_Tap;
  std::array<bool, 4> Bool_RedIcon_8_0_Quest_Noraml_Tap{};
  Objs RedIcon_9_Book_Tap;
  std::array<bool, 20> Bool_RI_9_Book_Tap{};
  /// By element 1 to 5; object 0 is never switched.
  Objs RedIcon_9_0_Monster_Book_Tap;
  std::array<bool, 6> Bool_RI_9_0_Monster_Book_Tap{};
  Objs RedIcon_10_Event_Tap;
  std::array<bool, 10> Bool_RI_10_Event_Tap{};
  Objs RedIcon_10_1_Tap;
  std::array<bool, 10> Bool_RI_10_1_Tap{};
  Objs RedIcon_12_Potion_Tap;
  std::array<bool, 10> Bool_RI_12_Potion_Tap{};
  eng::Obj RedIcon_Not_Enough_Red_Potion;
  eng::Obj RedIcon_Not_Enough_Trainer_Potion;
  eng::Obj RedIcon_Not_Enough_Red_Egg;
  bool Bool_RI_Not_Enough_Red_Potion = false;
  bool Bool_RI_Not_Enough_Trainer_Potion = false;
  bool Bool_RI_Not_Enough_Egg = false;
  Objs RedIcon_Collection_Tap;
  std::array<bool, 10> Bool_RI_13_Colletion_Tap{};
  Objs RedIcon_Collection_Tap0_Moncl;
  std::array<bool, 10> Bool_RI_13_Colletion_1_moncl_Tap{};
  Objs RedIcon_Collection_Tap2_Eqcl;
  std::array<bool, 10> Bool_RI_13_Colletion_2_eq1cl_Tap{};
  Objs RedIcon_Collection_Tap2_Eqcl_2;
  std::array<bool, 10> Bool_RI_13_Colletion_3_eq2cl_Tap{};
  Objs RedIcon_Collection_Tap2_Eqcl_3;
  std::array<bool, 10> Bool_RI_13_Colletion_4_eq3cl_Tap{};
  Objs RedIcon_Collection_Tap3_Matcl;
  std::array<bool, 10> Bool_RI_13_Colletion_5_matcl_Tap{};
  Objs RedIcon_Collection_Tap7;
  std::array<bool, 10> Bool_RI_13_Colletion_7_Tap{};
  Objs RedIcon_Collection_Tap8;
  std::array<bool, 10> Bool_RI_13_Colletion_8_Tap{};
  Objs RedIcon_15_Pro_Tap;
  std::array<bool, 10> Bool_RI_15_Pro_Tap{};
  Objs RedIcon_15_1;
  std::array<bool, 10> Bool_RI_15_1{};
  Objs RedIcon_15_2;
  std::array<bool, 10> Bool_RI_15_2{};
  Objs RedIcon_15_3;
  std::array<bool, 10> Bool_RI_15_3{};
  eng::Obj RedIcon_Left_Mine_Btn;
  bool Bool_RI_Left_Mine_Btn = false;
  eng::Obj OB_ARROW_AUTOSELECT;
  bool Bool_Arrow_AutoSelect = false;

  /// One badge group: its objects and its entries.
  struct BadgeList {
    Objs* objects;
    std::span<bool> entries;
  };
  /// Every listed badge group, in the display pass's order.
  std::vector<BadgeList> badge_lists();

  /// Clears every badge, works each block out in order, then shows them.
  void Check_Red_Icon();
  /// Locks everything, then opens what the hero's level has reached.
  void Check_Btn_Unlock();
  /// Check_Red_Icon, then Check_Btn_Unlock.
  void Check_ALL_Unlock();

  void on_created() override;
  void on_start() override;

 private:
  void clear_badges();
  void equipment_badges(int level);
  void hero_badges(int level);
  void monster_badges(int level);
  void craft_badges(int level);
  void shop_badges(int level);
  void mine_badges(int level);
  void quest_badges(int level);
  void book_badges(int level);
  void event_badges(int level);
  void potion_badges(int level);
  void auto_select_pointer(int level);
  void collection_badges();
  void proficiency_badges(int level);
  void display_badges();
};

}  // namespace rvd
