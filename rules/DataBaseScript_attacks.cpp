// The attack of the pet and of the trainer, both growing with the team's power, and the
// level-scaling and upgrade queries the rules service offers beside them.
#include <array>
#include <cstdint>

#include "data/tables/DataTableManager.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"
#include "rules/Numbers.hpp"
#include "rules/RuleInputs.hpp"
#include "rules/Unlock_Lv_Manager.hpp"

namespace rvd {
namespace {

/// A pet's base attack by rarity 1..7; any other rarity attacks as rarity 1.
constexpr std::array<int, 7> kPetBaseAttack = {10, 15, 20, 25, 30, 35, 40};
/// A pet gains a tenth of its base per level, at least 1.
constexpr float kPetLevelStep = 0.1f;
constexpr float kPetMinLevelStep = 1.0f;
/// Seconds between two pet attacks and two trainer attacks.
constexpr float kPetColdtime = 15.0f;
constexpr float kTrainerColdtime = 2.0f;
/// The team power's share in the trainer's attack, and the trainer's smallest hit.
constexpr float kTrainerPowerShare = 0.05f;
constexpr int kMinTrainerAttack = 10;
/// A percentage as a fraction.
constexpr float kPercent = 0.01f;

/// The team's power as the pet and the trainer scale with it; 0 without the item service.
int team_power() {
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  return qel ? qel->Get_Total_Team_Power() : 0;
}

/// Monster skills.
constexpr int kMaxUpgradeSkill = 15;
constexpr int kNoSkillColdtime = 30;
constexpr int kSkillBuyMaterialBase = 20;
constexpr int kMaxSkillStar = 5;

/// Enemies: 5 hit chance up to level 1000, one more per started thousand up to 15.
constexpr int kEnemyBaseDex = 5;
constexpr int kEnemyDexStep = 1000;
constexpr int kEnemyMaxDex = 15;

/// An enemy gains 1 % defence and 5 % attack per level.
constexpr float kEnemyDefencePerLevel = 0.01f;
constexpr float kEnemyAttackPerLevel = 0.05f;

/// 0.1 per upgrade level of one kind's owned items.
constexpr float kUpgradeAttackShare = 0.1f;

/// plus x (1 below 10, else value / 10).
int plus_by_tenth(int plus, int value) {
  return saturate_to_int(mul64(plus, value < 10 ? 1 : value / 10));
}

}  // namespace

// ---- pet ---------------------------------------------------------------------------------------

std::array<int, 2> DataBaseScript::GetData_Default_Pet_Atk_Data(int index) const {
  if (index <= 0) return {kPetBaseAttack[0], 1};
  // The pet's table rarity, as the item service reads it (1 for a pet without a row).
  const Ref15Pet* row = rule_row(&DataTableManager::ref15Pet, index);
  const int rarity = row ? row->EQ_RARE : 1;
  if (rarity < 1 || rarity > static_cast<int>(kPetBaseAttack.size())) return {kPetBaseAttack[0], 1};
  return {kPetBaseAttack[static_cast<std::size_t>(rarity - 1)], rarity};
}

int DataBaseScript::GetData_Plus_Pet_Atk_by_Level(int default_data_, int lv_) const {
  float step = static_cast<float>(default_data_) * kPetLevelStep;
  if (step < kPetMinLevelStep) step = kPetMinLevelStep;
  return trunc_to_int(step * static_cast<float>(lv_));
}

int DataBaseScript::GetData_Pet_Atk_Final(int index) const {
  if (index < 1) return 0;
  const int base = GetData_Default_Pet_Atk_Data(index)[0];
  const int gain = GetData_Plus_Pet_Atk_by_Level(base, record_entry(player_record().Eq_15_Pet_Level, index));
  const float attack = static_cast<float>(static_cast<std::int64_t>(base) + gain);
  return trunc_to_int(attack * static_cast<float>(team_power()) * kPercent);
}

float DataBaseScript::GetData_Pet_Coldtime(int /*index*/) const { return kPetColdtime; }

// ---- trainer -----------------------------------------------------------------------------------

int DataBaseScript::GetData_Trainer_Atk_Final(int index) const {
  if (index < 1) return 0;
  const int d = rule_tables().ref1Weapon.at(index).EQ_D_VALUE;
  const int p = player_items().level(EquipmentType::Weapon, index);
  const float weapon = static_cast<float>(static_cast<std::int64_t>(d) + p);
  const int r = saturate_to_int(static_cast<std::int64_t>(d) +
                                trunc_to_int(weapon * static_cast<float>(team_power()) * kPercent * kTrainerPowerShare));
  return r > kMinTrainerAttack ? r : kMinTrainerAttack;
}

float DataBaseScript::GetData_Trainer_Coldtime(int /*index*/) const { return kTrainerColdtime; }

// ---- level scaling and upgrades ----------------------------------------------------------------

int DataBaseScript::Get_Plus_Skill_Dam_by_Lv(int damage, int lv) const { return saturate_to_int(mul64(damage, lv) / 33); }
int DataBaseScript::Get_Plus_Skill_Heal_by_Lv(int /*heal*/, int lv) const { return saturate_to_int(mul64(2, lv)); }
int DataBaseScript::Get_Plus_Skill_Buff_by_Lv(int /*time*/, int lv) const { return lv; }
int DataBaseScript::MAX_UPGRADE_SKILL() const { return kMaxUpgradeSkill; }

int DataBaseScript::Get_Skill_Coldtime_By_Index(int index) const {
  if (index == 0) return kNoSkillColdtime;
  return rule_tables().refSkill.at(index).S_COOLTIME;
}

int DataBaseScript::Get_Unlock_Skill_Lv(int n) const {
  const Unlock_Lv_Manager* unlock = Unlock_Lv_Manager::instance.get();
  if (!unlock || n < 0 || n >= static_cast<int>(unlock->UNLOCK_LV_SKILL.size())) return 0;
  return unlock->UNLOCK_LV_SKILL[static_cast<std::size_t>(n)];
}

int DataBaseScript::Get_Need_Mat_Skill_Buy(int star) const {
  return star >= 1 && star <= kMaxSkillStar ? star + kSkillBuyMaterialBase : 0;
}

float DataBaseScript::Get_Skill_Dam_by_index(int index) const {
  if (index == 0) return 0.0f;
  const int v = rule_tables().refSkill.at(index).DAMAGE_VALUE;
  return static_cast<float>(static_cast<std::int64_t>(v) + v / 10) * kPercent;
}

int DataBaseScript::Get_Skill_Dam_Lv(int damage, int lv) const { return saturate_to_int(mul64(damage, lv) / 10); }

std::array<int, 6> DataBaseScript::Get_Skill_Unlock_Text(int skill) const {
  switch (skill) {
    case 1: return {1, 1, 5, 15, 12, 1};
    case 2: return {1, 1, 4, 7, 3, 15};
    case 3: return {1, 1, 24, 19, 25, 26};
    case 4: return {1, 1, 20, 22, 19, 21};
    case 5: return {1, 1, 9, 10, 14, 16};
    default: return {1, 1, 1, 1, 1, 1};
  }
}

double DataBaseScript::Enemy_Hp_By_Lv(double hp, int lv) const {
  // 0.2 is a single-precision constant widened to double, as the enemy tables were tuned with.
  return static_cast<double>(lv) * hp * static_cast<double>(0.2f) + hp;
}

int DataBaseScript::Enemy_Defense_By_Lv(int def, int lv) const {
  return saturate_to_int(static_cast<std::int64_t>(def) + trunc_to_int(static_cast<float>(mul64(def, lv)) * kEnemyDefencePerLevel));
}

int DataBaseScript::Enemy_Damage_By_Lv(int damage, int lv) const {
  return saturate_to_int(static_cast<std::int64_t>(damage) +
                         trunc_to_int(static_cast<float>(mul64(damage, lv)) * kEnemyAttackPerLevel));
}

int DataBaseScript::Enemy_Dex_By_Lv(int lv) const {
  if (lv <= kEnemyDexStep) return kEnemyBaseDex;
  if (lv > kEnemyDexStep * (kEnemyMaxDex - kEnemyBaseDex)) return kEnemyMaxDex;
  return kEnemyBaseDex + (lv - 1) / kEnemyDexStep;
}

int DataBaseScript::Enemy_Magic_Dex_By_Lv(int lv) const { return Enemy_Dex_By_Lv(lv); }

int DataBaseScript::Plus_Damage_Weapon(int plus) const { return plus < 7 ? plus : saturate_to_int(mul64(2, plus) - 6); }
int DataBaseScript::Plus_Hit_Success_Weapon(int plus) const { return plus; }
int DataBaseScript::Plus_Sp_Persent_Weapon(int plus) const { return plus; }
int DataBaseScript::Plus_Miss_Shield(int plus) const { return plus; }
int DataBaseScript::Get_HP_Equipments() const { return 0; }
int DataBaseScript::Plus_Hp_Equipment(int plus, int hp) const { return plus_by_tenth(plus, hp); }
int DataBaseScript::Plus_Pet_Dam(int plus, int damage) const { return plus_by_tenth(plus, damage); }

int DataBaseScript::Get_Total_Pet_Dam(int pet, int hero_damage) const {
  return saturate_to_int(mul64(hero_damage, record_entry(player_record().Eq_15_Pet_Plus, pet)) / 100);
}

float DataBaseScript::Get_Potion_Sp_2_Time(int index) const {
  static constexpr std::array<float, 4> kTimes = {5.0f, 10.0f, 10.0f, 2.0f};
  return table_entry(kTimes, 0, index, 1.0f);
}

namespace {

/// 0.1 x the upgrade levels of the owned items of a kind among 1..MAX_EQ_INDEX.
float upgrade_attack_share(const DataBaseScript& db, int kind) {
  const ItemKindModel items = player_items();
  const int last = items.last_held(kind, db.max_item_index(kind));
  std::int64_t levels = 0;
  for (int i = 1; i <= last; ++i)
    if (items.owned(kind, i)) levels += items.level(kind, i);
  return kUpgradeAttackShare * static_cast<float>(levels);
}

}  // namespace

float DataBaseScript::Get_eq_3_upgrade_ATK_up() const { return upgrade_attack_share(*this, 3); }
float DataBaseScript::Get_eq_4_upgrade_ATK_up() const { return upgrade_attack_share(*this, 4); }
float DataBaseScript::Get_eq_5_upgrade_ATK_up() const { return upgrade_attack_share(*this, 5); }
float DataBaseScript::Get_eq_6_upgrade_ATK_up() const { return upgrade_attack_share(*this, 6); }
float DataBaseScript::Get_eq_7_upgrade_ATK_up() const { return upgrade_attack_share(*this, 7); }
float DataBaseScript::Get_eq_8_upgrade_ATK_up() const { return upgrade_attack_share(*this, 8); }
float DataBaseScript::Get_eq_11_upgrade_ATK_up() const { return upgrade_attack_share(*this, 11); }
float DataBaseScript::Get_eq_15_upgrade_ATK_up() const { return upgrade_attack_share(*this, EquipmentType::Pet); }

float DataBaseScript::Get_Total_Dam_Per_by_eq_upgrade() const {
  return Get_eq_3_upgrade_ATK_up() + Get_eq_4_upgrade_ATK_up() + Get_eq_5_upgrade_ATK_up() + Get_eq_6_upgrade_ATK_up() +
         Get_eq_7_upgrade_ATK_up() + Get_eq_8_upgrade_ATK_up() + Get_eq_11_upgrade_ATK_up() + Get_eq_15_upgrade_ATK_up();
}

}  // namespace rvd
