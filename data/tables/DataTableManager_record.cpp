// The save record against the tables: one pass over the fields that name table rows or carry a
// level, driven by the rule list below. A record from the cloud, the store or a kept copy goes
// through it before it is used, because every screen indexes tables and arrays with these values
// and a hostile or damaged one must not reach them.
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "data/record/NumberText.hpp"
#include "data/tables/DataTableManager.hpp"

namespace rvd {
namespace {

using Tables = DataTableManager;

// ---- Caps: the highest the rules ever allow a value, whatever its grade or rarity ----
// A value above these is never made by play, so clamping to them loses nothing a player earned.

/// The hero's level cap (the rules' MAX_HERO_LV).
constexpr int kHeroLevelCap = 100;
/// A monster's level cap at its best grade (10 x grade + 20 for grades 1 to 8).
constexpr int kMonsterLevelCap = 100;
/// A monster earns one passive point every tenth level, so no passive skill passes 10.
constexpr int kMonsterPassiveCap = kMonsterLevelCap / 10;
/// An item's upgrade cap at its best rarity (5 x rarity + 5 for rarities 2 to 7).
constexpr int kPlusCap = 40;
/// A pet's level cap at its best rarity (5 x rarity for rarities 2 to 7).
constexpr int kPetLevelCap = 35;
/// A secret book's level cap at its best rarity.
constexpr int kSecretBookLevelCap = 100;
/// Trainer skills 1 to 9, each up to level 25.
constexpr int kTrainerSkills = 9;
constexpr int kTrainerSkillLevelCap = 25;
/// Potion kinds 0 to 6.
constexpr int kPotionKinds = 7;
/// Proficiency levels of monsters, weapons and skins.
constexpr int kProficiencyCap = 10;
/// Level cap of a monster, equipment, hero or monster-soul collection entry.
constexpr int kCollectionLevelCap = 10;
/// Stars of a stage of mode 1.
constexpr int kStageStars = 3;
/// Check-in days 0 to 6.
constexpr int kCheckInDays = 7;
/// Pre-rolled random numbers: the next one read is entry 0 to 99.
constexpr int kPreRolled = 100;
/// The secret-book draw level: 0 to 9.
constexpr int kSecretBookDrawLevelCap = 9;

// ---- The rule list ----

enum class Check {
  Row,          ///< 0 (nothing) or a key of `table`; a repair empties it
  Range,        ///< low .. high (or the cap of the entry's row); a repair clamps it
  NotNegative,  ///< an amount held; a repair sets a negative one to 0
};

/// A table of the owner, by the map it is kept in.
struct TableRef {
  bool (*has)(const Tables&, int key) = nullptr;
  const std::string& (*name)(const Tables&) = nullptr;
};
template <auto Map>
constexpr TableRef table{[](const Tables& t, int key) { return (t.*Map).contains(key); },
                         [](const Tables& t) -> const std::string& { return (t.*Map).name(); }};

/// The cap of entry `index` of a levelled array whose caps come from the rows of a table.
using RowCap = int (*)(const Tables&, int index);

struct FieldRule {
  std::string_view field;  ///< a field of GameDataFields.inc
  Check check;
  TableRef rows{};       ///< Row: where a value must be a key
  int low = 0;           ///< Range: lowest value
  int high = 0;          ///< Range: highest value, unless `cap`
  RowCap cap = nullptr;  ///< Range: the highest value of each entry, from the tables
};

constexpr FieldRule row(std::string_view field, TableRef rows) { return {field, Check::Row, rows}; }
constexpr FieldRule range(std::string_view field, int low, int high) {
  return {field, Check::Range, {}, low, high};
}
constexpr FieldRule capped(std::string_view field, RowCap cap) { return {field, Check::Range, {}, 0, 0, cap}; }
constexpr FieldRule amount(std::string_view field) { return {field, Check::NotNegative}; }

int ability_cap(const Tables& t, int n) {
  const RefAbility* r = t.refAbility.find(n);
  return r ? r->ITME_MAX_LV : 0;  // an ability without a row has no level to hold
}
int material_collection_cap(const Tables& t, int n) {
  const RefMatCollect* r = n > 0 ? t.refMatCollect.find(n) : nullptr;
  return r ? r->S_SCO_MAXLV : kCollectionLevelCap;  // the rules' own fallback for a missing entry
}

// clang-format off
constexpr FieldRule kRules[] = {
    // Slots and indexes that name a row: the team, the equipped items, the chosen partner, the
    // adventurer grade in use and the magic shop's goods.
    row("Equiped_0_Mon", table<&Tables::refRividudo>),
    row("Selected_Partner_Monster", table<&Tables::refRividudo>),
    row("Equiped_1_Wp", table<&Tables::ref1Weapon>),
    row("Equiped_Skin", table<&Tables::refSkin>),
    row("Equiped_3_Helmet", table<&Tables::ref3Helmet>),
    row("Equiped_4_Glove", table<&Tables::ref4Glove>),
    row("Equiped_5_Armor", table<&Tables::ref5Armor>),
    row("Equiped_6_Belt", table<&Tables::ref6Belt>),
    row("Equiped_7_Wing", table<&Tables::ref7Wing>),
    row("Equiped_8_Shoes", table<&Tables::ref8Shoes>),
    row("Equiped_9_Kneck", table<&Tables::ref9Neckless>),
    row("Equiped_10_Earing", table<&Tables::ref10Earring>),
    row("Equiped_11_Ring", table<&Tables::ref11Ring>),
    row("Equiped_12_Guarder", table<&Tables::ref12Guarder>),
    row("Equiped_14_MagicBook", table<&Tables::ref14Book>),
    row("Equiped_15_Pet", table<&Tables::ref15Pet>),
    row("Equiped_16_Honor", table<&Tables::ref16Honor>),
    row("Equiped_18_Tb", table<&Tables::refTB>),
    row("Now_Advanturer", table<&Tables::ref19Adv>),
    row("Magic_Shop_Index", table<&Tables::refMagicshop>),
    // Indexes into the rules' own lists and the record's arrays.
    range("Equiped_Skill", 0, kTrainerSkills),
    range("Equiped_Potion_Monster", 0, kPotionKinds - 1),
    range("Equiped_Potion_Trainer", 0, kPotionKinds - 1),
    range("Now_Day", 0, kCheckInDays - 1),
    range("Random_Numb_Num", 0, kPreRolled - 1),
    range("TB_DRAW_LV", 0, kSecretBookDrawLevelCap),
    range("Star_Dungeon_1", 0, kStageStars),
    // Levels against their caps.
    range("playerLevel", 0, kHeroLevelCap),
    range("Eq_0_Mon_Level", 0, kMonsterLevelCap),
    range("Eq_0_Mon_P_Skill_1_Level", 0, kMonsterPassiveCap),
    range("Eq_0_Mon_P_Skill_2_Level", 0, kMonsterPassiveCap),
    range("Eq_0_Mon_P_Skill_3_Level", 0, kMonsterPassiveCap),
    range("Eq_0_Mon_P_Skill_4_Level", 0, kMonsterPassiveCap),
    range("Skill_Level", 0, kTrainerSkillLevelCap),
    capped("Ability_Lv", &ability_cap),
    range("Eq_1_Wp_Plus", 0, kPlusCap),
    range("Eq_2_Skin_Plus", 0, kPlusCap),
    range("Eq_3_Helmet_Plus", 0, kPlusCap),
    range("Eq_4_Glove_Plus", 0, kPlusCap),
    range("Eq_5_Armor_Plus", 0, kPlusCap),
    range("Eq_6_Belt_Plus", 0, kPlusCap),
    range("Eq_7_Wing_Plus", 0, kPlusCap),
    range("Eq_8_Shoes_Plus", 0, kPlusCap),
    range("Eq_9_Kneck_Plus", 0, kPlusCap),
    range("Eq_10_Earing_Plus", 0, kPlusCap),
    range("Eq_11_Ring_Plus", 0, kPlusCap),
    range("Eq_12_Guarder_Plus", 0, kPlusCap),
    range("Eq_13_Charm_Plus", 0, kPlusCap),
    range("Eq_14_MagicBook_Plus", 0, kPlusCap),
    range("Eq_15_Pet_Plus", 0, kPlusCap),
    range("Eq_15_Pet_Level", 0, kPetLevelCap),
    range("Eq_16_Honor_Plus", 0, kPlusCap),
    range("Eq_17_Swordsoul_Plus", 0, kPlusCap),
    range("Eq_18_Tb_Plus", 0, kSecretBookLevelCap),
    range("Pro_Level_Monster", 0, kProficiencyCap),
    range("Pro_Level_Wp", 0, kProficiencyCap),
    range("Pro_Level_Skin", 0, kProficiencyCap),
    range("MONSTER_COLLECTION_LV", 0, kCollectionLevelCap),
    range("EQ_1_COLLECTION_LV", 0, kCollectionLevelCap),
    range("EQ_2_COLLECTION_LV", 0, kCollectionLevelCap),
    range("EQ_3_COLLECTION_LV", 0, kCollectionLevelCap),
    range("Skin_Break_COLLECTION_LV", 0, kCollectionLevelCap),
    range("Mon_Break_COLLECTION_LV", 0, kCollectionLevelCap),
    capped("MATERIAL_COLLECTION_LV", &material_collection_cap),
    // Currencies and holdings, which prices and grants subtract from and compare with.
    amount("gold"), amount("gem"), amount("ruby"), amount("bcoin"), amount("exp_stone"),
    amount("mileage"), amount("magic_stone"), amount("Arena_Point"), amount("Sp"),
    amount("Material_Have"), amount("Mon_Soul"), amount("Potion_Have"), amount("Egg_Have"),
};
// clang-format on

std::string number(double v) {
  std::string s;
  number_text::append_double(s, v);
  return s;
}

/// One pass of the rule list over a record; with `fix`, each fault is mended in it.
class Pass {
 public:
  Pass(const Tables& tables, const GameData& record, GameData* fix) : t_(tables), in_(record), fix_(fix) {}

  std::vector<RecordFault> run() {
    for (const GameDataField& f : game_data_fields()) {
      if (f.length == 0) continue;
      std::visit([&](auto m) { trim(f, m); }, f.member);
    }
    for (const FieldRule& rule : kRules) {
      for (const GameDataField& f : game_data_fields()) {
        if (f.name == rule.field) std::visit([&](auto m) { apply(rule, f, m); }, f.member);
      }
    }
    return std::move(faults_);
  }

 private:
  template <class M>
  void trim(const GameDataField& f, M member) {
    using T = std::remove_cvref_t<decltype(in_.*member)>;
    if constexpr (kIsRecordArray<T>) {
      const std::size_t size = (in_.*member).size();
      if (size <= f.length) return;
      fault(std::string(f.name), "holds " + std::to_string(size) + " entries, more than its " +
                                     std::to_string(f.length), "cut to " + std::to_string(f.length) + " entries");
      if (fix_) (fix_->*member).resize(f.length);
    }
  }

  template <class M>
  void apply(const FieldRule& rule, const GameDataField& f, M member) {
    using T = std::remove_cvref_t<decltype(in_.*member)>;
    const std::string name(rule.field);
    if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, double>) {
      if (std::optional<T> v = mended(rule, name, -1, in_.*member); v && fix_) fix_->*member = *v;
    } else if constexpr (std::is_same_v<T, std::vector<std::int32_t>> || std::is_same_v<T, std::vector<double>>) {
      const T& values = in_.*member;
      // Entries past the length are cut, not judged.
      for (std::size_t i = 0; i < values.size() && i < f.length; ++i) {
        const auto v = mended(rule, name, static_cast<int>(i), values[i]);
        if (v && fix_) (fix_->*member)[i] = *v;
      }
    }
  }

  /// The mended value of one value (entry `index`, -1 for a scalar) when it breaks `rule`.
  template <class V>
  std::optional<V> mended(const FieldRule& rule, const std::string& name, int index, V v) {
    const auto where = [&] { return index < 0 ? name : name + "[" + std::to_string(index) + "]"; };
    switch (rule.check) {
      case Check::Row:
        if constexpr (std::is_same_v<V, std::int32_t>) {
          if (v == 0 || rule.rows.has(t_, v)) return std::nullopt;
          fault(where(), std::to_string(v) + " names no row of " + rule.rows.name(t_), "emptied");
          return V{0};
        }
        return std::nullopt;
      case Check::Range: {
        const int high = rule.cap ? rule.cap(t_, index) : rule.high;
        if (v < rule.low) {
          fault(where(), number(v) + " is below " + std::to_string(rule.low), "set to " + std::to_string(rule.low));
          return V(rule.low);
        }
        if (v > high) {
          fault(where(), number(v) + " is above its cap " + std::to_string(high), "set to " + std::to_string(high));
          return V(high);
        }
        return std::nullopt;
      }
      case Check::NotNegative:
        if (!(v < 0)) return std::nullopt;
        fault(where(), number(v) + " is negative", "set to 0");
        return V{0};
    }
    return std::nullopt;
  }

  void fault(std::string field, std::string problem, std::string repair) {
    faults_.push_back({std::move(field), std::move(problem), std::move(repair)});
  }

  const Tables& t_;
  const GameData& in_;
  GameData* fix_;
  std::vector<RecordFault> faults_;
};

}  // namespace

std::vector<RecordFault> DataTableManager::record_faults(const GameData& record) const {
  return Pass(*this, record, nullptr).run();
}

std::vector<RecordFault> DataTableManager::repair_record(GameData& record) const {
  return Pass(*this, record, &record).run();
}

}  // namespace rvd
