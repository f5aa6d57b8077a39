/*
 * Applies one set of proficiency rules to three item kinds: kProKinds ties each kind to its record
 * arrays and its table, and the methods reach them through pro_kind, pro_row and last_item.
 * toGetExp_Pro adds experience, can_rise compares it with the requirement for the red-dot checks,
 * and toLvup_Pro raises the level and clears the experience. Bonuses are summed afresh from the
 * record on each call, so no cached total has to be refreshed after a level up. Arithmetic on
 * levels saturates, so a broken record gives an extreme number instead of an overflow.
 */
#include "rules/DB_Equipment_Manager.hpp"

#include <cstdint>
#include <vector>

#include "data/record/DataManager.hpp"
#include "data/record/GameData.hpp"
#include "data/tables/DataTableManager.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"
#include "rules/Numbers.hpp"
#include "rules/RuleInputs.hpp"

namespace rvd {

eng::Ref<DB_Equipment_Manager> DB_Equipment_Manager::instance;

namespace {

/// Where one kind's proficiency lives: its level and experience arrays and its table.
struct ProKind {
  // Pointers to members, not to data, so this constant table needs no record or table to exist
  // yet; they are applied to the current objects at each use.
  std::vector<std::int32_t> GameData::*level;
  std::vector<float> GameData::*exp;
  RefTable<RefEqPro> DataTableManager::*table;
};

// The position in this array is the kind number, so the order must stay monster, weapon, skin.
constexpr std::array<ProKind, DB_Equipment_Manager::kProficiencyKinds> kProKinds{{
    {&GameData::Pro_Level_Monster, &GameData::Pro_Exp_Monster, &DataTableManager::refMonsterPro},
    {&GameData::Pro_Level_Wp, &GameData::Pro_Exp_Wp, &DataTableManager::refWpPro},
    {&GameData::Pro_Level_Skin, &GameData::Pro_Exp_Skin, &DataTableManager::refSkinPro},
}};

/// The description of kind 0..2; nullptr for every other kind.
const ProKind* pro_kind(int eq_type_) {
  return eq_type_ >= 0 && eq_type_ < DB_Equipment_Manager::kProficiencyKinds
             ? &kProKinds[static_cast<std::size_t>(eq_type_)]
             : nullptr;
}

/// The neutral table data of an unknown kind: rare 1, experience base 1.
constexpr std::array<int, DB_Equipment_Manager::kProDataSize> kNoProRow{1, 0, 1, 0, 0, 0, 0, 0, 0, 0};

/// The proficiency row of item `index` of the kind; nullptr when the table holds none.
const RefEqPro* pro_row(const ProKind& k, int index) { return rule_row(k.table, index); }

/// The last item index of the kind the loops visit: MAX_EQ_INDEX of the kind, no further than the
/// record's level array holds; 0 without the rules service.
int last_item(int eq_type_, const ProKind& k, const GameData& g) {
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return 0;
  // The smaller limit wins: with a highest index of 40 and a level array of 31 entries the loops
  // end at item 30. An empty array gives -1, and loops that start at 1 then do not run.
  const int held = static_cast<int>((g.*k.level).size()) - 1;
  const int last = db->max_item_index(eq_type_);
  return last < held ? last : held;
}

/// Whether an item at level `level` with experience `exp` may rise: below the top level and with
/// at least the experience the next level asks for.
bool can_rise(const DB_Equipment_Manager& m, const RefEqPro& row, int level, float exp) {
  if (level >= DB_Equipment_Manager::kMaxProLevel) return false;
  const int need = m.Get_Data_Need_Exp_WpSd_Pro_upgrade(row.S_SCO_MON_NUM, level);
  // Compared as doubles because a float cannot hold every large int exactly; converting the
  // requirement to float could round it and shift the threshold.
  return static_cast<double>(exp) >= static_cast<double>(need);
}

}  // namespace

void DB_Equipment_Manager::on_created() { instance = this; }

std::array<float, DB_Equipment_Manager::kProDataSize> DB_Equipment_Manager::Get_Now_Pro_Data(int eq_type_,
                                                                                               int pro_index_) const {
  std::array<float, kProDataSize> data{};
  const ProKind* k = pro_kind(eq_type_);
  if (!k) return data;
  const GameData& g = player_record();
  data[0] = static_cast<float>(record_entry(g.*k->level, pro_index_));
  data[1] = record_entry(g.*k->exp, pro_index_);
  return data;
}

std::array<int, DB_Equipment_Manager::kProDataSize> DB_Equipment_Manager::Get_Pro_Csv_Data(int eq_type_,
                                                                                             int pro_index_) const {
  const ProKind* k = pro_kind(eq_type_);
  const RefEqPro* r = k ? pro_row(*k, pro_index_) : nullptr;
  if (!r) return kNoProRow;
  return {r->S_SCO_RARE,    r->S_SCO_MON_INDEX, r->S_SCO_MON_NUM, r->S_SCO_MAT_INDEX, r->S_SCO_MAT_NUM,
          r->S_SCO_SP_INDEX, r->S_SCO_SP_VALUE,  0,                0,                  0};
}

int DB_Equipment_Manager::Get_Max_Lv_WpSd_Pro(int, int) const { return kMaxProLevel; }

int DB_Equipment_Manager::Get_Data_Need_Exp_WpSd_Pro_upgrade(int default_data, int lv_) const {
  // The cube of a level from a broken record passes even 64 bits, so every step saturates.
  const int64_t cube = mul_saturating(mul_saturating(lv_, lv_), lv_);
  // For a base of 10 at level 3 the cube is 27, so the next level asks for 10 + 270 = 280.
  return saturate_to_int(add_saturating(default_data, mul_saturating(default_data, cube)));
}

int DB_Equipment_Manager::Get_Data_Need_Material_WpSd_Pro_upgrade(int default_data, int lv_) const {
  // The level is widened before 1 is added, so even the largest int does not overflow; the product
  // of the two then still fits 64 bits.
  return saturate_to_int(default_data * (static_cast<int64_t>(lv_) + 1));
}

int DB_Equipment_Manager::Get_Data_WpSd_Pro_Plus_By_Lv(int default_sp, int plus_lv_) const {
  return saturate_to_int(mul64(default_sp, plus_lv_));
}

DB_Equipment_Manager::ProBonus DB_Equipment_Manager::Get_Data_Eq_Pro_Data_All(int eq_type_) const {
  // Sums are kept in 64 bits and cut to int only at the end, so a running total that leaves the
  // int range for a while can still come back into it.
  std::array<int64_t, kProBonusSize> sum{};
  const ProKind* k = pro_kind(eq_type_);
  if (k) {
    const GameData& g = player_record();
    const int last = last_item(eq_type_, *k, g);
    for (int i = 1; i <= last; ++i) {
      const int level = record_entry(g.*k->level, i);
      // Skipped before the row lookup, so an item without a level writes no log line even when it
      // has no row.
      if (level <= 0) continue;
      const RefEqPro* r = pro_row(*k, i);
      // The ability index from the table is used directly as a position in sum, so a value outside
      // the array must be stopped here. A bad row costs only its own item's bonus; the loop goes
      // on.
      if (!r || r->S_SCO_SP_INDEX < 0 || r->S_SCO_SP_INDEX >= kProBonusSize) {
        rule_warning("proficiency of item " + int_text(i) + " of kind " + int_text(eq_type_) +
                     (r ? " names ability " + int_text(r->S_SCO_SP_INDEX) : std::string(" has no row")) +
                     "; no bonus");
        continue;
      }
      int64_t& entry = sum[static_cast<std::size_t>(r->S_SCO_SP_INDEX)];
      // Items naming the same ability add up: level 3 with value 2 and level 1 with value 5 give 6
      // + 5 = 11.
      entry = add_saturating(entry, mul64(level, r->S_SCO_SP_VALUE));
    }
  }
  ProBonus bonus{};
  for (std::size_t a = 0; a < bonus.size(); ++a) bonus[a] = saturate_to_int(sum[a]);
  return bonus;
}

bool DB_Equipment_Manager::Check_Red_On_Eq_Pro(int eq_type_, int star_) const {
  const ProKind* k = pro_kind(eq_type_);
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  // Without the service that knows rarities no item can be matched to star_, so the answer is no.
  if (!k || !qel) return false;
  const GameData& g = player_record();
  const int last = last_item(eq_type_, *k, g);
  for (int i = 1; i <= last; ++i) {
    const RefEqPro* r = pro_row(*k, i);
    if (!r || !can_rise(*this, *r, record_entry(g.*k->level, i), record_entry(g.*k->exp, i))) continue;
    // One match is enough, so the search ends at the first item that can rise and has the wanted
    // rarity.
    if (qel->Get_Equipment_Rare(eq_type_, i) == star_) return true;
  }
  return false;
}

bool DB_Equipment_Manager::Check_Red_On_Monster_Pro_by_Elemental(int ele_) const {
  // The kind is fixed here, so the entry is taken directly and needs no null test as in the
  // methods that are given a kind.
  const ProKind& k = kProKinds[EquipmentType::Monster];
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  if (!qel) return false;
  const GameData& g = player_record();
  const int last = last_item(EquipmentType::Monster, k, g);
  for (int i = 1; i <= last; ++i) {
    const RefEqPro* r = pro_row(k, i);
    if (!r || !can_rise(*this, *r, record_entry(g.*k.level, i), record_entry(g.*k.exp, i))) continue;
    if (qel->Get_Elemental_by_mon_index(i) == ele_) return true;
  }
  return false;
}

void DB_Equipment_Manager::toGetExp_Pro(int eq_type_, int pro_index_, int exp_) {
  const ProKind* k = pro_kind(eq_type_);
  if (!k || pro_index_ <= 0) return;
  // Must stay a reference: the addition below writes straight into the record.
  std::vector<float>& exp = player_record().*k->exp;
  // The index is above 0 here, so the cast cannot wrap. Experience for an item beyond the array is
  // dropped with a warning; the array is not grown.
  if (static_cast<std::size_t>(pro_index_) >= exp.size()) {
    rule_warning("proficiency experience of item " + int_text(pro_index_) + " of kind " + int_text(eq_type_) +
                 " is beyond the save record");
    return;
  }
  exp[static_cast<std::size_t>(pro_index_)] += static_cast<float>(exp_);
}

void DB_Equipment_Manager::toLvup_Pro(int eq_type_, int pro_index_) {
  const ProKind* k = pro_kind(eq_type_);
  if (!k) return;
  GameData& g = player_record();
  std::vector<std::int32_t>& level = g.*k->level;
  std::vector<float>& exp = g.*k->exp;
  // Both arrays are checked before either is changed, so a level cannot rise while its experience
  // stays uncleared.
  if (pro_index_ < 0 || static_cast<std::size_t>(pro_index_) >= level.size() ||
      static_cast<std::size_t>(pro_index_) >= exp.size()) {
    rule_warning("proficiency level of item " + int_text(pro_index_) + " of kind " + int_text(eq_type_) +
                 " is beyond the save record");
    return;
  }
  const auto i = static_cast<std::size_t>(pro_index_);
  // Saturates, so a level already at the largest int stays there.
  level[i] = add_saturating_int(level[i], 1);
  exp[i] = 0.0f;
}

std::string DB_Equipment_Manager::Get_String_Collection_Data_One(int ab_numb_, int ab_value_,
                                                                 bool bool_color_green_) const {
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return {};
  const std::array<std::string, 3> parts = db->Get_String_Collection_Text(ab_numb_);
  // Only the number is wrapped in the colour marks; the prefix and suffix stay outside them.
  const std::string value = bool_color_green_ ? "[99ff00]" + int_text(ab_value_) + "[-]" : int_text(ab_value_);
  // With the parts "Attack", "+" and "%" and a value of 5 the line reads "Attack +5%".
  return parts[0] + " " + parts[1] + value + parts[2];
}

std::string DB_Equipment_Manager::Get_String_Collection_Data(int ab_numb_, int ab_value_, int ab_plus_value_) const {
  const DataBaseScript* db = DataBaseScript::instance.get();
  return db ? db->Get_String_Collection_Data(ab_numb_, ab_value_, ab_plus_value_) : std::string();
}

}  // namespace rvd
