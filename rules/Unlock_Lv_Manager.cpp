/*
 * Publishes the scene's unlock levels through a static reference and finds the feature text for a
 * hero level. The lookup reads the level fields on each call, so values changed after creation
 * count.
 */
#include "rules/Unlock_Lv_Manager.hpp"

#include <array>
#include <string>

#include "rules/RuleInputs.hpp"

namespace rvd {

eng::Ref<Unlock_Lv_Manager> Unlock_Lv_Manager::instance;

// A manager created later replaces the earlier one here.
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
  // The match is exact and the first row wins, so features sharing a level yield one name: with
  // the defaults, level 0 returns text 78 and level 2 returns text 88.
  for (const auto& [level, name] : features)
    if (level == level_p_) return {"[" + rule_text(kUnlockedWord) + "]", rule_text(name), ""};
  return {};
}

}  // namespace rvd
