#include "rules/Unlock_Lv_Manager.hpp"

#include <array>
#include <string>

#include "rules/RuleInputs.hpp"
#include "scenes/EditorValues.hpp"

namespace rvd {

eng::Ref<Unlock_Lv_Manager> Unlock_Lv_Manager::instance;

void Unlock_Lv_Manager::on_created() { instance = this; }

std::array<std::string, 3> Unlock_Lv_Manager::Get_Unlock_String_By_Level(int level_p_) const {
  // Each feature's level and the language text of its name, in the order in which they are tried.
  const std::array<std::array<int, 2>, 12> features = {{{LV_1_Trainer_BTN, 78},
                                                        {LV_0_Equipment_BTN, 80},
                                                        {LV_2_Monster_BTN, 86},
                                                        {LV_3_CRAFT_BTN, 19},
                                                        {LV_4_Shop_BTN, 24},
                                                        {LV_5_Mine_BTN, 64},
                                                        {LV_Potion_On, 88},
                                                        {LV_Weapon_On, 721},
                                                        {LV_BTN_BREAK, 168},
                                                        {LV_UNLOCK_MODE[1], 863},
                                                        {LV_UNLOCK_MODE[2], 862},
                                                        {Tap_MagicShop, 599}}};
  constexpr int kUnlockedWord = 542;
  for (const auto& [level, name] : features)
    if (level == level_p_) return {"[" + rule_text(kUnlockedWord) + "]", rule_text(name), ""};
  return {};
}

void Unlock_Lv_Manager::apply_editor_values() {
  LV_Skill_On = editor::LV_Skill_On;
  LV_Trainer_Skill_On = editor::LV_Trainer_Skill_On;
  LV_AutoSkill_On = editor::LV_AutoSkill_On;
  LV_Potion_On = editor::LV_Potion_On;
  LV_AutoPotion_On = editor::LV_AutoPotion_On;
  LV_SPD_UP = editor::LV_SPD_UP;
  LV_SPD_UP_2X = editor::LV_SPD_UP_2X;
  LV_0_Equipment_BTN = editor::LV_0_Equipment_BTN;
  LV_1_Trainer_BTN = editor::LV_1_Trainer_BTN;
  LV_2_Monster_BTN = editor::LV_2_Monster_BTN;
  LV_3_CRAFT_BTN = editor::LV_3_CRAFT_BTN;
  LV_4_Shop_BTN = editor::LV_4_Shop_BTN;
  LV_5_Mine_BTN = editor::LV_5_Mine_BTN;
  LV_8_Quets_BTN = editor::LV_8_Quets_BTN;
  LV_9_Book_BTN = editor::LV_9_Book_BTN;
  LV_10_Event_BTN = editor::LV_10_Event_BTN;
  LV_11_Bag_BTN = editor::LV_11_Bag_BTN;
  LV_12_Potion_BTN = editor::LV_12_Potion_BTN;
  LV_13_Collection_BTN = editor::LV_13_Collection_BTN;
  LV_14_Rank = editor::LV_14_Rank;
  LV_15_Pro = editor::LV_15_Pro;
  Tap_1_0_Training_Manual = editor::Tap_1_0_Training_Manual;
  Tap_1_1_Skin = editor::Tap_1_1_Skin;
  Tap_1_2_Merge = editor::Tap_1_2_Merge;
  Tap_1_3_Trainer_Skill = editor::Tap_1_3_Trainer_Skill;
  Tap_2_1_MagicCircle = editor::Tap_2_1_MagicCircle;
  Tap_2_2_Passive = editor::Tap_2_2_Passive;
  Tap_2_3_Elemental_Reinforce = editor::Tap_2_3_Elemental_Reinforce;
  Tap_2_4_Monster_Summon = editor::Tap_2_4_Monster_Summon;
  LV_LVUP_ITEM_On = editor::LV_LVUP_ITEM_On;
  LV_Weapon_On = editor::LV_Weapon_On;
  LV_NEXT_BTN_On = editor::LV_NEXT_BTN_On;
  LV_TAME_GIVEUP_BTN_On = editor::LV_TAME_GIVEUP_BTN_On;
  LV_AutoMove_On = editor::LV_AutoMove_On;
  LV_UNLOCK_MODE = editor::LV_UNLOCK_MODE;
  LV_BTN_BREAK = editor::LV_BTN_BREAK;
  Tap_MagicShop = editor::Tap_MagicShop;
  Tap_Secretbook = editor::Tap_Secretbook;
  Tap_Charm = editor::Tap_Charm;
  UNLOCK_LV_SKILL = editor::UNLOCK_LV_SKILL;
  LV_REVIEW = editor::LV_REVIEW;
}

}  // namespace rvd
