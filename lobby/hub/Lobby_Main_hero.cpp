// The hero screen's purchases: the trainer's active skills (bought, raised and one taken into
// battle, paid in material 147) and the ability levels (each row paid in the currency its table row
// names; the two stat-point rows also give a point). Each pays only what the wallet holds, then
// commits; ability levels change the team's stats, so they commit with the power check.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "feedback/lobby_fx/UIEF_W_Script.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "lobby/hub/Lobby_Main_services.hpp"
#include "lobby/hub/Lobby_Sounds.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

using lobby_detail::has_entry;
using lobby_detail::rules;

namespace {
/// Trainer skills are paid in this material.
constexpr int kSkillMaterial = 147;
/// Ability rows whose every level also gives one stat point.
constexpr int kStatPointGoldRow = 1;
constexpr int kStatPointGemRow = 2;
}  // namespace

void Lobby_Main::toequip_skill(int index_) {
  player_record().Equiped_Skill = index_;
  SAVE_DATA();
  SetUI_OnOff_Inven_Trainer_Skill();
  lobby_sounds::AudioPlay_Equip(0);
  if (UIEF_W_Script* fx = UIEF_W_Script::instance.get()) fx->Play_Animation_UI_Trainer_Skill_Up(index_);
}

void Lobby_Main::tobuy_skill(int index_) {
  std::vector<bool>& owned = player_record().Skill_Bool;
  if (!has_entry(owned, index_, "trainer skill")) return;
  const int price = rules().Get_Price_Buy_Trainer_Skill(index_);
  if (Now_Material(kSkillMaterial) < price) return;
  Minus_Material(kSkillMaterial, price);
  owned[static_cast<std::size_t>(index_)] = true;
  SAVE_DATA();
  SetUI_OnOff_Inven_Trainer_Skill();
  lobby_sounds::AudioPlay_Success(0);
  if (UIEF_W_Script* fx = UIEF_W_Script::instance.get()) fx->TOEFFECT_Trainer_Skill_BUY(index_, true);
}

void Lobby_Main::toupgrade_skill(int index_) {
  std::vector<std::int32_t>& levels = player_record().Skill_Level;
  if (!has_entry(levels, index_, "trainer skill")) return;
  int& level = levels[static_cast<std::size_t>(index_)];
  const int price = rules().Get_Price_Upgrade_Trainer_Skill(index_, level);
  if (Now_Material(kSkillMaterial) < price) return;
  Minus_Material(kSkillMaterial, price);
  level = add_saturating_int(level, 1);
  SAVE_DATA();
  SetUI_OnOff_Inven_Trainer_Skill();
  lobby_sounds::AudioPlay_Upgrade(0);
  if (UIEF_W_Script* fx = UIEF_W_Script::instance.get()) fx->TOEFFECT_Trainer_Skill_UPGRADE(index_, true);
}

void Lobby_Main::toupgrade_ability(int ab_numb) {
  std::vector<std::int32_t>& levels = player_record().Ability_Lv;
  if (!has_entry(levels, ab_numb, "ability row")) return;
  const DataBaseScript& db = rules();
  const int price = db.GetData_Ability_UpgradePrice(ab_numb);
  const int kind = db.Get_Type_Ability_Need_Index(ab_numb);
  const int material = db.Get_Type_Ability_Need_Index_Etc(ab_numb);
  if (Now_Item(kind, material) < price) return;
  Minus_Item(kind, material, price);
  int& level = levels[static_cast<std::size_t>(ab_numb)];
  level = add_saturating_int(level, 1);
  if (ab_numb == kStatPointGoldRow || ab_numb == kStatPointGemRow) {
    SP = add_saturating_int(SP, 1);
    SetUI_Material();
  }
  SAVE_DATA_POWER_Change();
  SetUI_OnOff_Inven_Hero_Upgrade_Ability();
  lobby_sounds::AudioPlay_Success(0);
  if (UIEF_W_Script* fx = UIEF_W_Script::instance.get()) fx->TOEFFECT_ABILITY_UPGRADE(ab_numb, true);
}

}  // namespace rvd
