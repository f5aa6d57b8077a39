#pragma once
// Unlock_Lv_Manager: the one place that says at which hero level each level-gated feature opens.
// Every field is a hero level set by the scene (the values below are the defaults); a feature is
// available when `playerLevel` is at least its field.
#include <array>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace rvd {

class Unlock_Lv_Manager : public eng::Component {
 public:
  /// The unlock levels of the scene; set when the component is created.
  static eng::Ref<Unlock_Lv_Manager> instance;

  /// Default of `LV_0_Equipment_BTN`, also used by the drop gates when a scene has no manager.
  static constexpr int kDefault_LV_0_Equipment_BTN = 0;

  int LV_Skill_On = 0;          ///< battle monster-skill tutorial arrow (at exactly this level)
  int LV_Trainer_Skill_On = 1;  ///< battle trainer-skill button
  int LV_AutoSkill_On = 2;      ///< battle auto-skill button
  int LV_Potion_On = 2;         ///< battle potion button and its tutorial
  int LV_AutoPotion_On = 3;     ///< battle auto-potion button
  int LV_SPD_UP = 2;            ///< battle speed-up button
  int LV_SPD_UP_2X = 10;        ///< the third battle speed step
  /// Lobby equipment button; equipment drops from one level before it, charms from it.
  int LV_0_Equipment_BTN = kDefault_LV_0_Equipment_BTN;
  int LV_1_Trainer_BTN = 0;              ///< lobby trainer button and tabs
  int LV_2_Monster_BTN = 0;              ///< lobby monster button and tabs
  int LV_3_CRAFT_BTN = 0;                ///< lobby craft button; level-up gifts
  int LV_4_Shop_BTN = 0;                 ///< lobby shop button and shortcuts; level-up gifts
  int LV_5_Mine_BTN = 0;                 ///< lobby mine button
  int LV_8_Quets_BTN = 0;                ///< lobby quest button
  int LV_9_Book_BTN = 0;                 ///< lobby book button
  int LV_10_Event_BTN = 0;               ///< lobby event button
  int LV_11_Bag_BTN = 0;                 ///< lobby bag button
  int LV_12_Potion_BTN = 0;              ///< lobby potion button and shortcuts
  int LV_13_Collection_BTN = 0;          ///< lobby collection button
  int LV_14_Rank = 5;                    ///< (no reader)
  int LV_15_Pro = 5;                     ///< red badge of the proficiency button
  int Tap_1_0_Training_Manual = 15;      ///< hero screen's training-manual tab
  int Tap_1_1_Skin = 0;                  ///< trainer tab 1 (skins)
  int Tap_1_2_Merge = 0;                 ///< trainer tab 2 (skin merge)
  int Tap_1_3_Trainer_Skill = 0;         ///< trainer tab 3 (trainer skills)
  int Tap_2_1_MagicCircle = 0;           ///< monster tab 1 (magic circle)
  int Tap_2_2_Passive = 0;               ///< monster tab 2 (passive skills)
  int Tap_2_3_Elemental_Reinforce = 0;   ///< monster tab 3 (element reinforcement)
  int Tap_2_4_Monster_Summon = 8;        ///< monster tab 4 (summon)
  int LV_LVUP_ITEM_On = 0;               ///< (no reader)
  int LV_Weapon_On = 0;                  ///< unlock text only
  int LV_NEXT_BTN_On = 0;                ///< next-stage button of the battle result
  int LV_TAME_GIVEUP_BTN_On = 6;         ///< give-up button of the taming step
  int LV_AutoMove_On = 0;                ///< (no reader)
  std::array<int, 50> LV_UNLOCK_MODE{};  ///< per game mode, the level that opens the mode
  int LV_BTN_BREAK = 0;                  ///< unlock text only
  int Tap_MagicShop = 0;                 ///< the shop's magic-shop tab
  int Tap_Secretbook = 11;               ///< (no reader)
  int Tap_Charm = 4;                     ///< charm tutorial
  std::array<int, 5> UNLOCK_LV_SKILL{};  ///< unlock level of each trainer skill slot
  int LV_REVIEW = 12;                    ///< the review prompt at lobby entry

  /// The unlock texts of hero level `level_p_`: {"[" + text 542 + "]", the name of the first feature
  /// that opens at exactly that level, ""}; three empty texts when none does. The features are
  /// looked at in a fixed order: trainer, equipment, monster, craft, shop, mine, potion, weapon,
  /// break, game modes 1 and 2, magic shop.
  std::array<std::string, 3> Get_Unlock_String_By_Level(int level_p_) const;

  void on_created() override;
};

}  // namespace rvd
