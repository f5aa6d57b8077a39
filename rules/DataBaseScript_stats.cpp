// Stat totals: every ability index 1..42 summed over the equipped items, the collections, the
// equipped charms and sword souls, the element-bound item abilities, the hero's four stats and the
// per-index totals T1..T42 that the monsters, the stats screen and the economy read.
#include <algorithm>
#include <cstdint>
#include <string>

#include "data/tables/DataTableManager.hpp"
#include "rules/AbilityIndex.hpp"
#include "rules/DB_Equipment_Manager.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/ItemKindModel.hpp"
#include "rules/Numbers.hpp"
#include "rules/RuleInputs.hpp"
#include "rules/StatSums.hpp"

namespace rvd {
namespace {

using T = DataTableManager;
using AbilityRow = std::array<int, DataBaseScript::kItemAbilityRow>;
using RowReader = AbilityRow (*)(const DataTableManager&, int index);

/// Entries of an item ability row.
enum AbilityEntry : int { kElement = 0, kMainIndex, kMainValue, kSpIndex, kSpValue, kPassiveIndex, kPassiveValue };

template <auto Table>
AbilityRow equipment_abilities(const DataTableManager& t, int index) {
  const auto& r = (t.*Table).at(index);
  return {r.EQ_ELEMENTAL, r.EQ_D_INDEX, r.EQ_D_VALUE, r.EQ_SP_INDEX, r.EQ_SP_VALUE, r.EQ_P_INDEX, r.EQ_P_VALUE};
}

AbilityRow monster_abilities(const DataTableManager& t, int index) {
  return {t.refRividudo.at(index).MM_ELE, 0, 0, 0, 0, 0, 0};
}

/// The ability rows by item kind 0..16; kinds without one (13, 17 and up) give zeros.
constexpr std::array<RowReader, 17> kAbilityRows = {{
    &monster_abilities,
    &equipment_abilities<&T::ref1Weapon>,
    &equipment_abilities<&T::refSkin>,
    &equipment_abilities<&T::ref3Helmet>,
    &equipment_abilities<&T::ref4Glove>,
    &equipment_abilities<&T::ref5Armor>,
    &equipment_abilities<&T::ref6Belt>,
    &equipment_abilities<&T::ref7Wing>,
    &equipment_abilities<&T::ref8Shoes>,
    &equipment_abilities<&T::ref9Neckless>,
    &equipment_abilities<&T::ref10Earring>,
    &equipment_abilities<&T::ref11Ring>,
    &equipment_abilities<&T::ref12Guarder>,
    nullptr,
    &equipment_abilities<&T::ref14Book>,
    &equipment_abilities<&T::ref15Pet>,
    &equipment_abilities<&T::ref16Honor>,
}};

/// Whether the kind has ability rows; every other kind reads zeros, which name no ability.
bool has_ability_rows(int kind) {
  return kind >= 0 && kind < static_cast<int>(kAbilityRows.size()) &&
         kAbilityRows[static_cast<std::size_t>(kind)] != nullptr;
}

/// Kinds whose single slot S(k) reads: 1..20 (only those with ability rows contribute).
constexpr int kFirstSlotKind = 1;
constexpr int kLastSlotKind = 20;
/// Kinds whose element-bound abilities E(k, e) reads: 1..19.
constexpr int kLastElementKind = 19;

/// Base values of a monster and the team.
constexpr float kDefaultMiss = 5.0f;
constexpr int kMaxMiss = 85;
/// The most points a hero stat takes.
constexpr int kMaxHeroStatus = 50;
constexpr float kDefaultRegist = 5.0f;
constexpr float kDefaultCriPer = 5.0f;
constexpr float kDefaultCriDam = 50.0f;
constexpr float kDefaultDoublePer = 1.0f;
constexpr int kRedPotionRecovery = 25;

/// The hero's stats 0..3.
constexpr int kStr = 0;
constexpr int kDex = 1;
constexpr int kInt = 2;
constexpr int kVit = 3;
constexpr int kHeroStats = 4;

/// The gold-bought hero abilities: rows 3 (attack), 4 (HP) and 5 (potion effect) of `Ability_Lv`.
constexpr int kGoldAttackRow = 3;
constexpr int kGoldHpRow = 4;
constexpr int kGoldPotionRow = 5;
/// HP of one level of the gold-bought HP ability.
constexpr int kHpPerGoldLevel = 25;

/// The proficiency arrays that feed attack percent: monsters, weapons, skins.
constexpr int kProficiencyKinds = 3;

/// Secret books.
constexpr std::array<int, 6> kTbLevelCaps = {25, 35, 50, 65, 80, 100};
constexpr int kTbLevelCapOther = 50;
constexpr int kTbMergeCopies = 5;

/// A percentage as a fraction.
constexpr float kPercent = 0.01f;

/// The last index 1..MAX_EQ_INDEX[kind] that the record holds for the kind (a count beyond the
/// record's arrays is logged and cut).
int last_index(const DataBaseScript& db, const ItemKindModel& items, int kind) {
  const int last = db.max_item_index(kind);
  const int held = items.owned_length(kind) - 1;
  if (last > held && held >= 0) {
    rule_warning("MAX_EQ_INDEX[" + int_text(kind) + "] = " + int_text(last) + " passes the save record (" +
                 int_text(held) + ")");
    return held;
  }
  return last;
}

/// The owned and equipped charms or sword souls, by index.
template <class F>
void for_each_worn(const DataBaseScript& db, int kind, F&& f) {
  const ItemKindModel items = player_items();
  const int last = last_index(db, items, kind);
  for (int i = 1; i <= last; ++i)
    if (items.owned(kind, i) && items.worn(kind, i)) f(i);
}

/// The owned items of a kind, by index. The walk reads the owned flags straight from the record:
/// it is the inner loop of every stat total.
template <class F>
void for_each_owned(const DataBaseScript& db, int kind, F&& f) {
  const ItemKindModel items = player_items();
  const int last = last_index(db, items, kind);
  const ItemKindFields* fields = ItemKindModel::fields(kind);
  if (!fields || !fields->owned) return;
  const std::vector<bool>& owned = player_record().*(fields->owned);
  for (int i = 1; i <= last; ++i)
    if (record_entry(owned, i)) f(i);
}

/// The owned items of a kind with their upgrade levels, by index, both read straight from the
/// record. A level beyond the end of its array reads 0, as through the item-kind model (which also
/// writes a debug-log line).
template <class F>
void for_each_owned_with_level(const DataBaseScript& db, int kind, F&& f) {
  const ItemKindFields* fields = ItemKindModel::fields(kind);
  const std::vector<std::int32_t>* levels =
      fields && fields->level && !fields->progress_write_only ? &(player_record().*(fields->level)) : nullptr;
  for_each_owned(db, kind, [&](int i) { f(i, levels ? record_entry(*levels, i) : 0); });
}

/// Both abilities of a charm or sword soul row that name `k`.
template <class Row>
std::int64_t two_abilities(const Row& r, int k) {
  std::int64_t v = 0;
  if (r.ITME_SP_1_INDEX == k) v += r.ITME_SP_1_VAL;
  if (r.ITME_SP_2_INDEX == k) v += r.ITME_SP_2_VAL;
  return v;
}

/// Entry 2 (attack percent) of the proficiency arrays of monsters, weapons and skins: the only
/// index of those arrays that enters a total; 0 in a scene without the proficiency service.
std::int64_t proficiency_attack_percent() {
  std::int64_t v = 0;
  if (const DB_Equipment_Manager* pro = DB_Equipment_Manager::instance.get())
    for (int kind = 0; kind < kProficiencyKinds; ++kind)
      v += record_entry(pro->Get_Data_Eq_Pro_Data_All(kind), ability::AttackPercent);
  return v;
}

/// A sum by ability index while it is taken: 64 bits, narrowed to the int range where the sum it
/// stands for is.
using WideByAbility = std::array<std::int64_t, ability::kArraySize>;

/// Adds `value` at `ab_index` when StatSums keeps that index.
void add_at(WideByAbility& sums, int ab_index, std::int64_t value) {
  if (StatSums::keeps_ability(ab_index)) sums[static_cast<std::size_t>(ab_index)] += value;
}

/// Adds both abilities of every worn charm or sword soul at their indexes.
template <class Row>
void add_worn(const DataBaseScript& db, int kind, const RefTable<Row>& rows, WideByAbility& sums) {
  for_each_worn(db, kind, [&](int i) {
    const Row& r = rows.at(i);
    add_at(sums, r.ITME_SP_1_INDEX, r.ITME_SP_1_VAL);
    add_at(sums, r.ITME_SP_2_INDEX, r.ITME_SP_2_VAL);
  });
}

/// S(k) of every ability index StatSums keeps, in one walk: the terms of
/// Get_Ability_Sp_all_ab_by_ab_index, the charms' and the sword souls' shares each held to the int
/// range on their own, as there.
StatSums::ByAbility item_sums(const DataBaseScript& db) {
  const ItemKindModel items = player_items();
  WideByAbility total{};
  for (int kind = kFirstSlotKind; kind <= kLastSlotKind; ++kind) {
    const int i = items.equipped(kind);
    if (i < 1 || !has_ability_rows(kind)) continue;
    const AbilityRow row = db.Get_Equipment_Datas_All(kind, i);
    add_at(total, row[kMainIndex], add_saturating_int(row[kMainValue], items.level(kind, i)));
  }
  const DataBaseScript::CollectionBonus collections = db.Get_All_Collection_Data(0);
  const DataTableManager& t = rule_tables();
  WideByAbility charms{};
  add_worn(db, EquipmentType::Charm, t.ref13Charm, charms);
  WideByAbility souls{};
  add_worn(db, EquipmentType::SwordSoul, t.refSwordsoul, souls);
  StatSums::ByAbility out{};
  for (std::size_t k = 0; k < out.size(); ++k)
    out[k] = saturate_to_int(total[k] + record_entry(collections, static_cast<int>(k)) +
                             saturate_to_int(charms[k]) + saturate_to_int(souls[k]));
  return out;
}

/// E(k, e) of every ability index and element StatSums keeps, in one walk over the items: the terms
/// of Get_Equipment_all_Elemenntal_Ability, each kind's passive share held to the int range on its
/// own before it joins the total, as there.
StatSums::ByAbilityElement element_abilities(const DataBaseScript& db) {
  using Cells = std::array<std::array<std::int64_t, StatSums::kElements>, ability::kArraySize>;
  // The cell of ability `a` and element `e`; nullptr when StatSums does not keep it.
  auto cell = [](Cells& cells, int a, int e) -> std::int64_t* {
    if (!StatSums::keeps_ability(a) || !StatSums::keeps_element(e)) return nullptr;
    return &cells[static_cast<std::size_t>(a)][static_cast<std::size_t>(e)];
  };
  const ItemKindModel items = player_items();
  Cells total{};
  Cells passive{};
  for (int kind = 1; kind <= kLastElementKind; ++kind) {
    if (!has_ability_rows(kind)) continue;
    if (const int i = items.equipped(kind); i >= 1) {
      const AbilityRow row = db.Get_Equipment_Datas_All(kind, i);
      if (std::int64_t* c = cell(total, row[kSpIndex], row[kElement])) *c += row[kSpValue];
    }
    static_assert(ability::kArraySize <= 64, "one bit per ability index");
    std::uint64_t named = 0;  // the ability indexes the kind's passive share touched
    for_each_owned_with_level(db, kind, [&](int i, int level) {
      const AbilityRow row = db.Get_Equipment_Datas_All(kind, i);
      if (std::int64_t* c = cell(passive, row[kPassiveIndex], row[kElement])) {
        *c += static_cast<std::int64_t>(row[kPassiveValue]) + level;
        named |= std::uint64_t{1} << row[kPassiveIndex];
      }
    });
    for (std::size_t a = 0; named != 0; ++a, named >>= 1) {
      if (!(named & 1)) continue;
      for (std::size_t e = 0; e < passive[a].size(); ++e) {
        total[a][e] += saturate_to_int(passive[a][e]);
        passive[a][e] = 0;
      }
    }
  }
  StatSums::ByAbilityElement out{};
  for (std::size_t a = 0; a < out.size(); ++a)
    for (std::size_t e = 0; e < out[a].size(); ++e) out[a][e] = saturate_to_int(total[a][e]);
  return out;
}

/// The grades of the owned monsters by element, in one walk (Get_Plus_Damup_Monster_Owned).
StatSums::ByElement owned_grades(const DataBaseScript& db) {
  const ItemKindModel items = player_items();
  const DataTableManager& t = rule_tables();
  std::array<std::int64_t, StatSums::kElements> sums{};
  for_each_owned(db, EquipmentType::Monster, [&](int i) {
    const int e = t.refRividudo.at(i).MM_ELE;
    if (StatSums::keeps_element(e)) sums[static_cast<std::size_t>(e)] += items.monster_grade(i);
  });
  StatSums::ByElement out{};
  for (std::size_t e = 0; e < out.size(); ++e) out[e] = saturate_to_int(sums[e]);
  return out;
}

/// The slot of the team-wide total at `ab_index` in the sums under way; none without them.
std::optional<int>* total_slot(StatSums* sums, int ab_index) {
  return sums ? &sums->totals[static_cast<std::size_t>(ab_index)] : nullptr;
}

}  // namespace

// ---- item ability rows -------------------------------------------------------------------------

std::array<int, DataBaseScript::kItemAbilityRow> DataBaseScript::Get_Equipment_Datas_All(int kind, int index) const {
  if (!has_ability_rows(kind)) return {};
  return kAbilityRows[static_cast<std::size_t>(kind)](rule_tables(), index);
}

int DataBaseScript::Get_Equipment_Data_Elemental(int kind, int index) const {
  return Get_Equipment_Datas_All(kind, index)[kElement];
}
int DataBaseScript::Get_Equipment_Data_Default_Index(int kind, int index) const {
  return Get_Equipment_Datas_All(kind, index)[kMainIndex];
}
int DataBaseScript::Get_Equipment_Data_Default_Value(int kind, int index) const {
  return Get_Equipment_Datas_All(kind, index)[kMainValue];
}
int DataBaseScript::Get_Equipment_Data_Sp_Index(int kind, int index) const {
  return Get_Equipment_Datas_All(kind, index)[kSpIndex];
}
int DataBaseScript::Get_Equipment_Data_Sp_Value(int kind, int index) const {
  return Get_Equipment_Datas_All(kind, index)[kSpValue];
}
int DataBaseScript::Get_Equipment_Data_Passive_Index(int kind, int index) const {
  return Get_Equipment_Datas_All(kind, index)[kPassiveIndex];
}
int DataBaseScript::Get_Equipment_Data_Passive_Value(int kind, int index) const {
  return Get_Equipment_Datas_All(kind, index)[kPassiveValue];
}

int DataBaseScript::Get_Equipment_Upgrade_Data_Default(int /*value*/, int level) const { return level; }
int DataBaseScript::Get_Equipment_Upgrade_Data_Passive(int /*value*/, int level) const { return level; }

// ---- base values -------------------------------------------------------------------------------

float DataBaseScript::Get_Default_Miss() const { return kDefaultMiss; }
int DataBaseScript::Get_Max_Miss() const { return kMaxMiss; }
int DataBaseScript::Max_Hero_Status(int /*stat*/) const { return kMaxHeroStatus; }
float DataBaseScript::Get_Default_Regist() const { return kDefaultRegist; }
float DataBaseScript::Get_Default_Cri_Per() const { return kDefaultCriPer; }
float DataBaseScript::Get_Default_Cri_Dam() const { return kDefaultCriDam; }
float DataBaseScript::Get_Default_Double_Per() const { return kDefaultDoublePer; }
int DataBaseScript::Get_Red_Potion_Recovery() const { return kRedPotionRecovery; }
int DataBaseScript::Default_Heal_Red_Potion() const { return kRedPotionRecovery; }

double DataBaseScript::Get_Hp_Player_by_Lv(int level) const {
  return static_cast<double>(mul64(10, level) + 200);
}

// ---- S(k) and its parts ------------------------------------------------------------------------

int DataBaseScript::Get_Ability_Sp_Equipment_Equiped(int kind, int ab_index) const {
  const ItemKindModel items = player_items();
  const int i = items.equipped(kind);
  if (i < 1) return 0;
  const AbilityRow row = Get_Equipment_Datas_All(kind, i);
  if (row[kMainIndex] != ab_index) return 0;
  return add_saturating_int(row[kMainValue], items.level(kind, i));
}

int DataBaseScript::Get_All_Collection_Data_by_index(int collection_type, int ab_index) const {
  return record_entry(Get_All_Collection_Data(collection_type), ab_index);
}

int DataBaseScript::Get_Data_13_EQ_ab_by_index(int ab_index) const {
  const DataTableManager& t = rule_tables();
  std::int64_t sum = 0;
  for_each_worn(*this, EquipmentType::Charm, [&](int i) { sum += two_abilities(t.ref13Charm.at(i), ab_index); });
  return saturate_to_int(sum);
}

int DataBaseScript::Get_Data_17_EQ_ab_by_index_passive(int ab_index) const {
  const DataTableManager& t = rule_tables();
  std::int64_t sum = 0;
  for_each_worn(*this, EquipmentType::SwordSoul,
                [&](int i) { sum += two_abilities(t.refSwordsoul.at(i), ab_index); });
  return saturate_to_int(sum);
}

int DataBaseScript::Get_Ability_Sp_all_ab_by_ab_index(int ab_index) const {
  if (sums_ && StatSums::keeps_ability(ab_index)) {
    if (!sums_->item_sums) sums_->item_sums = item_sums(*this);
    return (*sums_->item_sums)[static_cast<std::size_t>(ab_index)];
  }
  std::int64_t sum = 0;
  for (int kind = kFirstSlotKind; kind <= kLastSlotKind; ++kind) sum += Get_Ability_Sp_Equipment_Equiped(kind, ab_index);
  sum += Get_All_Collection_Data_by_index(0, ab_index);
  sum += Get_Data_13_EQ_ab_by_index(ab_index);
  sum += Get_Data_17_EQ_ab_by_index_passive(ab_index);
  return saturate_to_int(sum);
}

// ---- E(k, e) -----------------------------------------------------------------------------------

int DataBaseScript::Get_Data_Equiped_Equipment_sp_ab_by_index(int kind, int ab_index, int element) const {
  const int i = player_items().equipped(kind);
  if (i < 1) return 0;
  const AbilityRow row = Get_Equipment_Datas_All(kind, i);
  return row[kSpIndex] == ab_index && row[kElement] == element ? row[kSpValue] : 0;
}

int DataBaseScript::Get_Data_Passive_Equipment_sp_ab_by_index(int kind, int ab_index, int element) const {
  const ItemKindModel items = player_items();
  std::int64_t sum = 0;
  for_each_owned(*this, kind, [&](int i) {
    const AbilityRow row = Get_Equipment_Datas_All(kind, i);
    // A passive ability works from the moment the item is owned, equipped or not.
    if (row[kPassiveIndex] == ab_index && row[kElement] == element)
      sum += static_cast<std::int64_t>(row[kPassiveValue]) + items.level(kind, i);
  });
  return saturate_to_int(sum);
}

int DataBaseScript::Get_Equipment_all_Elemenntal_Ability(int ab_index, int element) const {
  if (sums_ && StatSums::keeps_ability(ab_index) && StatSums::keeps_element(element)) {
    if (!sums_->element_abilities) sums_->element_abilities = element_abilities(*this);
    return (*sums_->element_abilities)[static_cast<std::size_t>(ab_index)][static_cast<std::size_t>(element)];
  }
  std::int64_t sum = 0;
  for (int kind = 1; kind <= kLastElementKind; ++kind) {
    sum += Get_Data_Equiped_Equipment_sp_ab_by_index(kind, ab_index, element);
    sum += Get_Data_Passive_Equipment_sp_ab_by_index(kind, ab_index, element);
  }
  return saturate_to_int(sum);
}

// ---- the hero's stats --------------------------------------------------------------------------

int DataBaseScript::Get_Stat_Default(int stat) const {
  if (stat < 0 || stat >= kHeroStats) return 0;
  return record_entry(player_record().Staus_Abiliy, stat);
}

int DataBaseScript::Get_Stat_Plus(int stat) const {
  if (stat < 0 || stat >= kHeroStats) return 0;
  return Get_Ability_Sp_all_ab_by_ab_index(ability::Str + stat);
}

int DataBaseScript::Get_Total_21_Str() const {
  return add_saturating_int(Get_Stat_Default(kStr), Get_Stat_Plus(kStr));
}
int DataBaseScript::Get_Total_22_Dex() const {
  return add_saturating_int(Get_Stat_Default(kDex), Get_Stat_Plus(kDex));
}
int DataBaseScript::Get_Total_23_Int() const {
  return add_saturating_int(Get_Stat_Default(kInt), Get_Stat_Plus(kInt));
}
int DataBaseScript::Get_Total_24_Vit() const {
  return add_saturating_int(Get_Stat_Default(kVit), Get_Stat_Plus(kVit));
}

float DataBaseScript::Get_Data_Hero_by_Stats(int stat, int variant) const {
  const bool first = variant == 0;
  switch (stat) {
    case kStr: {
      const float str = static_cast<float>(Get_Total_21_Str());
      return first ? 2.0f * str : 5.0f * str + 30.0f;  // attack, or carrying capacity
    }
    case kDex:
      return static_cast<float>(Get_Total_22_Dex());  // attack speed, or hit chance
    case kInt:
      return static_cast<float>(Get_Total_23_Int());  // skill charge, or magic hit chance
    case kVit: {
      const float vit = static_cast<float>(Get_Total_24_Vit());
      return first ? 10.0f * vit : 5.0f * vit;  // HP, or potion effect
    }
    default:
      return 0.0f;
  }
}

std::string DataBaseScript::Get_String_Stat_Data_Value(int index_, int numb_) const {
  const std::array<std::string, 3> parts = Get_String_Stat_Data(index_, numb_);
  return parts[1] + float_text(Get_Data_Hero_by_Stats(index_, numb_), display_culture()) + parts[2];
}

// ---- shares of the totals ----------------------------------------------------------------------

int DataBaseScript::Get_Plus_Damup_Monster_Owned(int element) const {
  if (sums_ && StatSums::keeps_element(element)) {
    if (!sums_->owned_grades) sums_->owned_grades = owned_grades(*this);
    return (*sums_->owned_grades)[static_cast<std::size_t>(element)];
  }
  const ItemKindModel items = player_items();
  const DataTableManager& t = rule_tables();
  std::int64_t sum = 0;
  for_each_owned(*this, EquipmentType::Monster, [&](int i) {
    if (t.refRividudo.at(i).MM_ELE == element) sum += items.monster_grade(i);
  });
  return saturate_to_int(sum);
}

int DataBaseScript::Get_Plus_Damup_Monster_Owned_by_Grade(int monster, int grade) const {
  return monster >= 1 ? grade : 0;
}

int DataBaseScript::Get_Plus_Passive_18_TB_DAMUP_PER() const {
  const int i = player_items().equipped(EquipmentType::SecretBook);
  return i >= 1 ? rule_tables().refTB.at(i).ITME_DAM_UP : 0;
}

int DataBaseScript::Get_Plus_Passive_18_TB_ATK() const {
  const DataTableManager& t = rule_tables();
  std::int64_t sum = 0;
  for_each_owned(*this, EquipmentType::SecretBook, [&](int i) { sum += t.refTB.at(i).ITME_ATK; });
  return saturate_to_int(sum);
}

int DataBaseScript::Get_Plus_Passive_18_TB_DEF() const {
  const DataTableManager& t = rule_tables();
  std::int64_t sum = 0;
  for_each_owned(*this, EquipmentType::SecretBook, [&](int i) { sum += t.refTB.at(i).ITME_DEF; });
  return saturate_to_int(sum);
}

int DataBaseScript::Get_Plus_Passive_18_TB_HP() const {
  const DataTableManager& t = rule_tables();
  const ItemKindModel items = player_items();
  std::int64_t sum = 0;
  for_each_owned(*this, EquipmentType::SecretBook, [&](int i) {
    const RefTB& r = t.refTB.at(i);
    sum += r.ITME_HP + mul64(r.ITME_HP_UP, items.level(EquipmentType::SecretBook, i));
  });
  return saturate_to_int(sum);
}

int DataBaseScript::Get_Max_Lv_TB(int rarity) const {
  return table_entry(kTbLevelCaps, 1, rarity, kTbLevelCapOther);
}

int DataBaseScript::Get_Price_Upgrade_TB(int level) const {
  return saturate_to_int(1500 * mul64(level, level) + 1000);
}

int DataBaseScript::Get_Data_TB_Merge_numb() const { return kTbMergeCopies; }

namespace {

/// The row of the adventurer grade in use; nullptr at grade 0 or less.
const Ref19Adv* current_adventurer_row() {
  const int grade = player_record().Now_Advanturer;
  return grade > 0 ? &rule_tables().ref19Adv.at(grade) : nullptr;
}

}  // namespace

int DataBaseScript::Get_Total_19_Advanturer_Dam_Per_up() const {
  const Ref19Adv* r = current_adventurer_row();
  return r ? r->EQ_DAM_UP : 0;
}

int DataBaseScript::Get_Total_19_Advanturer_Hp_Per_up() const {
  const Ref19Adv* r = current_adventurer_row();
  return r ? r->EQ_HP_UP : 0;
}

int DataBaseScript::Get_Total_19_Advanturer_Potion_Per_up() const {
  const Ref19Adv* r = current_adventurer_row();
  return r ? r->EQ_POTION_UP : 0;
}

int DataBaseScript::GetData_Ability_Added_Dam_Gold_Now() const {
  return record_entry(player_record().Ability_Lv, kGoldAttackRow);
}

int DataBaseScript::GetData_Ability_Added_Hp_Gold_Now() const {
  return saturate_to_int(mul64(kHpPerGoldLevel, record_entry(player_record().Ability_Lv, kGoldHpRow)));
}

int DataBaseScript::GetData_Ability_Added_POTIONUP_Gold_Now() const {
  return record_entry(player_record().Ability_Lv, kGoldPotionRow);
}

int DataBaseScript::Get_Passive_Eq_15_Pet_Maxlv_Damup_per() const {
  const GameData& g = player_record();
  std::int64_t sum = 0;
  // A pet that has reached its level cap adds its rarity as attack percent.
  for_each_owned(*this, EquipmentType::Pet, [&](int i) {
    if (record_entry(g.Eq_15_Pet_Level, i) >= Get_Max_Lv_Equipment(EquipmentType::Pet, i))
      sum += GetData_Default_Pet_Atk_Data(i)[1];
  });
  return saturate_to_int(sum);
}

int DataBaseScript::Get_Data_17_EQ_Swordsoul_Damup() const {
  const DataTableManager& t = rule_tables();
  std::int64_t sum = 0;
  for_each_worn(*this, EquipmentType::SwordSoul, [&](int i) { sum += t.refSwordsoul.at(i).ITME_DAM_UP; });
  return saturate_to_int(sum);
}

// ---- totals T1..T42 ----------------------------------------------------------------------------

// T1..T6 and T17 are the same for every monster; within one power check or team choice they are
// taken once (see StatSums).

int DataBaseScript::Get_Total_1_Dam_Plus() const {
  return kept_sum(total_slot(sums_, ability::Attack), [&] {
    std::int64_t v = Get_Ability_Sp_all_ab_by_ab_index(ability::Attack);
    v += Get_Plus_Passive_18_TB_ATK();
    v += trunc_to_int(Get_Data_Hero_by_Stats(kStr, 0));
    v += GetData_Ability_Added_Dam_Gold_Now();
    return saturate_to_int(v);
  });
}

int DataBaseScript::Get_Total_2_Dam_Per() const {
  return kept_sum(total_slot(sums_, ability::AttackPercent), [&] {
    std::int64_t v = Get_Ability_Sp_all_ab_by_ab_index(ability::AttackPercent);
    v += Get_Passive_Eq_15_Pet_Maxlv_Damup_per();
    v += Get_Data_17_EQ_Swordsoul_Damup();
    v += Get_Plus_Passive_18_TB_DAMUP_PER();
    v += Get_Total_19_Advanturer_Dam_Per_up();
    v += proficiency_attack_percent();
    return saturate_to_int(v);
  });
}

int DataBaseScript::Get_Total_3_Def_Plus() const {
  return kept_sum(total_slot(sums_, ability::Defence), [&] {
    return add_saturating_int(Get_Ability_Sp_all_ab_by_ab_index(ability::Defence),
                              Get_Plus_Passive_18_TB_DEF());
  });
}

int DataBaseScript::Get_Total_4_Def_Per() const { return Get_Ability_Sp_all_ab_by_ab_index(ability::DefencePercent); }

int DataBaseScript::Get_Total_5_Hp_Plus() const {
  return kept_sum(total_slot(sums_, ability::Hp), [&] {
    std::int64_t v = Get_Ability_Sp_all_ab_by_ab_index(ability::Hp);
    v += Get_Plus_Passive_18_TB_HP();
    v += trunc_to_int(Get_Data_Hero_by_Stats(kVit, 0));
    v += GetData_Ability_Added_Hp_Gold_Now();
    return saturate_to_int(v);
  });
}

int DataBaseScript::Get_Total_6_Hp_Persent() const {
  return kept_sum(total_slot(sums_, ability::HpPercent), [&] {
    return add_saturating_int(Get_Ability_Sp_all_ab_by_ab_index(ability::HpPercent),
                              Get_Total_19_Advanturer_Hp_Per_up());
  });
}

float DataBaseScript::Get_Total_7_Miss() const {
  return static_cast<float>(std::min(Get_Ability_Sp_all_ab_by_ab_index(ability::Evasion), kMaxMiss));
}

float DataBaseScript::Get_Total_8_Hit_Success() const {
  return Get_Data_Hero_by_Stats(kDex, 1) + static_cast<float>(Get_Ability_Sp_all_ab_by_ab_index(ability::Hit));
}

int DataBaseScript::Get_Total_9_Reduction() const { return Get_Ability_Sp_all_ab_by_ab_index(ability::DamageReduction); }

float DataBaseScript::Get_Total_10_Get_Gold() const {
  return static_cast<float>(Get_Ability_Sp_all_ab_by_ab_index(ability::GoldGain));
}

float DataBaseScript::Get_Total_11_Get_Item() const {
  return static_cast<float>(Get_Ability_Sp_all_ab_by_ab_index(ability::ItemDrop));
}

float DataBaseScript::Get_Total_12_Potion_Ability_up() const {
  std::int64_t v = Get_Ability_Sp_all_ab_by_ab_index(ability::PotionEffect);
  v += Get_Total_19_Advanturer_Potion_Per_up();
  v += trunc_to_int(Get_Data_Hero_by_Stats(kVit, 1));
  v += GetData_Ability_Added_POTIONUP_Gold_Now();
  return static_cast<float>(saturate_to_int(v));
}

int DataBaseScript::Get_Total_13_Weight() const {
  return add_saturating_int(Get_Ability_Sp_all_ab_by_ab_index(ability::CarryingCapacity),
                            trunc_to_int(Get_Data_Hero_by_Stats(kStr, 1)));
}

float DataBaseScript::Get_Total_14_Regist() const {
  return static_cast<float>(Get_Ability_Sp_all_ab_by_ab_index(ability::Resistance));
}

float DataBaseScript::Get_Total_15_Magic_Hit_Success() const {
  return Get_Data_Hero_by_Stats(kInt, 1) + static_cast<float>(Get_Ability_Sp_all_ab_by_ab_index(ability::MagicHit));
}

float DataBaseScript::Get_Total_16_Skill_Charge() const {
  return static_cast<float>(add_saturating_int(Get_Ability_Sp_all_ab_by_ab_index(ability::SkillCharge),
                                               trunc_to_int(Get_Data_Hero_by_Stats(kInt, 0))));
}

float DataBaseScript::Get_Total_17_Attack_Speed() const {
  return kept_sum(sums_ ? &sums_->attack_speed_total : nullptr, [&] {
    return Get_Data_Hero_by_Stats(kDex, 0) +
           static_cast<float>(Get_Ability_Sp_all_ab_by_ab_index(ability::AttackSpeed));
  });
}

float DataBaseScript::Get_Total_18_Cri_Per() const {
  return static_cast<float>(Get_Ability_Sp_all_ab_by_ab_index(ability::CriticalChance));
}

float DataBaseScript::Get_Total_19_Cri_Dam() const {
  return static_cast<float>(Get_Ability_Sp_all_ab_by_ab_index(ability::CriticalDamage));
}

float DataBaseScript::Get_Total_20_Double_Per() const {
  return static_cast<float>(Get_Ability_Sp_all_ab_by_ab_index(ability::DoubleAttack));
}

int DataBaseScript::Get_Total_25_Exp_Up() const { return Get_Ability_Sp_all_ab_by_ab_index(ability::ExpGain); }

float DataBaseScript::Get_Total_26_Taming_Per() const {
  return static_cast<float>(Get_Ability_Sp_all_ab_by_ab_index(ability::Taming));
}

float DataBaseScript::Get_Total_27_Taming_Search_Per() const {
  return static_cast<float>(Get_Ability_Sp_all_ab_by_ab_index(ability::TamingSearch));
}

int DataBaseScript::Get_Total_28_32_Ele_Dam_Plus(int element) const {
  // Element 1 and every unknown element read the first index, 28.
  return Get_Ability_Sp_all_ab_by_ab_index(Get_Ab_Sp_Index_Damup_by_Ele(element));
}

int DataBaseScript::Get_Total_33_37_Ele_Hp_Plus(int element) const {
  if (element < 1 || element > ability::kElementCount) return 0;
  return Get_Ability_Sp_all_ab_by_ab_index(ability::ElementHpFirst - 1 + element);
}

int DataBaseScript::Get_Total_38_42_Ele_Def_Plus(int element) const {
  if (element < 1 || element > ability::kElementCount) return 0;
  return Get_Ability_Sp_all_ab_by_ab_index(ability::ElementDefenceFirst - 1 + element);
}

float DataBaseScript::Get_Total_Ab_up(int ab_index) const {
  using namespace ability;
  switch (ab_index) {
    case Attack: return static_cast<float>(Get_Total_1_Dam_Plus());
    case AttackPercent: return static_cast<float>(Get_Total_2_Dam_Per());
    case Defence: return static_cast<float>(Get_Total_3_Def_Plus());
    case DefencePercent: return static_cast<float>(Get_Total_4_Def_Per());
    case Hp: return static_cast<float>(Get_Total_5_Hp_Plus());
    case HpPercent: return static_cast<float>(Get_Total_6_Hp_Persent());
    case Evasion: return Get_Total_7_Miss();
    case Hit: return Get_Total_8_Hit_Success();
    case DamageReduction: return static_cast<float>(Get_Total_9_Reduction());
    case GoldGain: return Get_Total_10_Get_Gold();
    case ItemDrop: return Get_Total_11_Get_Item();
    case PotionEffect: return Get_Total_12_Potion_Ability_up();
    case CarryingCapacity: return static_cast<float>(Get_Total_13_Weight());
    case Resistance: return Get_Total_14_Regist();
    case MagicHit: return Get_Total_15_Magic_Hit_Success();
    case SkillCharge: return Get_Total_16_Skill_Charge();
    case AttackSpeed: return Get_Total_17_Attack_Speed();
    case CriticalChance: return Get_Total_18_Cri_Per();
    case CriticalDamage: return Get_Total_19_Cri_Dam();
    case DoubleAttack: return Get_Total_20_Double_Per();
    case Str: return static_cast<float>(Get_Total_21_Str());
    case Dex: return static_cast<float>(Get_Total_22_Dex());
    case Int: return static_cast<float>(Get_Total_23_Int());
    case Vit: return static_cast<float>(Get_Total_24_Vit());
    case ExpGain: return static_cast<float>(Get_Total_25_Exp_Up());
    case Taming: return Get_Total_26_Taming_Per();
    case TamingSearch: return Get_Total_27_Taming_Search_Per();
    default: break;
  }
  if (ab_index >= ElementAttackFirst && ab_index <= Last)
    return static_cast<float>(Get_Ability_Sp_all_ab_by_ab_index(ab_index));
  return 0.0f;
}

float DataBaseScript::Get_Total_16_Skill_Charge_Float() const { return Get_Total_16_Skill_Charge() * kPercent; }
float DataBaseScript::Get_Total_17_Attack_Speed_Float() const { return Get_Total_17_Attack_Speed() * kPercent; }

int DataBaseScript::Plus_Exp_Passive(int experience) const {
  const int a = Get_Ability_Sp_all_ab_by_ab_index(ability::ExpGain);
  const int b = trunc_to_int(static_cast<float>(experience) * static_cast<float>(a) * kPercent);
  // Any positive experience bonus pays at least one extra point per gain.
  return a >= 1 && b < 1 ? 1 : b;
}

}  // namespace rvd
