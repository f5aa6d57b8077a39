/*
 * Maps an item kind and index onto the arrays of GameData through kKinds, a table of member
 * pointers whose row position is the kind number and whose columns follow the member order of
 * ItemKindFields. A typical call fetches its row through family, skips a field whose pointer is
 * null, and goes on to read, add_int or set_flag, which check the index with inside before
 * touching the record. Kinds that hold only an amount have no row and are sent to Mon_Soul or the
 * holding methods first. Changes land directly in the referenced record; nothing here saves it.
 */
#include "rules/ItemKindModel.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <variant>

#include "data/record/DataManager.hpp"
#include "engine/core/Current.hpp"
#include "engine/io/DebugLog.hpp"
#include "rules/Numbers.hpp"

namespace rvd {
namespace {

using G = GameData;

/// The family of fields of every kind 0..20, indexed by kind. Kind 19 (adventurer grades) keeps only
/// an owned flag, a lock and the grade in use; kind 20 (artifacts) has no owned flag, and its count
/// and level are only ever added to.
constexpr std::array<ItemKindFields, 21> kKinds = {{
    // owned, count, level, book, lock, slot, worn
    {&G::Eq_0_Mon_Bool, &G::Eq_0_Mon_Have, &G::Eq_0_Mon_Level, &G::Eq_0_Mon_Book, &G::Eq_0_Mon_Locked,
     nullptr, nullptr},
    {&G::Eq_1_Wp_Bool, &G::Eq_1_Wp_Have, &G::Eq_1_Wp_Plus, &G::Eq_1_Wp_Book, &G::Eq_1_Wp_Locked,
     &G::Equiped_1_Wp, nullptr},
    {&G::Skin_Bool, &G::Skin_Have, &G::Eq_2_Skin_Plus, &G::Skin_Book, &G::Eq_2_Skin_Locked, &G::Equiped_Skin,
     nullptr},
    {&G::Eq_3_Helmet_Bool, &G::Eq_3_Have, &G::Eq_3_Helmet_Plus, &G::Eq_3_Helmet_Book, &G::Eq_3_Locked,
     &G::Equiped_3_Helmet, nullptr},
    {&G::Eq_4_Glove_Bool, &G::Eq_4_Have, &G::Eq_4_Glove_Plus, &G::Eq_4_Glove_Book, &G::Eq_4_Locked,
     &G::Equiped_4_Glove, nullptr},
    {&G::Eq_5_Armor_Bool, &G::Eq_5_Have, &G::Eq_5_Armor_Plus, &G::Eq_5_Armor_Book, &G::Eq_5_Locked,
     &G::Equiped_5_Armor, nullptr},
    {&G::Eq_6_Belt_Bool, &G::Eq_6_Have, &G::Eq_6_Belt_Plus, &G::Eq_6_Belt_Book, &G::Eq_6_Locked,
     &G::Equiped_6_Belt, nullptr},
    {&G::Eq_7_Wing_Bool, &G::Eq_7_Have, &G::Eq_7_Wing_Plus, &G::Eq_7_Wing_Book, &G::Eq_7_Locked,
     &G::Equiped_7_Wing, nullptr},
    {&G::Eq_8_Shoes_Bool, &G::Eq_8_Have, &G::Eq_8_Shoes_Plus, &G::Eq_8_Shoes_Book, &G::Eq_8_Locked,
     &G::Equiped_8_Shoes, nullptr},
    {&G::Eq_9_Kneck_Bool, &G::Eq_9_Have, &G::Eq_9_Kneck_Plus, &G::Eq_9_Kneck_Book, &G::Eq_9_Locked,
     &G::Equiped_9_Kneck, nullptr},
    {&G::Eq_10_Earing_Bool, &G::Eq_10_Have, &G::Eq_10_Earing_Plus, &G::Eq_10_Earing_Book, &G::Eq_10_Locked,
     &G::Equiped_10_Earing, nullptr},
    {&G::Eq_11_Ring_Bool, &G::Eq_11_Have, &G::Eq_11_Ring_Plus, &G::Eq_11_Ring_Book, &G::Eq_11_Locked,
     &G::Equiped_11_Ring, nullptr},
    {&G::Eq_12_Guarder_Bool, &G::Eq_12_Have, &G::Eq_12_Guarder_Plus, &G::Eq_12_Guarder_Book, &G::Eq_12_Locked,
     &G::Equiped_12_Guarder, nullptr},
    {&G::Eq_13_Charm_Bool, &G::Eq_13_Have, &G::Eq_13_Charm_Plus, &G::Eq_13_Charm_Book, &G::Eq_13_Locked,
     nullptr, &G::Eq_13_Charm_Equiped},
    {&G::Eq_14_MagicBook_Bool, &G::Eq_14_Have, &G::Eq_14_MagicBook_Plus, &G::Eq_14_MagicBook_Book,
     &G::Eq_14_Locked, &G::Equiped_14_MagicBook, nullptr},
    {&G::Eq_15_Pet_Bool, &G::Eq_15_Have, &G::Eq_15_Pet_Plus, &G::Eq_15_Pet_Book, &G::Eq_15_Locked,
     &G::Equiped_15_Pet, nullptr},
    {&G::Eq_16_Honor_Bool, &G::Eq_16_Have, &G::Eq_16_Honor_Plus, &G::Eq_16_Honor_Book, &G::Eq_16_Locked,
     &G::Equiped_16_Honor, nullptr},
    {&G::Eq_17_Swordsoul_Bool, &G::Eq_17_Swordsoul_Have, &G::Eq_17_Swordsoul_Plus, &G::Eq_17_Swordsoul_Book,
     &G::Eq_17_Locked, nullptr, &G::Eq_17_Swordsoul_Equiped},
    {&G::Eq_18_Tb_Bool, &G::Eq_18_Tb_Have, &G::Eq_18_Tb_Plus, &G::Eq_18_Tb_Book, &G::Eq_18_Locked,
     &G::Equiped_18_Tb, nullptr},
    {&G::Bool_Advanturer, nullptr, nullptr, nullptr, &G::Eq_19_Locked, &G::Now_Advanturer, nullptr},
    {nullptr, &G::Eq_20_Artipact_Have, &G::Eq_20_Artipact_Plus, nullptr, &G::Eq_20_Locked, nullptr, nullptr,
     /*progress_write_only=*/true},
}};

/// The record's name of an array field, for log lines.
template <class T>
std::string_view field_name(std::vector<T> GameData::*field) {
  // Compares member pointers, first by their variant type and then by value. The walk is linear in
  // the number of fields, which is acceptable because only the warning in inside needs it.
  for (const GameDataField& f : game_data_fields()) {
    const auto* member = std::get_if<std::vector<T> GameData::*>(&f.member);
    if (member && *member == field) return f.name;
  }
  // A field missing from game_data_fields() still gets its warning, under this placeholder.
  return "?";
}

/// Every tenth monster level earns a point for the monster's passive skills.
constexpr int kStatPointEvery = 10;

}  // namespace

const ItemKindFields* ItemKindModel::fields(int kind) {
  // Both bounds are compared as ints, so the kind is cast to an unsigned index only once it is
  // known to be 0 to 20.
  if (kind < 0 || kind >= static_cast<int>(kKinds.size())) return nullptr;
  return &kKinds[static_cast<std::size_t>(kind)];
}

bool ItemKindModel::is_item_kind(int kind) {
  // These three kinds have no table row, so fields gives null for them and they must be named
  // here.
  return fields(kind) != nullptr || kind == EquipmentType::SoulPieces || kind == EquipmentType::Currency ||
         kind == EquipmentType::Material;
}

// ---- checked access ----

template <class T>
bool ItemKindModel::inside(std::vector<T> GameData::*field, int index) const {
  const std::vector<T>& v = g_.*field;
  // With 30 entries, index 29 passes, while 30 and -1 are refused.
  if (index >= 0 && static_cast<std::size_t>(index) < v.size()) return true;
  if (log_) {
    log_->warning(std::string(field_name(field)) + "[" + int_text(index) + "] is outside the save record (" +
                  std::to_string(v.size()) + " entries)");
  }
  return false;
}

template <class T>
T ItemKindModel::read(std::vector<T> GameData::*field, int index) const {
  // The null test must come first, because inside applies the member pointer. The fallback is
  // false or 0, so a refused read looks the same as an unset entry.
  if (!field || !inside(field, index)) return T{};
  return (g_.*field)[static_cast<std::size_t>(index)];
}

void ItemKindModel::add_int(std::vector<std::int32_t> GameData::*field, int index, int n) {
  if (!field || !inside(field, index)) return;
  std::int32_t& v = (g_.*field)[static_cast<std::size_t>(index)];
  // A plain signed addition past the int range would be undefined behaviour, hence the saturating
  // helper.
  v = add_saturating_int(v, n);
}

void ItemKindModel::set_flag(std::vector<bool> GameData::*field, int index, bool on) {
  if (!field || !inside(field, index)) return;
  (g_.*field)[static_cast<std::size_t>(index)] = on;
}

const ItemKindFields* ItemKindModel::family(int kind) const {
  const ItemKindFields* f = fields(kind);
  // Kinds 97 to 99 have no row either but are valid, so they return null quietly; a number such as
  // 25 is logged.
  if (!f && log_ && !is_item_kind(kind)) log_->warning("item kind " + int_text(kind) + " is no item kind");
  return f;
}

// ---- per-kind queries ----

bool ItemKindModel::owned(int kind, int index) const {
  const ItemKindFields* f = family(kind);
  return f && f->owned && read(f->owned, index);
}

int ItemKindModel::count(int kind, int index) const {
  // Kinds without a table row are settled before the lookup, which would otherwise make them 0.
  switch (kind) {
    case EquipmentType::SoulPieces:
      return trunc_to_int(read(&GameData::Mon_Soul, index));
    case EquipmentType::Currency:
      // The index is the currency number, so count(98, 1) reads gold; the 0 is a material index
      // that currencies 1 to 5 ignore.
      return trunc_to_int(holding(index, 0));
    case EquipmentType::Material:
      // Here the index moves to the second argument: count(99, 12) reads Material_Have[12].
      return trunc_to_int(holding(0, index));
    default:
      break;
  }
  const ItemKindFields* f = family(kind);
  // Artifacts do have a count pointer, so it is the write-only flag that makes them answer 0.
  if (!f || !f->count || f->progress_write_only) return 0;
  return read(f->count, index);
}

int ItemKindModel::level(int kind, int index) const {
  const ItemKindFields* f = family(kind);
  if (!f || !f->level || f->progress_write_only) return 0;
  return read(f->level, index);
}

bool ItemKindModel::locked(int kind, int index) const {
  const ItemKindFields* f = family(kind);
  return f && f->lock && read(f->lock, index);
}

bool ItemKindModel::booked(int kind, int index) const {
  const ItemKindFields* f = family(kind);
  return f && f->book && read(f->book, index);
}

int ItemKindModel::equipped(int kind) const {
  const ItemKindFields* f = family(kind);
  return f && f->slot ? g_.*(f->slot) : 0;
}

bool ItemKindModel::is_equipped(int kind, int index) const {
  const ItemKindFields* f = family(kind);
  // Index 0 stands for an empty slot; without this check an empty slot would pass for an equipped
  // item.
  if (!f || index < 1) return false;
  if (kind == EquipmentType::Monster) {
    const std::vector<std::int32_t>& team = g_.Equiped_0_Mon;
    // A monster in slot 4 or 5 belongs to the team but is not equipped. The minimum keeps the end
    // iterator inside a shorter array.
    const auto fighting = std::min<std::size_t>(kFightingSlots, team.size());
    return std::find(team.begin(), team.begin() + static_cast<std::ptrdiff_t>(fighting), index) !=
           team.begin() + static_cast<std::ptrdiff_t>(fighting);
  }
  // Only charms answer by their flags: sword souls are worn the same way, but no screen asks here.
  if (kind == EquipmentType::Charm) return read(f->worn, index);
  // The null test covers kinds without a slot, such as 17 and 20, which give false.
  return f->slot && g_.*(f->slot) == index;
}

bool ItemKindModel::worn(int kind, int index) const {
  const ItemKindFields* f = family(kind);
  return f && f->worn && read(f->worn, index);
}

const std::vector<bool>* ItemKindModel::owned_flags(int kind, int& last) const {
  const ItemKindFields* f = family(kind);
  if (!f || !f->owned || last < 1) return nullptr;
  const std::vector<bool>& flags = g_.*(f->owned);
  if (static_cast<std::size_t>(last) >= flags.size()) {
    inside(f->owned, last);  // logs the overreach once
    // This lowers the caller's own max_index, which is its loop bound: asking for 50 with 30 flags
    // leaves 29. An empty array leaves -1, so the caller's loop does not run.
    last = static_cast<int>(flags.size()) - 1;
  }
  return &flags;
}

int ItemKindModel::owned_count(int kind, int max_index) const {
  const std::vector<bool>* flags = owned_flags(kind, max_index);
  int n = 0;
  for (int i = 1; flags && i <= max_index; ++i) n += (*flags)[static_cast<std::size_t>(i)] ? 1 : 0;
  return n;
}

int ItemKindModel::highest_owned(int kind, int max_index) const {
  // Must run before the loop reads max_index, since the call may lower it.
  const std::vector<bool>* flags = owned_flags(kind, max_index);
  // Walking downward makes the first hit the highest one.
  for (int i = max_index; flags && i >= 1; --i) {
    if ((*flags)[static_cast<std::size_t>(i)]) return i;
  }
  return 0;
}

int ItemKindModel::owned_length(int kind) const {
  const ItemKindFields* f = family(kind);
  return f && f->owned ? static_cast<int>((g_.*(f->owned)).size()) : 0;
}

int ItemKindModel::last_held(int kind, int max_index) const {
  // A kind without owned flags has length 0 and gives at most -1, so a walk starting at 1 visits
  // nothing.
  return std::min(max_index, owned_length(kind) - 1);
}

// ---- per-kind changes ----

bool ItemKindModel::grant(int kind, int index) {
  // The first copy lives in the owned flag and only later ones in the count: three grants of a new
  // item with count 0 leave the flag set and a count of 2.
  if (owned(kind, index)) {
    add_count(kind, index, 1);
    return false;
  }
  set_owned(kind, index);
  return true;
}

void ItemKindModel::set_owned(int kind, int index) {
  const ItemKindFields* f = fields(kind);
  if (f && f->owned) set_flag(f->owned, index, true);
  // Raised even if the flag was already set; grant and grant_monster come here only for items not
  // yet owned.
  set_red_dot(kind, true);
}

void ItemKindModel::add_count(int kind, int index, int n) {
  // As in count, kinds without a row must leave before family, which would return null and lose
  // the change.
  switch (kind) {
    case EquipmentType::SoulPieces:
      if (inside(&GameData::Mon_Soul, index)) g_.Mon_Soul[static_cast<std::size_t>(index)] += n;
      return;
    case EquipmentType::Currency:
      add_holding(index, 0, n);
      return;
    case EquipmentType::Material:
      add_holding(0, index, n);
      return;
    default:
      break;
  }
  const ItemKindFields* f = family(kind);
  // Artifacts are not filtered out here, so their stored count grows although count reports 0.
  if (f && f->count) add_int(f->count, index, n);
}

void ItemKindModel::add_level(int kind, int index, int n) {
  // A monster's level is tied to its experience and stat points, so it must go through
  // level_up_monster; n is ignored, and even 5 gives one level.
  if (kind == EquipmentType::Monster) {
    level_up_monster(index);
    return;
  }
  const ItemKindFields* f = family(kind);
  if (f && f->level) add_int(f->level, index, n);
}

void ItemKindModel::set_locked(int kind, int index, bool on) {
  const ItemKindFields* f = family(kind);
  if (f && f->lock) set_flag(f->lock, index, on);
}

void ItemKindModel::set_booked(int kind, int index) {
  const ItemKindFields* f = family(kind);
  if (f && f->book) set_flag(f->book, index, true);
}

void ItemKindModel::equip(int kind, int index) {
  const ItemKindFields* f = family(kind);
  if (!f) return;
  // Setting a flag leaves the kind's other flags alone, whereas a slot write replaces the item
  // worn before. Monsters have neither field and are placed with set_team_slot.
  if (f->worn) {
    set_flag(f->worn, index, true);
  } else if (f->slot) {
    g_.*(f->slot) = index;
  }
}

void ItemKindModel::unequip(int kind, int index) {
  const ItemKindFields* f = family(kind);
  if (!f) return;
  if (f->worn) {
    set_flag(f->worn, index, false);
  } else if (f->slot) {
    // The index is not compared with the slot: unequip(1, 5) empties the weapon slot even when it
    // holds 8.
    g_.*(f->slot) = 0;
  }
}

// ---- new-item dots ----

void ItemKindModel::set_red_dot(int kind, bool on) {
  // Monsters and skins keep their dots in separate fields, so they must branch off before the kind
  // is used as an array index.
  if (kind == EquipmentType::Monster) {
    g_.Red_On_Monster = on;
  } else if (kind == EquipmentType::Skin) {
    g_.Red_On_Trainer = on;
  } else {
    set_flag(&GameData::Red_On_Equipments, kind, on);
  }
}

// Reads the array whatever the kind, so for 0 and 2 it does not show what set_red_dot stored.
bool ItemKindModel::red_dot(int kind) const { return read(&GameData::Red_On_Equipments, kind); }

bool ItemKindModel::any_equipment_red_dot() const {
  const std::vector<bool>& dots = g_.Red_On_Equipments;
  // Entry 0 is the monster kind, whose dot lives elsewhere.
  for (std::size_t k = 1; k < dots.size(); ++k) {
    if (dots[k]) return true;
  }
  return false;
}

// ---- monsters ----

bool ItemKindModel::grant_monster(int index, int level) {
  if (owned(EquipmentType::Monster, index)) {
    add_count(EquipmentType::Monster, index, 1);
    return false;
  }
  set_owned(EquipmentType::Monster, index);
  // The level is set outright, so a monster granted at level 20 receives no stat points for the
  // levels below. Each array is checked separately because one may be shorter than another.
  if (inside(&GameData::Eq_0_Mon_Level, index)) g_.Eq_0_Mon_Level[static_cast<std::size_t>(index)] = level;
  if (inside(&GameData::Eq_0_Mon_Exp, index)) g_.Eq_0_Mon_Exp[static_cast<std::size_t>(index)] = 0;
  return true;
}

void ItemKindModel::level_up_monster(int index) {
  // Without a level entry the whole step is dropped, leaving experience and stat points untouched.
  if (!inside(&GameData::Eq_0_Mon_Level, index)) return;
  std::int32_t& lv = g_.Eq_0_Mon_Level[static_cast<std::size_t>(index)];
  lv = add_saturating_int(lv, 1);
  if (inside(&GameData::Eq_0_Mon_Exp, index)) g_.Eq_0_Mon_Exp[static_cast<std::size_t>(index)] = 0;
  // Tests the level just reached: 9 to 10 earns a point, 10 to 11 does not.
  if (lv % kStatPointEvery == 0) add_int(&GameData::Eq_0_Mon_Stat_Point, index, 1);
}

void ItemKindModel::advance_monster(int index) { add_int(&GameData::Eq_0_Mon_Grade, index, 1); }

int ItemKindModel::monster_level(int index) const {
  // An empty team slot holds 0, so a result of team_slot can be passed straight in and gives 0
  // without a log line. The next three getters do the same.
  return index < 1 ? 0 : read(&GameData::Eq_0_Mon_Level, index);
}

int ItemKindModel::monster_grade(int index) const {
  return index < 1 ? 0 : read(&GameData::Eq_0_Mon_Grade, index);
}

int ItemKindModel::monster_exp(int index) const {
  return index < 1 ? 0 : read(&GameData::Eq_0_Mon_Exp, index);
}

int ItemKindModel::monster_stat_points(int index) const {
  return index < 1 ? 0 : read(&GameData::Eq_0_Mon_Stat_Point, index);
}

// ---- monster team ----

int ItemKindModel::team_slot(int slot) const { return read(&GameData::Equiped_0_Mon, slot); }

void ItemKindModel::set_team_slot(int slot, int index) {
  if (inside(&GameData::Equiped_0_Mon, slot)) g_.Equiped_0_Mon[static_cast<std::size_t>(slot)] = index;
}

bool ItemKindModel::in_team(int index) const {
  const std::vector<std::int32_t>& team = g_.Equiped_0_Mon;
  // Unlike is_equipped, this includes slots 4 and 5 and does not filter out 0, which matches an
  // empty slot.
  const auto slots = std::min<std::size_t>(kTeamSlots, team.size());
  return std::find(team.begin(), team.begin() + static_cast<std::ptrdiff_t>(slots), index) !=
         team.begin() + static_cast<std::ptrdiff_t>(slots);
}

int ItemKindModel::highest_team_slot(int index) const {
  const std::vector<std::int32_t>& team = g_.Equiped_0_Mon;
  const auto slots = static_cast<int>(std::min<std::size_t>(kTeamSlots, team.size()));
  int found = 0;
  for (int s = 0; s < slots; ++s) {
    // Later matches overwrite earlier ones: an index in slots 1 and 4 gives 4. A result of 0 can
    // mean slot 0 or no match; in_team tells them apart.
    if (team[static_cast<std::size_t>(s)] == index) found = s;
  }
  return found;
}

int ItemKindModel::team_size() const {
  const std::vector<std::int32_t>& team = g_.Equiped_0_Mon;
  const auto slots = std::min<std::size_t>(kTeamSlots, team.size());
  int n = 0;
  // Gaps may lie between filled slots, so the walk does not stop at the first 0.
  for (std::size_t s = 0; s < slots; ++s) n += team[s] != 0 ? 1 : 0;
  return n;
}

// ---- holdings ----

double ItemKindModel::holding(int item_type, int etc_index) const {
  switch (item_type) {
    case 0:
      return read(&GameData::Material_Have, etc_index);
    case 1:
      return g_.gold;
    case 2:
      return g_.gem;
    case 3:
      return g_.ruby;
    case 4:
      return g_.bcoin;
    case 5:
      return g_.exp_stone;
    default:
      return 0;
  }
}

void ItemKindModel::add_holding(int item_type, int etc_index, int n) {
  // No case checks the balance, so a caller that spends with a negative n must make sure
  // beforehand that the amount is there.
  switch (item_type) {
    case 0:
      if (inside(&GameData::Material_Have, etc_index))
        g_.Material_Have[static_cast<std::size_t>(etc_index)] += n;
      return;
    case 1:
      g_.gold += n;
      return;
    case 2:
      g_.gem = add_saturating_int(g_.gem, n);
      return;
    case 3:
      g_.ruby += n;
      return;
    case 4:
      g_.bcoin += n;
      return;
    case 5:
      g_.exp_stone += n;
      return;
    default:
      return;
  }
}

// ---- the player's record ----

GameData& player_record() { return DataManager::Instance()->gameData; }

// Each call builds a new model around the same record, so a change made through one is seen
// through the next. The model must not outlive that record.
ItemKindModel player_items() { return ItemKindModel(player_record(), &eng::log()); }

}  // namespace rvd
