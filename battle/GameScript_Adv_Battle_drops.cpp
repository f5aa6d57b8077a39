// The battle controller's drops and loot: what a stage pays beyond its fixed rewards, rolled again at
// every wave (so the last wave's rolls count), the tally of what the pickups and units report, and
// the boss's loot scattered once over the field.
#include <algorithm>
#include <cstddef>
#include <string>

#include "battle/GameScript_Adv_Battle.hpp"
#include "battle/GameScript_Option_Game.hpp"
#include "battle/objects/God_Mode.hpp"
#include "battle/spawn/ItemManager_InBattle.hpp"
#include "data/record/DataManager.hpp"
#include "data/tables/Map_Csv_Manager.hpp"
#include "engine/core/Current.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/io/Random.hpp"
#include "feedback/EffectManager.hpp"
#include "feedback/battle_fx/UIEF_Battle_Script.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

namespace {

using namespace map_csv;

/// Entries of the rarity-range accessor's array (elements 20, 22, 30, 31).
constexpr std::size_t kRangeLowest = 2;
constexpr std::size_t kRangeHighest = 3;
/// The rolls are uniform in 0 to 100, both ends possible.
constexpr float kRollLow = 0;
constexpr float kRollHigh = 100;
/// Item kinds: monsters (owned flags of the tutorial) and charms (never dropped again).
constexpr int kMonsterKind = 0;
constexpr int kCharmKind = 13;
/// The adventure mode, whose first stages force their monster, and its tutorial stages.
constexpr int kAdventureMode = 1;
constexpr int kTutorialStages[] = {1, 2, 4, 5};
constexpr int kTutorialStageLv5 = 9;
constexpr int kTutorialStageLv8 = 10;
constexpr int kTutorialLevelLv5 = 5;
constexpr int kTutorialLevelLv8 = 8;
/// Player levels at which the tutorial gives the first and the second equipment drop.
constexpr int kTutorialEq1Level = 2;
constexpr int kTutorialEq2Level = 3;
/// The boss's gold: up to 3 small pickups, one big pickup per 1000 gold below 21000, else 20.
constexpr int kMostSmallPickups = 3;
constexpr int kGoldPerBigPickup = 1000;
constexpr int kGoldForMostBigPickups = 21000;
constexpr int kMostBigPickups = 20;
/// Pickup kinds, as the wallet numbers them.
constexpr int kPickupGold = 1;
constexpr int kPickupRuby = 3;
constexpr int kPickupBcoin = 4;
constexpr int kPickupExpStone = 5;

int element(const Map_Csv_Data& v, Element e) { return trunc_to_int(v[e]); }

/// Cell `index` of `cells`, or nullptr for an index outside them.
template <std::size_t N>
int* cell(std::array<int, N>& cells, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < N ? &cells[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

// ---- the wave's drop set-up ----------------------------------------------------------------------------

void GameScript_Adv_Battle::SetDrop_Items_Data(int gamemode_, int stage_numb_) {
  const Map_Csv_Manager* stages = Map_Csv_Manager::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  if (!stages || !db || !qel) {
    eng::log().error("GameScript_Adv_Battle: no stage vectors or rules; the wave drops nothing");
    return;
  }
  // 1. The stage's rewards.
  const Map_Csv_Data v = stages->Get_Map_Csv_Datas(gamemode_, stage_numb_, 0);
  GET_MAP_GOLD = element(v, kGold);
  GET_MAP_RUBY = element(v, kItemsMode3);
  GET_MAP_BCOIN = element(v, kItemsMode2);
  GET_MAP_EXPSTONE = element(v, kStonesOrItems);
  GET_EXP_MONSTER_TOTAL = element(v, kExp);
  GET_EXP_MONSTER_ONE = 0;
  GET_EXP_PLAYER = element(v, kExpMode1);
  // 2, 3. The monster to tame.
  GET_MONSTER_INDEX_CSV_DEFAULT = GET_MONSTER_INDEX = element(v, kDropMonster);
  if (God_Mode::on()) GET_MONSTER_INDEX = God_Mode::instance->Monster_Drop_Index;
  Persent_Drop_Monster = db->Get_Persent_Taming_Monster(GET_MONSTER_INDEX);
  GET_MONSTER_ELEMENTAL = qel->Get_Elemental_by_mon_index(GET_MONSTER_INDEX);
  GET_MONSTER_LEVEL = 1;
  // 4. The equipment drops, the fixed material and the boss's souls.
  GET_EQ1_TYPE = element(v, kEq1Kind);
  GET_EQ1_INDEX = element(v, kEq1Index);
  Persent_Drop_Eq1 = v[kEq1Percent];
  GET_EQ2_TYPE = element(v, kEq2Kind);
  GET_EQ2_INDEX = element(v, kEq2Index);
  Persent_Drop_Eq2 = v[kEq2Percent];
  GET_STATIC_MAT_INDEX = element(v, kMaterial);
  GET_STATIC_MAT_NUMB = element(v, kMaterialCount);
  GET_MAP_GET_SOUL_INDEX = element(v, kSoulMonster);
  GET_MAP_GET_SOUL_NUMB = element(v, kSoulCount);
  // 5, 6. Materials picked up in earlier waves are not paid.
  GET_MATERIALS.fill(0);
  Bool_Tutorial_Static = Bool_GET_EQ1 = Bool_GET_EQ2 = Bool_GET_MONSTER = Bool_TAMING_VIEW_MONSTER =
      Bool_GET_STATIC_MAT = Bool_GET_MONSOUL_ALL = false;
  // 7. The five rolls, always all five and in this order.
  eng::Random& rng = eng::random();
  Random_Per_Drop_Eq1 = rng.range(kRollLow, kRollHigh);
  Random_Per_Drop_Eq2 = rng.range(kRollLow, kRollHigh);
  Random_Per_Drop_Monster = rng.range(kRollLow, kRollHigh);
  Random_Per_Drop_Monster_Search = rng.range(kRollLow, kRollHigh);
  Random_Per_Drop_Monster_Search_Normal_Monster = rng.range(kRollLow, kRollHigh);
  // 8. The chances; the egg bonus is the egg selected before this wave's automatic choice.
  Persent_Drop_Eq1_Final = Persent_Drop_Eq1 + db->Plus_Persent_Drop_Item(Persent_Drop_Eq1);
  Persent_Drop_Eq2_Final = Persent_Drop_Eq2 + db->Plus_Persent_Drop_Item(Persent_Drop_Eq2);
  set_taming_chances();
  Persent_Drop_Monster_Plus_Fruit_Cheat = 0;
  Bool_Drop_Monster_Fruit_Cheat = false;
  const float search = v[kDropMonsterPercent];
  Persent_Drop_Monster_Search_Final = search + db->Plus_Persent_Monster_Search(search);
  const float substitute = db->Get_Persent_Search_Monster(gamemode_, stage_numb_, false);
  Persent_Drop_Monster_Search_Final_Normal_Monster = substitute + db->Plus_Persent_Monster_Search(substitute);
  // 9. Equipment drop 1; a stage with a rarity range always drops, the won roll at its top rarity.
  Bool_GET_EQ1 = Persent_Drop_Eq1_Final >= Random_Per_Drop_Eq1;
  if (stages->Get_Bool_Map_Drop_by_Eq_Rare(gamemode_, stage_numb_)) {
    const std::array<float, 4> range = stages->Get_Map_Drop_Eq_Rare_Types(gamemode_, stage_numb_);
    const int rare = trunc_to_int(Bool_GET_EQ1 ? range[kRangeHighest] : range[kRangeLowest]);
    Bool_GET_EQ1 = true;
    GET_EQ1_INDEX = db->Get_Eq_Index_By_Rare(GET_EQ1_TYPE, rare);
  }
  // 10. Equipment drop 2; an owned charm is never dropped again.
  if (Persent_Drop_Eq2_Final >= Random_Per_Drop_Eq2)
    Bool_GET_EQ2 = !(GET_EQ2_TYPE == kCharmKind && qel->Get_Equipment_Bool(GET_EQ2_TYPE, GET_EQ2_INDEX));
  // 11, 12. The monster to tame shows up, or a substitute; then whether the taming will succeed.
  if (GET_MONSTER_INDEX > 0) {
    if (Persent_Drop_Monster_Search_Final >= Random_Per_Drop_Monster_Search)
      Bool_TAMING_VIEW_MONSTER = true;
    else if (Persent_Drop_Monster_Search_Final_Normal_Monster >= Random_Per_Drop_Monster_Search_Normal_Monster)
      Change_Drop_Normal_Monster();
  }
  if (Bool_TAMING_VIEW_MONSTER)
    Bool_GET_MONSTER = Random_Per_Drop_Monster <= Persent_Drop_Monster_Final + Persent_Drop_Monster_Plus_Elemental_Egg;
  // 13. This wave's egg, and the option panel's egg display.
  Set_Check_Tame_Egg();
  if (GameScript_Option_Game* option = GameScript_Option_Game::instance.get())
    option->SetUI_Taming_Rare_Egg(Selected_Tame_Egg);
  // 14. The tutorial of the first adventure stages.
  if (Game_Mode == kAdventureMode) {
    if (std::find(std::begin(kTutorialStages), std::end(kTutorialStages), NowStage) != std::end(kTutorialStages))
      force_tutorial_monster(1);
    else if (NowStage == kTutorialStageLv5)
      force_tutorial_monster(kTutorialLevelLv5);
    else if (NowStage == kTutorialStageLv8)
      force_tutorial_monster(kTutorialLevelLv8);
    const int level = DataManager::Instance()->gameData.playerLevel;
    if (level == kTutorialEq1Level && !qel->Get_Equipment_Bool(GET_EQ1_TYPE, GET_EQ1_INDEX)) Bool_GET_EQ1 = true;
    if (level == kTutorialEq2Level && !qel->Get_Equipment_Bool(GET_EQ2_TYPE, GET_EQ2_INDEX)) Bool_GET_EQ2 = true;
  }
  // 15. Below their unlock levels nothing of that kind drops, not even in the tutorial.
  if (!qel->Check_Bool_Drop_Equipment_Lv()) Bool_GET_EQ1 = false;
  if (!qel->Check_Bool_Drop_Charm_Lv()) Bool_GET_EQ2 = false;
  // 16, 17. The soul shown, the taming level and key.
  GET_MONSOUL_INDEX_ALL = GET_MAP_GET_SOUL_INDEX;
  GET_MONSOUL_NUMB_ALL = GET_MAP_GET_SOUL_NUMB;
  if (!Bool_Tutorial_Static && GET_MONSTER_INDEX >= 1)
    GET_MONSTER_LEVEL = db->Get_Drop_Monster_Level_By_Monindex(GET_MONSTER_INDEX);
  if (GET_MONSTER_INDEX >= 1) GET_MONSTER_CHEAT = db->Check_String_Taming_Cheat(GET_MONSTER_INDEX);
  // 18. The fixed material is paid.
  if (GET_STATIC_MAT_INDEX >= 1) {
    Bool_GET_STATIC_MAT = true;
    if (int* count = cell(GET_MATERIALS, GET_STATIC_MAT_INDEX))
      *count = add_saturating_int(*count, GET_STATIC_MAT_NUMB);
    else
      eng::log().error("GameScript_Adv_Battle: material " + int_text(GET_STATIC_MAT_INDEX) + " has no cell");
  }
  // 19. Each party monster's share, over the filled slots of the saved party (out of six).
  const int n = qel->Get_Number_Monster_Equipeds();
  GET_EXP_MONSTER_ONE = n > 0 ? GET_EXP_MONSTER_TOTAL / n : 0;
}

void GameScript_Adv_Battle::set_taming_chances() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return;
  Persent_Drop_Monster_Final = Persent_Drop_Monster + db->Plus_Persent_Monster_Taming(Persent_Drop_Monster);
  Persent_Drop_Monster_Plus_Elemental_Egg =
      db->Plus_Persent_Monster_Taming_Elemental_Egg(Persent_Drop_Monster, Selected_Tame_Egg, GET_MONSTER_ELEMENTAL);
}

void GameScript_Adv_Battle::force_tutorial_monster(int level) {
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  if (!qel || qel->Get_Equipment_Bool(kMonsterKind, GET_MONSTER_INDEX_CSV_DEFAULT)) return;
  Bool_TAMING_VIEW_MONSTER = Bool_GET_MONSTER = true;
  GET_MONSTER_INDEX = GET_MONSTER_INDEX_CSV_DEFAULT;
  Bool_Tutorial_Static = true;
  GET_MONSTER_LEVEL = level;
}

void GameScript_Adv_Battle::Change_Drop_Normal_Monster() {
  Bool_TAMING_VIEW_MONSTER = true;
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (God_Mode::on())
    GET_MONSTER_INDEX = God_Mode::instance->Monster_Drop_Index;
  else if (db)
    GET_MONSTER_INDEX = db->Get_Monster_Index_by_Search_Normal(Game_Mode, NowStage, GET_MONSTER_ELEMENTAL);
  // The substitute keeps the stage monster's element for the egg bonus.
  Persent_Drop_Monster = db ? db->Get_Persent_Taming_Monster(GET_MONSTER_INDEX) : 0;
  set_taming_chances();
}

// ---- the boss's loot --------------------------------------------------------------------------------------

void GameScript_Adv_Battle::DROP_ITEM_BOSS_2D_ITEM_VIEW(eng::Vec3 pos_) {
  if (Bool_One_Drop_Boss_2d_Item) return;
  Bool_One_Drop_Boss_2d_Item = true;
  ItemManager_InBattle* factory = ItemManager_InBattle::instance.get();
  if (!factory) return;
  const eng::Quat rot = transform().rotation();
  // The pickups only show the loot; the result pays the amounts.
  if (GET_MAP_GOLD >= 1) {
    const int r = eng::random().range(GET_MAP_GOLD - 2, GET_MAP_GOLD - 1);
    const int small = r <= 0 ? 1 : std::min(r, kMostSmallPickups);
    for (int i = 0; i < small; ++i) factory->MAKE_ITEM_ITEMS(kPickupGold, pos_, rot);
    const int big = GET_MAP_GOLD < kGoldForMostBigPickups ? GET_MAP_GOLD / kGoldPerBigPickup : kMostBigPickups;
    for (int i = 0; i < big; ++i) factory->MAKE_ITEM_ITEMS_BIG(kPickupGold, pos_, rot);
  }
  const std::pair<int, int> tokens[] = {
      {GET_MAP_RUBY, kPickupRuby}, {GET_MAP_BCOIN, kPickupBcoin}, {GET_MAP_EXPSTONE, kPickupExpStone}};
  for (const auto& [amount, kind] : tokens)
    for (int i = 0; i < std::min(amount, kMostSmallPickups); ++i) factory->MAKE_ITEM_ITEMS(kind, pos_, rot);
  if (GET_MAP_GET_SOUL_INDEX >= 1 && GET_MAP_GET_SOUL_NUMB >= 1)
    for (int i = 0; i < GET_MAP_GET_SOUL_NUMB; ++i) factory->MAKE_ITEM_MON_SOUL(GET_MAP_GET_SOUL_INDEX, pos_, rot);
  if (Bool_GET_EQ1) factory->MAKE_ITEM_EQUIPMENT(GET_EQ1_TYPE, GET_EQ1_INDEX, pos_, rot);
  if (Bool_GET_EQ2) factory->MAKE_ITEM_EQUIPMENT(GET_EQ2_TYPE, GET_EQ2_INDEX, pos_, rot);
}

// ---- gains reported during the fight ------------------------------------------------------------------------

void GameScript_Adv_Battle::TOGET_GOLD(int getgold_) { GET_MAP_DROP_GOLD = add_saturating_int(GET_MAP_DROP_GOLD, getgold_); }

void GameScript_Adv_Battle::TOGET_MATERIAL(int index_, int numb_) {
  int* count = cell(GET_MATERIALS, index_);
  if (!count) {
    eng::log().error("GameScript_Adv_Battle: material " + int_text(index_) + " has no cell");
    return;
  }
  *count = add_saturating_int(*count, numb_);
  if (UIEF_Battle_Script* ui = UIEF_Battle_Script::instance.get()) ui->TextUP_Get_Mat(index_, numb_);
}

void GameScript_Adv_Battle::TOGET_MON_SOUL(int index_, int numb_) {
  int* count = cell(GET_MON_SOUL, index_);
  if (!count) {
    eng::log().error("GameScript_Adv_Battle: soul of monster " + int_text(index_) + " has no cell");
    return;
  }
  *count = add_saturating_int(*count, numb_);
  if (UIEF_Battle_Script* ui = UIEF_Battle_Script::instance.get()) ui->TextUP_Get_Soul(index_, numb_);
}

void GameScript_Adv_Battle::TOGET_MON_PRO_EXP(int index_, int numb_) {
  if (int* count = cell(GET_EXP_MON_PRO, index_))
    *count = add_saturating_int(*count, numb_);
  else
    eng::log().error("GameScript_Adv_Battle: mastery of monster " + int_text(index_) + " has no cell");
}

void GameScript_Adv_Battle::TOGET_ATTACK_PRO_EXP(int numb_) {
  GET_EXP_ATTACK_PRO = add_saturating_int(GET_EXP_ATTACK_PRO, numb_);
}

void GameScript_Adv_Battle::TOGET_EQ_VIEW(int EQ_TYPE_, int EQ_INDEX_) {
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  if (!qel || qel->Get_Equipment_Bool(EQ_TYPE_, EQ_INDEX_)) return;
  if (EffectManager* hub = EffectManager::instance.get()) hub->INGAME_GETEQ_POPUP(EQ_TYPE_, EQ_INDEX_);
}

}  // namespace rvd
