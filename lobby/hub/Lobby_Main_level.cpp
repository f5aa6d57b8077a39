// The hero's level-up: the experience check of each lobby entry, one level at a time with its stat
// point and gifts, the achievements of five levels, and the popup sequence (a short pause with the
// input gate closed, the level-up popup, then the tutorial of the feature that opens at the new
// level). Battle experience is written into the record by the battle result; the lobby levels up.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "feedback/EffectManager.hpp"
#include "feedback/InputGate.hpp"
#include "feedback/lobby_fx/UIEF_W_Script.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "lobby/hub/Lobby_Main_services.hpp"
#include "lobby/hub/Lobby_Sounds.hpp"
#include "lobby/hub/Lobby_UI_Script.hpp"
#include "rules/Numbers.hpp"
#include "rules/RuleInputs.hpp"
#include "shell/globals/Event_Analy.hpp"
#include "shell/services/SocialManager.hpp"
#include "shell/settings/Game_Option.hpp"
#include "shop/potions/Shop_Potion_Manager.hpp"

namespace rvd {

using lobby_detail::has_entry;
using lobby_detail::rules;
using lobby_detail::unlock_levels;

namespace {

/// The old level whose level-up grants armour 1 (new level 3), and the armour.
constexpr int kArmourGiftLevel = 2;
constexpr int kArmourGiftKind = 5;  // armour
constexpr int kArmourGiftIndex = 1;

/// At the craft button's level the crafting bases are set (not added) so the first recipe works,
/// and the first crafting gold and the first monster's soul pieces come with them.
struct MaterialCount {
  int material;
  int count;
};
constexpr std::array<MaterialCount, 3> kCraftLevelMaterialsSet = {{{1, 10}, {2, 10}, {6, 2}}};
constexpr std::array<MaterialCount, 2> kCraftLevelMaterialsAdded = {{{3, 25}, {12, 4}}};
constexpr int kCraftLevelGoldFirst = 1000;
constexpr int kCraftLevelGoldSecond = 10000;
constexpr int kCraftLevelSoulMonster = 1;
constexpr int kCraftLevelSouls = 10;
/// At the shop button's level: boxes of material 152.
constexpr MaterialCount kShopLevelGift = {152, 11};

/// Achievement slot by new level.
constexpr std::array<std::array<int, 2>, 5> kAchievementLevels = {
    {{5, 0}, {10, 1}, {15, 2}, {25, 3}, {50, 4}}};

/// The tutorial shown after the level-up popup: the first unlock field, in this order, whose level
/// equals the new level names it.
struct TutorialOfLevel {
  int Unlock_Lv_Manager::*field;  ///< an unlock level, or nullptr for a game mode's entry
  int mode;                       ///< the game mode of `LV_UNLOCK_MODE` when `field` is nullptr
  int tutorial;
};
constexpr std::array<TutorialOfLevel, 23> kTutorials = {{
    {&Unlock_Lv_Manager::LV_2_Monster_BTN, 0, 1},
    {&Unlock_Lv_Manager::LV_Potion_On, 0, 2},
    {&Unlock_Lv_Manager::LV_0_Equipment_BTN, 0, 3},
    {&Unlock_Lv_Manager::Tap_Charm, 0, 4},
    {&Unlock_Lv_Manager::LV_1_Trainer_BTN, 0, 5},
    {&Unlock_Lv_Manager::LV_4_Shop_BTN, 0, 6},
    {&Unlock_Lv_Manager::LV_3_CRAFT_BTN, 0, 7},
    {&Unlock_Lv_Manager::Tap_2_4_Monster_Summon, 0, 8},
    {&Unlock_Lv_Manager::LV_5_Mine_BTN, 0, 9},
    {nullptr, 2, 10},
    {&Unlock_Lv_Manager::LV_8_Quets_BTN, 0, 11},
    {nullptr, 4, 12},
    {&Unlock_Lv_Manager::Tap_1_3_Trainer_Skill, 0, 13},
    {nullptr, 9, 14},
    {nullptr, 3, 16},
    {&Unlock_Lv_Manager::Tap_MagicShop, 0, 17},
    {nullptr, 7, 19},
    {nullptr, 11, 20},
    {nullptr, 8, 21},
    {nullptr, 5, 22},
    {nullptr, 6, 23},
    {nullptr, 10, 24},
    {nullptr, 12, 25},
}};

int level_of(const Unlock_Lv_Manager& u, const TutorialOfLevel& t) {
  return t.field ? u.*t.field : u.LV_UNLOCK_MODE[static_cast<std::size_t>(t.mode)];
}

}  // namespace

void Lobby_Main::Check_Exp() {
  GameData& d = player_record();
  if (d.playerExp >= DataBaseScript::Need_Exp(d.playerLevel)) {
    if (d.playerLevel < rules().MAX_HERO_LV) {
      Level_Up();
      return;
    }
    d.playerExp = 0;  // at the cap the experience is dropped
    SAVE_DATA();
    SetUI_Infor_Char();
    return;
  }
  Check_Start_Open_Inven();
}

void Lobby_Main::Level_Up() {
  GameData& d = player_record();
  const int old_level = d.playerLevel;
  const int new_level = add_saturating_int(old_level, 1);
  const Unlock_Lv_Manager& unlock = unlock_levels();

  // Experience beyond the threshold is not carried over: one lobby entry gives one level at most.
  d.playerLevel = new_level;
  d.playerExp = 0;
  SP = add_saturating_int(SP, 1);

  if (old_level == kArmourGiftLevel) {
    toGet_Equipments_in_Lobby(kArmourGiftKind, kArmourGiftIndex);
  } else if (old_level == 0) {
    // The first level switches the lobby's auto attack once, through the settings page.
    if (Game_Option* option = Game_Option::instance.get()) option->BTN_L_AUTOATTACK();
  }
  if (new_level == unlock.LV_3_CRAFT_BTN) {
    for (const MaterialCount& m : kCraftLevelMaterialsSet)
      MATERIAL_HAVE[static_cast<std::size_t>(m.material)] = m.count;
    Plus_Gold(kCraftLevelGoldFirst);
  }
  if (new_level == unlock.LV_4_Shop_BTN) Plus_Material(kShopLevelGift.material, kShopLevelGift.count);
  if (new_level > unlock.LV_4_Shop_BTN) {
    const std::array<int, 2> gift = DataBaseScript::Get_Reward_Level_Up_mat(new_level);
    Plus_Material(gift[0], gift[1]);
  }
  if (new_level == unlock.LV_3_CRAFT_BTN) {
    for (const MaterialCount& m : kCraftLevelMaterialsAdded) Plus_Material(m.material, m.count);
    Plus_Gold(kCraftLevelGoldSecond);
    Plus_Mon_Soul(kCraftLevelSoulMonster, kCraftLevelSouls);
  }
  // A new level carries more: the potion shop refills potions 0..6 and the basic egg to their
  // capacity.
  Shop_Potion_Manager* potions = Shop_Potion_Manager::instance.get();
  if (potions) {
    potions->full_charge_potion();
    potions->full_charge_egg(Shop_Potion_Manager::kBasicEgg);
  }
  SetUI_Material();

  SAVE_DATA();
  // The shop draws from the record, so it redraws once the commit has written the refill there.
  if (potions) potions->SetUI_Potion();
  SetUI_Infor_Char();
  // The lobby buttons recompute their badges and level locks here.
  if (Lobby_UI_Script* badges = Lobby_UI_Script::instance.get()) badges->Check_ALL_Unlock();
  start_routine(Wait_LVUP_Popup(old_level), "Wait_LVUP_Popup");
  Social_LVUP(new_level);
  if (Event_Analy* analytics = Event_Analy::instance.get()) analytics->Level_Up_Event(new_level);
}

void Lobby_Main::Get_Exp(int Get_Exp_ins_) {
  player_record().playerExp += Get_Exp_ins_;
  SAVE_DATA();
  SetUI_Infor_Char();
  Check_Exp();
}

void Lobby_Main::Social_LVUP(int Now_Lv) {
  SocialManager* social = SocialManager::instance.get();
  if (!social) return;
  for (const auto& [level, slot] : kAchievementLevels)
    if (level == Now_Lv) social->AchieveEnd(slot);
}

eng::Routine Lobby_Main::Wait_LVUP_Popup(int nowlv_get_) {
  close_input_gate();
  co_await eng::seconds(kLevelUpPopupDelay);
  open_input_gate();
  if (EffectManager* hub = EffectManager::instance.get()) hub->SystemMessage_LVUP(nowlv_get_);
}

void Lobby_Main::Open_New_Lv(int lv_) {
  const Unlock_Lv_Manager& unlock = unlock_levels();
  for (const TutorialOfLevel& t : kTutorials) {
    if (level_of(unlock, t) == lv_) {
      if (EffectManager* hub = EffectManager::instance.get()) hub->SystemMessage_Tuto_View(t.tutorial);
      return;
    }
  }
}

void Lobby_Main::sp_up(int numb_) {
  if (SP <= 0) return;
  std::vector<std::int32_t>& stats = player_record().Staus_Abiliy;
  if (!has_entry(stats, numb_, "hero stat")) return;
  SP -= 1;
  stats[static_cast<std::size_t>(numb_)] = add_saturating_int(stats[static_cast<std::size_t>(numb_)], 1);
  SAVE_DATA_POWER_Change();
  lobby_sounds::AudioPlay_Upgrade(0);
  if (UIEF_W_Script* fx = UIEF_W_Script::instance.get()) fx->TOEFFECT_STAT_UPGRADE(numb_, true);
}

}  // namespace rvd
