// Collections and item books: the eight collection kinds with their tables and record arrays,
// completion and levels, bonus arrays, completed counts, the red dots that tell the lobby where an
// entry can be completed, the bonus-line texts, and the red dots of the item books.
#include <cstdint>
#include <vector>

#include "data/record/DataManager.hpp"
#include "data/record/GameData.hpp"
#include "data/tables/DataTableManager.hpp"
#include "rules/AbilityIndex.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"
#include "rules/Numbers.hpp"
#include "rules/RuleInputs.hpp"
#include "rules/StatSums.hpp"

namespace rvd {
namespace {

/// The collection kinds (`CollectionType`).
enum CollectionType : int {
  // As an argument this asks for the sum over the kinds 1..8. It is not a kind itself, so is_kind
  // rejects it and row 0 of kKinds holds only null pointers.
  kAllKinds = 0,
  kMonsterCL = 1,
  kEquipment1CL = 2,  ///< equipment collection 1; 3 and 4 are collections 2 and 3
  // The gap before this value belongs to equipment collections 2 and 3, which have no enumerators
  // and are reached as kEquipment1CL + 1 and + 2. Renumbering the kinds therefore breaks eq_kind
  // and the switch in entry_bonus as well.
  kMaterialCL = 5,
  kSkinCL = 6,
  kHeroCL = 7,
  kMonsoulCL = 8,
  // Bounds the loops over all kinds and sizes kKinds. A new kind needs this value raised, a row
  // added at the matching place in kKinds and a case in the row lookup.
  kLastKind = 8,
};

/// Equipment collections are numbered 1..3 by the operations named for them.
constexpr int kEqCollections = 3;
/// The neutral answer of the entry counts for an unknown kind.
constexpr int kUnknownKindCount = 1;
/// The neutral grade of an unknown equipment collection.
constexpr int kUnknownRare = 1;
/// Material slots of a material entry.
constexpr int kMaterialSlots = 5;
/// The coloured brackets around the part of a bonus its levels add.
constexpr const char* kLevelPartOpen = "([99ff00]+";
constexpr const char* kLevelPartClose = "[-])";

using CollectionBonus = DataBaseScript::CollectionBonus;
using BonusSum = std::array<std::int64_t, DataBaseScript::kCollectionBonusSize>;

/// What one kind keeps in the record and how many entries it has; the skin kind stores nothing.
struct KindRecord {
  // These are pointers to members, so one table serves any DataBaseScript and any record. They are
  // applied with `.*` and must not be null when that happens.
  int DataBaseScript::*count;
  std::vector<bool> GameData::*done;
  std::vector<std::int32_t> GameData::*level;
};

// Indexed directly by the kind number, so the rows have to stay in enum order. The first row fills
// slot 0, and the skin row has a count but null record pointers; completed and entry_level turn
// skins away before they would apply those.
constexpr std::array<KindRecord, kLastKind + 1> kKinds{{
    {nullptr, nullptr, nullptr},
    {&DataBaseScript::MAX_MONCL_INDEX, &GameData::MONSTER_COLLECTION, &GameData::MONSTER_COLLECTION_LV},
    {&DataBaseScript::MAX_EQCL_INDEX, &GameData::EQ_1_COLLECTION, &GameData::EQ_1_COLLECTION_LV},
    {&DataBaseScript::MAX_EQCL2_INDEX, &GameData::EQ_2_COLLECTION, &GameData::EQ_2_COLLECTION_LV},
    {&DataBaseScript::MAX_EQCL3_INDEX, &GameData::EQ_3_COLLECTION, &GameData::EQ_3_COLLECTION_LV},
    {&DataBaseScript::MAX_MATCL_INDEX, &GameData::MATERIAL_COLLECTION, &GameData::MATERIAL_COLLECTION_LV},
    {&DataBaseScript::MAX_SKINCL_INDEX, nullptr, nullptr},
    {&DataBaseScript::MAX_HEROCL_INDEX, &GameData::Skin_Break_COLLECTION, &GameData::Skin_Break_COLLECTION_LV},
    {&DataBaseScript::MAX_MONSOUL_CL_INDEX, &GameData::Mon_Break_COLLECTION, &GameData::Mon_Break_COLLECTION_LV},
}};

/// The item kinds of equipment collections 1..3.
constexpr std::array<std::array<int, DataBaseScript::kEqCollectionSlots>, kEqCollections> kEqCollectionKinds{{
    {EquipmentType::Weapon, 3, 4, 5},        // weapon, helmet, glove, armour
    {6, 7, 8, EquipmentType::Pet},           // belt, wing, shoes, pet
    {9, 10, 11, EquipmentType::Guarder},     // necklace, earring, ring, guarder
}};

// Guards indexing into kKinds: it keeps out both the null row 0 and numbers past the end of the
// table.
bool is_kind(int kind) { return kind >= kMonsterCL && kind <= kLastKind; }
// Equipment methods take a collection number 1..3, while the shared helpers take a kind number
// 2..4. This test has to pass before eq_kind converts one into the other, because eq_kind would
// turn 4 into 5, the material kind.
bool is_eq_collection(int eq_collection) { return eq_collection >= 1 && eq_collection <= kEqCollections; }
/// The kind number of equipment collection 1..3.
int eq_kind(int eq_collection) { return kEquipment1CL + eq_collection - 1; }

// Can be null when there is no table manager, which is why unit_row and eq_row test it and then
// answer as they do for a missing row.
const DataTableManager* tables() { return DataTableManager::Instance.get(); }

/// Row `n` of a monster, hero or monster-soul entry; nullptr for another kind or a missing row.
const RefCollectLayout* unit_row(int kind, int n) {
  const DataTableManager* t = tables();
  if (!t) return nullptr;
  switch (kind) {
    case kMonsterCL:
      return t->refMonCollect.find(n);
    case kHeroCL:
      return t->refHeroCollect.find(n);
    case kMonsoulCL:
      return t->refMonsoulCollect.find(n);
    default:
      return nullptr;
  }
}

/// Row `n` of equipment collection 1..3; nullptr otherwise.
const RefEqCollectLayout* eq_row(int eq_collection, int n) {
  const DataTableManager* t = tables();
  if (!t) return nullptr;
  switch (eq_collection) {
    case 1:
      return t->refEqCollect.find(n);
    case 2:
      return t->refEq2Collect.find(n);
    case 3:
      return t->refEq3Collect.find(n);
    default:
      return nullptr;
  }
}

const RefMatCollect* mat_row(int n) { return rule_row(&DataTableManager::refMatCollect, n); }

const RefSkinCollect* skin_row(int n) { return rule_row(&DataTableManager::refSkinCollect, n); }

/// {ability index, base value} of entry `n` of a kind; false when the entry has no row.
bool entry_bonus(int kind, int n, int& ab_index, int& value) {
  // The row types differ between kinds but share the two bonus field names, so a generic lambda
  // reads them all. On a null row it returns false and leaves both outputs as the caller set them.
  auto take = [&](const auto* r) {
    if (!r) return false;
    ab_index = r->S_SCO_SP_INDEX;
    value = r->S_SCO_SP_VALUE;
    return true;
  };
  switch (kind) {
    case kMaterialCL:
      return take(mat_row(n));
    case kSkinCL:
      return take(skin_row(n));
    case kEquipment1CL:
    case kEquipment1CL + 1:
    case kEquipment1CL + 2:
      return take(eq_row(kind - kEquipment1CL + 1, n));
    // Monster, hero and monster-soul kinds arrive here. An unknown kind does too, and ends as
    // false because unit_row gives nullptr for it.
    default:
      return take(unit_row(kind, n));
  }
}

// The number of entries is a field of the rules object, not the size of a record array. Entries
// are numbered from 1, so the loops built on this run from 1 up to and including it; an unknown
// kind gives 0 and those loops do nothing.
int entry_count(const DataBaseScript& db, int kind) { return is_kind(kind) ? db.*kKinds[kind].count : 0; }

/// Whether entry `n` of a kind is completed (a skin entry: complete by ownership).
bool completed(const DataBaseScript& db, int kind, int n) {
  // Skins must branch off first: their `done` pointer in kKinds is null, and applying it to the
  // record would be undefined behaviour. Their completion is worked out from the owned skins at
  // each call.
  if (kind == kSkinCL) return db.Check_Skin_Collection_Have(n);
  return is_kind(kind) && record_entry(player_record().*kKinds[kind].done, n);
}

int entry_level(int kind, int n) {
  // The second test catches the skin kind, which has no level array and so reports level 0.
  if (!is_kind(kind) || !kKinds[kind].level) return 0;
  return record_entry(player_record().*kKinds[kind].level, n);
}

int count_completed(const DataBaseScript& db, int kind) {
  const int last = entry_count(db, kind);
  int n = 0;
  for (int i = 1; i <= last; ++i) n += completed(db, kind, i) ? 1 : 0;
  return n;
}

/// Adds the bonus of every completed entry of a kind: value x (1 + level), a skin entry its value.
void add_bonus(const DataBaseScript& db, int kind, BonusSum& sum) {
  // The sum is added to, not reset, so one BonusSum can collect several kinds in turn.
  // Get_All_Collection_Data relies on this.
  const int last = entry_count(db, kind);
  for (int n = 1; n <= last; ++n) {
    if (!completed(db, kind, n)) continue;
    int ab_index = 0;
    int value = 0;
    if (!entry_bonus(kind, n, ab_index, value)) {
      rule_warning("collection " + int_text(kind) + " entry " + int_text(n) +
                   " is completed but has no row; no bonus");
      continue;
    }
    // The ability index comes from table data and is used as an array position below, so an entry
    // outside the array is logged and passed over instead of writing out of bounds.
    if (ab_index < 0 || ab_index >= DataBaseScript::kCollectionBonusSize) {
      rule_warning("collection " + int_text(kind) + " entry " + int_text(n) + " names ability " +
                   int_text(ab_index) + "; no bonus");
      continue;
    }
    // A completed entry counts once at level 0 and once more per level: value 5 at level 3 adds 5
    // x (1 + 3) = 20. The sum is kept in 64 bits with saturating steps, so large levels cannot
    // wrap it around.
    const std::int64_t times = kind == kSkinCL ? 1 : add_saturating(1, entry_level(kind, n));
    sum[static_cast<std::size_t>(ab_index)] =
        add_saturating(sum[static_cast<std::size_t>(ab_index)], mul_saturating(value, times));
  }
}

// Brings the 64-bit totals down to int only after everything has been added. Clamping earlier
// would lose amounts that later entries of opposite sign could still bring back into range.
CollectionBonus narrowed(const BonusSum& sum) {
  CollectionBonus bonus{};
  for (std::size_t a = 0; a < bonus.size(); ++a) bonus[a] = saturate_to_int(sum[a]);
  return bonus;
}

CollectionBonus kind_bonus(const DataBaseScript& db, int kind) {
  BonusSum sum{};
  add_bonus(db, kind, sum);
  return narrowed(sum);
}

/// Whether the items of an equipment entry are held in their counts of copies.
bool holds_items(const RefEqCollectLayout& r, int eq_collection) {
  // Slot i of the row is matched with item kind i of the collection, so the order in
  // kEqCollectionKinds has to agree with the EQ1..EQ4 columns. For collection 2, for example, EQ4
  // is looked up among the pets. The collection number must be 1..3, since it is used as an index
  // without a test here.
  const ItemKindModel items = player_items();
  const auto& kinds = kEqCollectionKinds[static_cast<std::size_t>(eq_collection - 1)];
  const std::array<int, DataBaseScript::kEqCollectionSlots> index{r.S_SCO_EQ1_INDEX, r.S_SCO_EQ2_INDEX,
                                                                  r.S_SCO_EQ3_INDEX, r.S_SCO_EQ4_INDEX};
  const std::array<int, DataBaseScript::kEqCollectionSlots> need{r.S_SCO_EQ1_NUM, r.S_SCO_EQ2_NUM, r.S_SCO_EQ3_NUM,
                                                                 r.S_SCO_EQ4_NUM};
  for (std::size_t i = 0; i < kinds.size(); ++i)
    if (items.count(kinds[i], index[i]) < need[i]) return false;
  return true;
}

/// Whether the five material slots of a material entry are held, in whole units.
bool holds_materials(const RefMatCollect& r) {
  // Held amounts can carry fractions and are cut to whole units before comparing: 2.9 held counts
  // as 2 and does not meet a need of 3. One short slot is enough to fail the entry.
  const GameData& g = player_record();
  const std::array<int, kMaterialSlots> index{r.S_SCO_M1_INDEX, r.S_SCO_M2_INDEX, r.S_SCO_M3_INDEX, r.S_SCO_M4_INDEX,
                                              r.S_SCO_M5_INDEX};
  const std::array<int, kMaterialSlots> need{r.S_SCO_M1_NUM, r.S_SCO_M2_NUM, r.S_SCO_M3_NUM, r.S_SCO_M4_NUM,
                                             r.S_SCO_M5_NUM};
  for (std::size_t i = 0; i < index.size(); ++i)
    if (trunc_to_int(record_entry(g.Material_Have, index[i])) < need[i]) return false;
  return true;
}

/// Walks the entries of a monster, hero or monster-soul kind that are not completed and whose
/// held count (`held` of the entry's thing) reaches `S_SCO_MON_NUM`, counting those `accept`
/// takes; with `first_only` it stops at the first.
template <class Held, class Accept>
int count_ready(const DataBaseScript& db, int kind, Held&& held, Accept&& accept, bool first_only) {
  // The tests run from left to right: a missing row is dropped before it is dereferenced, and
  // `held` is asked only about rows that `accept` took. With `first_only` the result is 0 or 1,
  // which callers use as yes or no; without it the result is the full count.
  const int last = entry_count(db, kind);
  int n = 0;
  for (int i = 1; i <= last; ++i) {
    if (completed(db, kind, i)) continue;
    const RefCollectLayout* r = unit_row(kind, i);
    if (!r || !accept(*r) || held(r->S_SCO_MON_INDEX) < r->S_SCO_MON_NUM) continue;
    ++n;
    if (first_only) break;
  }
  return n;
}

// The level part goes between the number and the closing text. Value 12 with plus 3 gives
// "12([99ff00]+3[-])" between parts[1] and parts[2]; a plus of 0 or less leaves the bracket out.
std::string bonus_line(const std::array<std::string, 3>& parts, int value, int plus) {
  std::string line = parts[0] + " " + parts[1] + int_text(value);
  if (plus > 0) line += kLevelPartOpen + int_text(plus) + kLevelPartClose;
  return line + parts[2];
}

}  // namespace

// ---- tables and limits -------------------------------------------------------------------------

int DataBaseScript::Get_Max_Index_Collection(int type_) const {
  // Type 0 adds up the entries of all kinds in 64 bits and clamps once at the end. An unknown type
  // answers 1, not 0, so the result alone does not tell a caller that the type was valid.
  if (type_ == kAllKinds) {
    std::int64_t sum = 0;
    for (int kind = kMonsterCL; kind <= kLastKind; ++kind) sum += entry_count(*this, kind);
    return saturate_to_int(sum);
  }
  return is_kind(type_) ? entry_count(*this, type_) : kUnknownKindCount;
}

int DataBaseScript::Get_Max_Index_Eq_Collection(int eq_collection_type_) const {
  return is_eq_collection(eq_collection_type_) ? entry_count(*this, eq_kind(eq_collection_type_)) : kUnknownKindCount;
}

int DataBaseScript::Get_EqCollection_Max_Index(int collection_type_) const {
  return Get_Max_Index_Eq_Collection(collection_type_);
}

// The arguments are ignored here and in the next three methods: these kinds share one level cap.
// Only material entries can carry a cap of their own, see Get_Max_Lv_MatCL.
int DataBaseScript::Get_Max_Lv_MonCL(int) const { return kMaxCollectionLevel; }
int DataBaseScript::Get_Max_Lv_EqCL(int, int) const { return kMaxCollectionLevel; }
int DataBaseScript::Get_Max_Lv_HeroCL(int) const { return kMaxCollectionLevel; }
int DataBaseScript::Get_Max_Lv_MonsoulCL(int) const { return kMaxCollectionLevel; }

int DataBaseScript::Get_Max_Lv_MatCL(int cl_index_) const {
  // The cap comes from the entry's own row. An index of 0 or less is not looked up and, like a
  // missing row, falls back to the shared cap.
  const RefMatCollect* r = cl_index_ > 0 ? mat_row(cl_index_) : nullptr;
  return r ? r->S_SCO_MAXLV : kMaxCollectionLevel;
}

// ---- entry state -------------------------------------------------------------------------------

bool DataBaseScript::Check_Mon_Collection_Have(int numb_) const { return completed(*this, kMonsterCL, numb_); }
bool DataBaseScript::Check_Mat_Collection_Have(int numb_) const { return completed(*this, kMaterialCL, numb_); }
bool DataBaseScript::Check_Hero_Collection_Have(int numb_) const { return completed(*this, kHeroCL, numb_); }
bool DataBaseScript::Check_Monsoul_Collection_Have(int numb_) const { return completed(*this, kMonsoulCL, numb_); }

// Nothing is stored for skins, so this answer follows the ownership flags directly and can change
// without any completion step. completed calls it for the skin kind, which carries it into the
// counts and the bonuses.
bool DataBaseScript::Check_Skin_Collection_Have(int numb_) const {
  const RefSkinCollect* r = skin_row(numb_);
  if (!r) return false;
  const GameData& g = player_record();
  // A slot holding 0 is unused and is skipped, so an entry may ask for fewer than six skins. The
  // first required skin that is not owned ends the check.
  for (int skin : {r->S_SCO_S1, r->S_SCO_S2, r->S_SCO_S3, r->S_SCO_S4, r->S_SCO_S5, r->S_SCO_S6})
    if (skin != 0 && !record_entry(g.Skin_Bool, skin)) return false;
  return true;
}

bool DataBaseScript::Get_Bool_EqCollection_On(int collection_type_, int index_) const {
  return is_eq_collection(collection_type_) && completed(*this, eq_kind(collection_type_), index_);
}

int DataBaseScript::Get_Level_EqCollection(int collection_type_, int index_) const {
  return is_eq_collection(collection_type_) ? entry_level(eq_kind(collection_type_), index_) : 0;
}

// Sets only the completion flag in the save record. It neither checks nor takes the required
// items, so the caller has to do both, for instance with the needs from
// Get_EqCollection_Need_Eq_Index_Data and Get_EqCollection_Need_Eq_Numb_Data.
void DataBaseScript::toBool_EqCollection_On(int collection_type_, int index_) {
  if (!is_eq_collection(collection_type_)) return;
  std::vector<bool>& done = player_record().*kKinds[eq_kind(collection_type_)].done;
  // The negative test has to come first: cast to size_t, a negative index would become a huge
  // number, and the message would still be right but the intent lost. The array is never grown
  // here, so an entry beyond its size is logged and left unset.
  if (index_ < 0 || static_cast<std::size_t>(index_) >= done.size()) {
    rule_warning("equipment collection " + int_text(collection_type_) + " has no entry " + int_text(index_) +
                 " in the save record");
    return;
  }
  done[static_cast<std::size_t>(index_)] = true;
}

// Raises the level by one and does nothing else. Completion, cost and the cap from Get_Max_Lv_EqCL
// are not looked at, so callers compare those beforehand. The addition saturates, so a level at
// the int maximum stays there.
void DataBaseScript::toLevelup_EqCollection(int collection_type_, int index_) {
  if (!is_eq_collection(collection_type_)) return;
  std::vector<std::int32_t>& level = player_record().*kKinds[eq_kind(collection_type_)].level;
  if (index_ < 0 || static_cast<std::size_t>(index_) >= level.size()) {
    rule_warning("equipment collection " + int_text(collection_type_) + " has no entry " + int_text(index_) +
                 " in the save record");
    return;
  }
  std::int32_t& l = level[static_cast<std::size_t>(index_)];
  l = add_saturating_int(l, 1);
}

// ---- completed counts --------------------------------------------------------------------------

int DataBaseScript::Check_Mon_Collection_Now_On() const { return count_completed(*this, kMonsterCL); }

int DataBaseScript::Check_Eq_Collection_Now_On(int eq_collection_type_) const {
  return is_eq_collection(eq_collection_type_) ? count_completed(*this, eq_kind(eq_collection_type_)) : 0;
}

int DataBaseScript::Check_Mat_Collection_Now_On() const { return count_completed(*this, kMaterialCL); }
int DataBaseScript::Check_Skin_Collection_Now_On() const { return count_completed(*this, kSkinCL); }
int DataBaseScript::Check_Hero_Collection_Now_On() const { return count_completed(*this, kHeroCL); }
int DataBaseScript::Check_Monsoul_Collection_Now_On() const { return count_completed(*this, kMonsoulCL); }

// Mirrors Get_Max_Index_Collection, with completed entries instead of all entries. Type 0 sums the
// kinds, and an unknown type gives 1 in both methods, so the two answers agree for it.
int DataBaseScript::Get_Now_Have_Collection(int type_) const {
  if (type_ == kAllKinds) {
    std::int64_t sum = 0;
    for (int kind = kMonsterCL; kind <= kLastKind; ++kind) sum += count_completed(*this, kind);
    return saturate_to_int(sum);
  }
  return is_kind(type_) ? count_completed(*this, type_) : kUnknownKindCount;
}

// ---- equipment collection entries --------------------------------------------------------------

std::array<int, DataBaseScript::kEqCollectionSlots> DataBaseScript::Get_EqCollection_Data_Eq_Type(
    int collection_type_) const {
  // The empty braces give four zeros, not an empty array, so the caller can still read all slots.
  if (!is_eq_collection(collection_type_)) return {};
  return kEqCollectionKinds[static_cast<std::size_t>(collection_type_ - 1)];
}

// Gives the row's base value before any level is applied; the share added by levels comes from
// Get_Data_Collection_Plus_By_Lv. An unknown collection or a missing row gives {0, 0}.
std::array<int, 2> DataBaseScript::Get_EqCollection_Sp_Data(int collection_type_, int index_) const {
  const RefEqCollectLayout* r = eq_row(collection_type_, index_);
  if (!r) return {0, 0};
  return {r->S_SCO_SP_INDEX, r->S_SCO_SP_VALUE};
}

std::array<int, 2> DataBaseScript::Get_Data_Eq_Collection_Sp_Data(int eq_collection_type_, int cl_numb_) const {
  return Get_EqCollection_Sp_Data(eq_collection_type_, cl_numb_);
}

// Position i here belongs to position i of Get_EqCollection_Data_Eq_Type and of
// Get_EqCollection_Need_Eq_Numb_Data. Only the three together name a requirement: kind, item index
// and number of copies.
std::array<int, DataBaseScript::kEqCollectionSlots> DataBaseScript::Get_EqCollection_Need_Eq_Index_Data(
    int collection_type_, int index_) const {
  const RefEqCollectLayout* r = eq_row(collection_type_, index_);
  if (!r) return {};
  return {r->S_SCO_EQ1_INDEX, r->S_SCO_EQ2_INDEX, r->S_SCO_EQ3_INDEX, r->S_SCO_EQ4_INDEX};
}

std::array<int, DataBaseScript::kEqCollectionSlots> DataBaseScript::Get_EqCollection_Need_Eq_Numb_Data(
    int collection_type_, int index_) const {
  const RefEqCollectLayout* r = eq_row(collection_type_, index_);
  if (!r) return {};
  return {r->S_SCO_EQ1_NUM, r->S_SCO_EQ2_NUM, r->S_SCO_EQ3_NUM, r->S_SCO_EQ4_NUM};
}

int DataBaseScript::Get_EqCollection_Rare(int collection_type_, int index_) const {
  const RefEqCollectLayout* r = eq_row(collection_type_, index_);
  return r ? r->S_SCO_RARE : kUnknownRare;
}

// ---- bonus arrays ------------------------------------------------------------------------------

DataBaseScript::CollectionBonus DataBaseScript::Get_Data_Mon_Collection_Data_All() const {
  return kind_bonus(*this, kMonsterCL);
}

DataBaseScript::CollectionBonus DataBaseScript::Get_Data_Eq_Collection_Data_All(int eq_collection_type_) const {
  return is_eq_collection(eq_collection_type_) ? kind_bonus(*this, eq_kind(eq_collection_type_)) : CollectionBonus{};
}

DataBaseScript::CollectionBonus DataBaseScript::Get_Data_Mat_Collection_Data_All() const {
  return kind_bonus(*this, kMaterialCL);
}

DataBaseScript::CollectionBonus DataBaseScript::Get_Data_Skin_Collection_Data_All() const {
  return kind_bonus(*this, kSkinCL);
}

DataBaseScript::CollectionBonus DataBaseScript::Get_Data_Hero_Collection_Data_All() const {
  return kind_bonus(*this, kHeroCL);
}

DataBaseScript::CollectionBonus DataBaseScript::Get_Data_Monsoul_Collection_Data_All() const {
  return kind_bonus(*this, kMonsoulCL);
}

// A single kind is computed afresh on each call. Only the total over all kinds goes through
// kept_sum, which is handed the `collections` slot of sums_, or nullptr when there is no sums_.
// The lambda adds all kinds into one 64-bit sum and narrows it once.
DataBaseScript::CollectionBonus DataBaseScript::Get_All_Collection_Data(int collection_type_) const {
  if (collection_type_ != kAllKinds) return is_kind(collection_type_) ? kind_bonus(*this, collection_type_) : CollectionBonus{};
  return kept_sum(sums_ ? &sums_->collections : nullptr, [&] {
    BonusSum sum{};
    for (int kind = kMonsterCL; kind <= kLastKind; ++kind) add_bonus(*this, kind, sum);
    return narrowed(sum);
  });
}

// Builds the whole bonus array, walking every monster entry, to read one number from it. Code that
// needs several abilities does better to take the array once; the same holds for the other methods
// of this group.
int DataBaseScript::GetData_MonCL_by_ab_index(int ab_index_) const {
  return record_entry(Get_Data_Mon_Collection_Data_All(), ab_index_);
}

int DataBaseScript::GetData_EqCL_by_ab_index(int eq_collection_type_, int ab_index_) const {
  return record_entry(Get_Data_Eq_Collection_Data_All(eq_collection_type_), ab_index_);
}

int DataBaseScript::GetData_MatCL_by_ab_index(int ab_index_) const {
  return record_entry(Get_Data_Mat_Collection_Data_All(), ab_index_);
}

int DataBaseScript::GetData_HeroCL_by_ab_index(int ab_index_) const {
  return record_entry(Get_Data_Hero_Collection_Data_All(), ab_index_);
}

int DataBaseScript::GetData_MonsoulCL_by_ab_index(int ab_index_) const {
  return record_entry(Get_Data_Monsoul_Collection_Data_All(), ab_index_);
}

// Each use defines one getter that reads a single ability out of the skin bonus array. The names
// still have to be declared in the class, and the macro is undefined after the list so that it
// does not leak further.
#define RVD_SKIN_CL_ENTRY(name, ab) \
  int DataBaseScript::name() const { return record_entry(Get_Data_Skin_Collection_Data_All(), ab); }
RVD_SKIN_CL_ENTRY(GetData_SkinCL_Added_Dam, ability::Attack)
RVD_SKIN_CL_ENTRY(GetData_SkinCL_Added_Dam_Per, ability::AttackPercent)
RVD_SKIN_CL_ENTRY(GetData_SkinCL_Added_Def, ability::Defence)
RVD_SKIN_CL_ENTRY(GetData_SkinCL_Added_Def_Per, ability::DefencePercent)
RVD_SKIN_CL_ENTRY(GetData_SkinCL_Added_Hp, ability::Hp)
RVD_SKIN_CL_ENTRY(GetData_SkinCL_Added_Hp_Per, ability::HpPercent)
RVD_SKIN_CL_ENTRY(GetData_SkinCL_Added_Miss, ability::Evasion)
RVD_SKIN_CL_ENTRY(GetData_SkinCL_Added_Hit_Success, ability::Hit)
RVD_SKIN_CL_ENTRY(GetData_SkinCL_Added_Reduction, ability::DamageReduction)
RVD_SKIN_CL_ENTRY(GetData_SkinCL_Added_Get_Gold, ability::GoldGain)
RVD_SKIN_CL_ENTRY(GetData_SkinCL_Added_Get_Item, ability::ItemDrop)
RVD_SKIN_CL_ENTRY(GetData_SkinCL_Added_Potion_Ability, ability::PotionEffect)
RVD_SKIN_CL_ENTRY(GetData_SkinCL_Added_Weight, ability::CarryingCapacity)
RVD_SKIN_CL_ENTRY(GetData_SkinCL_Added_Magic_Regist, ability::Resistance)
RVD_SKIN_CL_ENTRY(GetData_SkinCL_Added_Magic_Hit_Success, ability::MagicHit)
RVD_SKIN_CL_ENTRY(GetData_SkinCL_Added_Skill_Coldtime_Down, ability::SkillCharge)
RVD_SKIN_CL_ENTRY(GetData_SkinCL_Added_Attack_Speed, ability::AttackSpeed)
RVD_SKIN_CL_ENTRY(GetData_SkinCL_Added_Cri_Per, ability::CriticalChance)
RVD_SKIN_CL_ENTRY(GetData_SkinCL_Added_Cri_Dam, ability::CriticalDamage)
RVD_SKIN_CL_ENTRY(GetData_SkinCL_Added_Double_Per, ability::DoubleAttack)
#undef RVD_SKIN_CL_ENTRY

// ---- upgrade costs -----------------------------------------------------------------------------

int DataBaseScript::Get_Data_Need_Item_Collection_upgrade(int default_data, int lv_) const {
  // The cost grows linearly with the current level: a base of 5 costs 5 at level 0 and 15 at level
  // 2. The steps saturate, so extreme inputs end at the int limit and do not wrap to a negative
  // cost.
  return saturate_to_int(mul_saturating(default_data, add_saturating(lv_, 1)));
}

int DataBaseScript::Get_Data_Need_Material_Collection_upgrade(int default_data, int lv_) const {
  return saturate_to_int(mul_saturating(default_data, add_saturating(lv_, 1)));
}

int DataBaseScript::Get_Data_Need_Material_MatCL_upgrade(int default_data, int lv_) const {
  // Material entries grow with the square of the level: base + base x level x level. A base of 5
  // costs 5 at level 0, 10 at level 1 and 50 at level 3.
  return saturate_to_int(add_saturating(default_data, mul_saturating(default_data, mul_saturating(lv_, lv_))));
}

int DataBaseScript::Get_Data_Collection_Plus_By_Lv(int default_sp, int plus_lv_) const {
  // This is only the part the levels add, matching add_bonus: base 4 at level 3 gives 12 here, and
  // 4 + 12 equals the 4 x (1 + 3) that the bonus array receives.
  return saturate_to_int(mul64(default_sp, plus_lv_));
}

int DataBaseScript::Get_Data_Mat_Collection_Plus_By_Lv(int default_sp, int plus_lv_) const {
  return saturate_to_int(mul64(default_sp, plus_lv_));
}

// ---- red dots ----------------------------------------------------------------------------------

bool DataBaseScript::Check_Red_On_MonCL_by_Elemental(int elemental_) const {
  // The element of a monster is known to the item service, not to the collection row, so without
  // the service no dot is shown. Progress is the kill count of the monster, and the search stops
  // at the first entry that is ready.
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  if (!qel) return false;
  const GameData& g = player_record();
  return count_ready(
             *this, kMonsterCL, [&](int mon) { return record_entry(g.KILL_MON, mon); },
             [&](const RefCollectLayout& r) { return qel->Get_Elemental_by_mon_index(r.S_SCO_MON_INDEX) == elemental_; },
             true) > 0;
}

// Unlike the elemental check this returns how many entries are ready, and it filters by the row's
// own rarity, so it works without the item service.
int DataBaseScript::Check_Red_On_MonCL_Numb(int star_) const {
  const GameData& g = player_record();
  return count_ready(
      *this, kMonsterCL, [&](int mon) { return record_entry(g.KILL_MON, mon); },
      [&](const RefCollectLayout& r) { return r.S_SCO_RARE == star_; }, false);
}

bool DataBaseScript::Check_Red_On_EqCL_Numb_Type_Star(int collection_type_, int star_) const {
  if (!is_eq_collection(collection_type_)) return false;
  const int kind = eq_kind(collection_type_);
  const int last = entry_count(*this, kind);
  for (int n = 1; n <= last; ++n) {
    // Cheap tests come first: the items are counted only for open entries of the wanted rarity,
    // and the first one that is met ends the search.
    if (completed(*this, kind, n)) continue;
    const RefEqCollectLayout* r = eq_row(collection_type_, n);
    if (r && r->S_SCO_RARE == star_ && holds_items(*r, collection_type_)) return true;
  }
  return false;
}

int DataBaseScript::Check_Red_On_MatCL_Numb(int star_) const {
  const int last = entry_count(*this, kMaterialCL);
  int ready = 0;
  // Each entry is compared with the full stock, as nothing is set aside for the ones before it.
  // Two entries that both need the same 10 units are both counted when 10 are held, although
  // completing one may use them up.
  for (int n = 1; n <= last; ++n) {
    if (completed(*this, kMaterialCL, n)) continue;
    const RefMatCollect* r = mat_row(n);
    if (r && r->S_SCO_RARE == star_ && holds_materials(*r)) ++ready;
  }
  return ready;
}

bool DataBaseScript::Check_Red_On_HeroCL_by_star(int star_) const {
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  if (!qel) return false;
  const GameData& g = player_record();
  // For this kind S_SCO_MON_INDEX holds a skin index, not a monster index. It selects the held
  // copies in Skin_Have as well as the rarity, which is asked of the item service and not read
  // from the row's S_SCO_RARE.
  return count_ready(
             *this, kHeroCL, [&](int skin) { return record_entry(g.Skin_Have, skin); },
             [&](const RefCollectLayout& r) {
               return qel->Get_Equipment_Rare(EquipmentType::Skin, r.S_SCO_MON_INDEX) == star_;
             },
             true) > 0;
}

bool DataBaseScript::Check_Red_On_MonsoulCL_by_Elemental(int elemental_) const {
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  if (!qel) return false;
  const GameData& g = player_record();
  // Same search as for the monster kind, but progress is the number held in Eq_0_Mon_Have and not
  // the kills.
  return count_ready(
             *this, kMonsoulCL, [&](int mon) { return record_entry(g.Eq_0_Mon_Have, mon); },
             [&](const RefCollectLayout& r) { return qel->Get_Elemental_by_mon_index(r.S_SCO_MON_INDEX) == elemental_; },
             true) > 0;
}

// ---- item books --------------------------------------------------------------------------------

bool DataBaseScript::Get_Book_Redon(int type_, int index_) const {
  const ItemKindModel items = player_items();
  // A dot means the item is owned but not yet entered in its book, so it goes out once the item is
  // booked.
  return items.owned(type_, index_) && !items.booked(type_, index_);
}

bool DataBaseScript::Check_Book_Redon_by_Eq_Type(int eq_type_) const {
  const ItemKindModel items = player_items();
  // last_held gives the upper end of the walk, with the kind's highest item index passed in as its
  // limit. Index 0 is not examined.
  const int last = items.last_held(eq_type_, max_item_index(eq_type_));
  for (int i = 1; i <= last; ++i)
    if (items.owned(eq_type_, i) && !items.booked(eq_type_, i)) return true;
  return false;
}

bool DataBaseScript::Check_Bool_Red_On_Eq_Book_On(int eq_type_) const { return Check_Book_Redon_by_Eq_Type(eq_type_); }

bool DataBaseScript::Check_Bool_Red_On_Monster_Book_On(int ele_) const {
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  if (!qel) return false;
  const ItemKindModel items = player_items();
  const int last = items.last_held(EquipmentType::Monster, max_item_index(EquipmentType::Monster));
  for (int i = 1; i <= last; ++i)
    if (items.owned(EquipmentType::Monster, i) && !items.booked(EquipmentType::Monster, i) &&
        qel->Get_Elemental_by_mon_index(i) == ele_)
      return true;
  return false;
}

// ---- bonus lines -------------------------------------------------------------------------------

std::array<std::string, 3> DataBaseScript::Get_String_Collection_Text(int ab_numb_) const {
  // Ability None yields three empty strings without consulting Get_String_Sp_Data. bonus_line then
  // leaves just a space and the number, plus the level part if there is one.
  if (ab_numb_ == ability::None) return {};
  return Get_String_Sp_Data(ab_numb_);
}

std::array<std::string, 3> DataBaseScript::Get_String_Mat_Collection_Text(int ab_numb_) const {
  return Get_String_Collection_Text(ab_numb_);
}

std::array<std::string, 3> DataBaseScript::Get_String_Eq_Collection_Text(int ab_numb_) const {
  return Get_String_Collection_Text(ab_numb_);
}

std::array<std::string, 3> DataBaseScript::Get_String_Skin_Collection_Text(int ab_numb_) const {
  return Get_String_Collection_Text(ab_numb_);
}

std::string DataBaseScript::Get_String_Collection_Data(int ab_numb_, int ab_value_, int ab_plus_value_) const {
  return bonus_line(Get_String_Collection_Text(ab_numb_), ab_value_, ab_plus_value_);
}

std::string DataBaseScript::Get_String_Mat_Collection_Data(int ab_numb_, int ab_value_, int ab_plus_value_) const {
  return bonus_line(Get_String_Mat_Collection_Text(ab_numb_), ab_value_, ab_plus_value_);
}

std::string DataBaseScript::Get_String_Eq_Collection_Data(int ab_numb_, int ab_value_, int ab_plus_value_) const {
  return bonus_line(Get_String_Eq_Collection_Text(ab_numb_), ab_value_, ab_plus_value_);
}

std::string DataBaseScript::Get_String_Skin_Collection_Data(int ab_numb_, int ab_value_) const {
  // Skin entries have no levels, so the plus is fixed at 0 and the bracketed part never appears.
  return bonus_line(Get_String_Skin_Collection_Text(ab_numb_), ab_value_, 0);
}

}  // namespace rvd
