// The content lint: the rules the shipped tables are made to (tools/content/BALANCE.md), each
// checked over the committed tables with the numbers in its failure message. Enemy strength grows
// smoothly along every mode and each mode opens within reach of the team the progression check
// has at its unlock level; a record with everything at its cap keeps every monster's power well
// inside the int range and the powers apart; the experience takes the hero to level 100 in tens of
// hours without a wall and its pay never leaves the int range.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ShippedTables.hpp"
#include "support/LateGame.hpp"
#include "battle/GameScript_Adv_Battle.hpp"
#include "battle/spawn/ItemManager_InBattle.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "scenes/kit/EditorValues.hpp"

using namespace content_test;
using rvd::testing::LateGame;
namespace ed = rvd::editor;

namespace {

/// Wave monsters up to this level fight with half their HP (the battle's enemy set-up).
constexpr int kLowLevel = 10;
/// A custom boss's level-1 HP and damage: the battle's numbers for a monster without a row.
constexpr int kCustomHp = 1000;
constexpr int kCustomDamage = 50;

/// HP times damage of one enemy as the battle sets it up.
double unit_threat(int monster, int level, float hp_factor, float damage_factor, bool custom) {
  if (monster <= 0) return 0;
  const TableText& m = table("csv_Rividudo");
  int hp = kCustomHp, damage = kCustomDamage;
  if (!custom) {
    const std::size_t r = static_cast<std::size_t>(m.find(monster));
    hp = m.num(r, "MM_HP");
    damage = m.num(r, "MM_DAM");
  }
  const double h = rvd::DataBaseScript_QEL::Get_Hp_Up_By_Lv(hp, level) * hp_factor * (!custom && level <= kLowLevel ? 0.5 : 1.0);
  const double d = std::trunc(damage_factor * static_cast<float>(rvd::DataBaseScript_QEL::Get_Damage_Up_By_Lv(damage, level)));
  return h * d;
}

/// Where a mode's table keeps its levels and enemies.
struct ModeTable {
  int mode;
  const char* asset;
  const char* level;
  const char* boss_level;
  const char* boss;
};
constexpr ModeTable kDungeons[] = {
    {2, "csv_Stage_2_DarkTown", "STAGE_LV", "STAGE_BOSS_LV", "STAGE_BOSS_INDEX"},
    {3, "csv_Stage_3_Beast", "STAGE_LV", "STAGE_BOSS_LV", "STAGE_BOSS_INDEX"},
    {4, "csv_Stage_4_Chest", "STAGE_LV", "STAGE_BOSS_LV", "STAGE_BOSS_INDEX"},
    {5, "csv_Stage5_Nazaric", "NORMAL_LV", "BOSS_LV", "BOSS_INDEX"},
    {6, "csv_Stage_6_Bong", "STAGE_LV", "STAGE_BOSS_LV", "STAGE_BOSS_INDEX"},
    {7, "csv_Stage_7_Golem", "STAGE_LV", "STAGE_BOSS_LV", "STAGE_BOSS_INDEX"},
    {8, "csv_Stage_8_Dragon", "STAGE_LV", "STAGE_BOSS_LV", "STAGE_BOSS_INDEX"},
    {9, "csv_Stage9_Adv", "STAGE_LV", "STAGE_BOSS_LV", "STAGE_BOSS_INDEX"},
    {10, "csv_Stage_10_Tower", "STAGE_LV", "STAGE_BOSS_LV", "STAGE_BOSS_INDEX"},
    {12, "csv_Stage_12_ElderDragon", "STAGE_LV", "STAGE_BOSS_LV", "STAGE_BOSS_INDEX"},
};

/// The threat of every stage of a mode, by stage (entry 0 unused): HP times damage summed over
/// every enemy of every wave.
std::vector<double> threats(int mode) {
  const rvd::GameScript_Adv_Battle::ModeRow& rules = rvd::GameScript_Adv_Battle::mode_row(mode);
  const bool custom = rules.boss_list == &rvd::ItemManager_InBattle::OB_BOSS_ENEMY_CUSTOM;
  std::vector<double> out(1, 0);
  if (mode == 1) {
    const TableText& t = table("csv_Stage_1");
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
      double sum = 0;
      for (int w = 1; w <= 3; ++w) {
        const std::string p = "STAGE_" + std::to_string(w) + "_";
        for (int k = 1; k <= 5; ++k)
          sum += unit_threat(t.num(r, p + "M" + std::to_string(k)), t.num(r, "NORMAL_LV"), rules.normal_factor,
                             rules.normal_factor, false);
        sum += unit_threat(t.num(r, p + "BOSS"), t.num(r, "BOSS_LV"), rules.boss_hp, rules.boss_damage, false);
      }
      out.push_back(sum);
    }
    return out;
  }
  for (const ModeTable& d : kDungeons) {
    if (d.mode != mode) continue;
    const TableText& t = table(d.asset);
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
      double sum = unit_threat(t.num(r, d.boss), t.num(r, d.boss_level), rules.boss_hp, rules.boss_damage, custom);
      for (int k = 1; k <= 5; ++k)
        sum += unit_threat(t.num(r, "STAGE_M" + std::to_string(k)), t.num(r, d.level), rules.normal_factor,
                           rules.normal_factor, false);
      out.push_back(sum);
    }
  }
  return out;
}

}  // namespace

TEST(ContentBalance, NoStageIsWeakerThanTheOneBefore) {
  std::vector<int> modes = {1};
  for (const ModeTable& d : kDungeons) modes.push_back(d.mode);
  for (int mode : modes) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    const std::vector<double> t = threats(mode);
    ASSERT_GT(t.size(), 2u);
    for (std::size_t s = 2; s < t.size(); ++s)
      EXPECT_GE(t[s], t[s - 1]) << mode << "-" << s << " threat " << t[s] << " after " << t[s - 1] << " (x"
                                << t[s] / t[s - 1] << ")";
  }
}

TEST(ContentBalance, AFinaleIsAtMostAboutTwiceItsStageNine) {
  // "About": the finale's stronger boss comes in whole ranks, so the step may pass 2 by a little.
  constexpr double kMostFinaleStep = 2.1;
  const std::vector<double> t = threats(1);
  for (std::size_t s = ed::kStagesPerChapter; s < t.size(); s += ed::kStagesPerChapter)
    EXPECT_LE(t[s] / t[s - 1], kMostFinaleStep) << "1-" << s << " threat " << t[s] << " against " << t[s - 1]
                                                << " at 1-" << s - 1;
}

TEST(ContentBalance, EachModeOpensWithinReachOfTheTeamAtItsUnlockLevel) {
  // The adventure stage the progression check (tools/progress_check, seed 1) is playing when the
  // hero reaches each mode's unlock level, and how far above that stage's threat a dungeon's first
  // stage may stand: its single wave, with the full-strength normals and (modes 6 to 8 and 12) the
  // custom boss, was cleared there at up to this multiple.
  struct Opening {
    int mode, adventure_stage;
  };
  constexpr Opening kOpenings[] = {{2, 10}, {4, 14}, {9, 20}, {3, 23}, {7, 30},
                                   {8, 40}, {5, 43}, {6, 45}, {10, 46}, {12, 50}};
  constexpr double kMostAboveAdventure = 3.0;
  const std::vector<double> adventure = threats(1);
  for (const Opening& o : kOpenings) {
    SCOPED_TRACE("mode " + std::to_string(o.mode));
    const double first = threats(o.mode).at(1);
    const double beside = adventure.at(static_cast<std::size_t>(o.adventure_stage));
    EXPECT_LE(first, kMostAboveAdventure * beside)
        << o.mode << "-1 threat " << first << " against " << beside << " at 1-" << o.adventure_stage
        << ", the stage cleared at hero level " << ed::LV_UNLOCK_MODE[static_cast<std::size_t>(o.mode)];
  }
}

TEST(ContentBalance, PowerAtTheCapsStaysInsideAQuarterOfTheIntRangeAndInTheMonstersOrder) {
  LateGame game;
  constexpr int kBound = INT_MAX / 4;
  const TableText& t = table("csv_Rividudo");
  struct Monster {
    int index, element, hp, damage, defence;
    float speed;
    int power;
  };
  std::vector<Monster> all;
  for (std::size_t r = 0; r < t.rows.size(); ++r) {
    const int m = t.key(r);
    all.push_back({m, t.num(r, "MM_ELE"), t.num(r, "MM_HP"), t.num(r, "MM_DAM"), t.num(r, "MM_DEF"),
                   t.real(r, "MM_AS"), game.qel().Get_Power_Monster_with_Passive(m)});
  }
  for (const Monster& m : all)
    EXPECT_LT(m.power, kBound) << "monster " << m.index << " has power " << m.power << " of at most " << kBound;
  // Apart: of two monsters of one element, the one whose row is stronger in every number (a shorter
  // attack interval is the stronger) has the higher power, as it would with nothing owned.
  for (const Monster& a : all)
    for (const Monster& b : all) {
      if (a.element != b.element) continue;
      const bool at_least = a.hp >= b.hp && a.damage >= b.damage && a.defence >= b.defence && a.speed <= b.speed;
      const bool differs = a.hp != b.hp || a.damage != b.damage || a.defence != b.defence || a.speed != b.speed;
      if (at_least && differs) {
        EXPECT_GT(a.power, b.power) << "monster " << a.index << " (power " << a.power << ") against monster "
                                    << b.index << " (power " << b.power << ")";
      }
    }
}

namespace {

/// What the trainer is paid at `level` for adventure stage `s`, bonus aside.
int pay(int s, int level) {
  const TableText& t = table("csv_Stage_1");
  return rvd::DataBaseScript::exp_by_player_level_base(t.num(static_cast<std::size_t>(t.find(s)), "GET_EXP"), level);
}

/// The adventure stage a player stands at with hero level `level`: one stage a level to level 10,
/// then the last stage at the last level.
int stage_of_level(int level) {
  if (level <= kLowLevel) return std::max(level, 1);
  const double s = kLowLevel + static_cast<double>(level - kLowLevel) * (ed::MAX_MODE_1_STAGE - kLowLevel) /
                                   (ed::MAX_HERO_LV - kLowLevel);
  return std::min(ed::MAX_MODE_1_STAGE, static_cast<int>(std::ceil(s)));
}

}  // namespace

TEST(ContentBalance, ExperienceTakesTheHeroToTheTopInTensOfHoursWithoutAWall) {
  // A battle of three waves as the progression check plays it, at the game's first speed.
  constexpr double kSecondsPerBattle = 60;
  // A level that takes more battles than this at the stage of its level is a wall.
  constexpr int kMostBattlesPerLevel = 40;
  double battles = 0;
  std::ostringstream bands;
  double band = 0;
  for (int level = 1; level < ed::MAX_HERO_LV; ++level) {
    const int s = stage_of_level(level);
    const std::int64_t need = rvd::DataBaseScript::Need_Exp(level);
    const int paid = pay(s, level);
    ASSERT_GT(paid, 0);
    // One lobby entry gives one level at most.
    const std::int64_t n = std::max<std::int64_t>(1, (need + paid - 1) / paid);
    EXPECT_LE(n, kMostBattlesPerLevel) << "level " << level << " needs " << need << " at 1-" << s << ", which pays "
                                       << paid << ": " << n << " battles";
    battles += static_cast<double>(n);
    band += static_cast<double>(n);
    if (level % 10 == 0 || level == ed::MAX_HERO_LV - 1) bands << " " << band, band = 0;
  }
  const double hours = battles * kSecondsPerBattle / 3600;
  EXPECT_GE(hours, 10) << battles << " battles to level 100; by band of ten levels:" << bands.str();
  EXPECT_LE(hours, 99) << battles << " battles to level 100; by band of ten levels:" << bands.str();
}

TEST(ContentBalance, ThePayOfEveryStageStaysInsideTheIntRangeAtEveryLevel) {
  const TableText& t = table("csv_Stage_1");
  for (std::size_t r = 0; r < t.rows.size(); ++r)
    for (int level = 0; level <= ed::MAX_HERO_LV; ++level) {
      const std::int64_t base = t.num(r, "GET_EXP");
      const int paid = rvd::DataBaseScript::exp_by_player_level_base(static_cast<int>(base), level);
      ASSERT_GE(paid, 1) << "1-" << t.key(r) << " at level " << level;
      // A low-level hero on a late stage is paid the most an int holds, never a wrapped sum.
      if (level <= kLowLevel && base * 3000 > INT_MAX) {
        ASSERT_EQ(paid, INT_MAX) << "1-" << t.key(r) << " at level " << level;
      }
    }
}

TEST(ContentBalance, EveryMaterialComesFromWhereItsRowSaysAndServesSomething) {
  // Where csv_Material says a material comes from (ITEM_DROP_TYPE, ITEM_DROP_1 the mode): the
  // adventure (1) and the dungeons (2) give it through a stage's drop column, unless it is crafted;
  // the magic shop (5) sells it. Breaks (3) and the rewards of the lobby (4) are the rules' own.
  enum Source { kAdventure = 1, kDungeon = 2, kShop = 5 };
  struct Drop {
    int mode;
    const char* asset;
    const char* column;
  };
  constexpr Drop kDrops[] = {
      {1, "csv_Stage_1", "DROP_MAT_INDEX"},         {2, "csv_Stage_2_DarkTown", "STAGE_DROP_MAT1_INDEX"},
      {3, "csv_Stage_3_Beast", "STAGE_DROP_MAT1_INDEX"}, {4, "csv_Stage_4_Chest", "STAGE_DROP_MAT1_INDEX"},
      {5, "csv_Stage5_Nazaric", "MATERIAL_INDEX"},  {6, "csv_Stage_6_Bong", "STAGE_DROP_MAT1_INDEX"},
      {7, "csv_Stage_7_Golem", "STAGE_DROP_MAT1_INDEX"}, {8, "csv_Stage_8_Dragon", "STAGE_DROP_MAT1_INDEX"},
      {9, "csv_Stage9_Adv", "STAGE_DROP_MAT1_INDEX"}, {10, "csv_Stage_10_Tower", "STAGE_DROP_MAT1_INDEX"},
      {12, "csv_Stage_12_ElderDragon", "STAGE_DROP_MAT1_INDEX"},
  };
  std::map<int, std::set<int>> dropped;  // by mode
  for (const Drop& d : kDrops) {
    const TableText& t = table(d.asset);
    for (std::size_t r = 0; r < t.rows.size(); ++r) dropped[d.mode].insert(t.num(r, d.column));
  }
  // The tower pays its emblem (171) by each floor's item count.
  const TableText& tower = table("csv_Stage_10_Tower");
  for (std::size_t r = 0; r < tower.rows.size(); ++r)
    if (tower.num(r, "STAGE_GET_ITEM_NUMB") > 0) dropped[10].insert(171);
  std::set<int> sold, used;
  const TableText& shop = table("csv_Magicshop");
  for (std::size_t r = 0; r < shop.rows.size(); ++r) {
    if (shop.num(r, "MS_ITEM_TYPE") == 0) sold.insert(shop.num(r, "MS_ITEM_INDEX"));
    if (shop.num(r, "MS_BUY_TYPE") == 0) used.insert(shop.num(r, "MS_BUY_INDEX"));
  }
  const TableText& mats = table("csv_Material");
  for (std::size_t r = 0; r < mats.rows.size(); ++r)
    if (mats.num(r, "ITEM_CRAFT_INDEX") > 0) used.insert(mats.num(r, "ITEM_CRAFT_INDEX"));
  for (const char* a : {"csv_Mon_Collect", "csv_Hero_Collect", "csv_Monsoul_Collect", "csv_monster_pro", "csv_wp_pro",
                        "csv_skin_pro"}) {
    const TableText& t = table(a);
    for (std::size_t r = 0; r < t.rows.size(); ++r) used.insert(t.num(r, "S_SCO_MAT_INDEX"));
  }
  const TableText& mat_cl = table("csv_Mat_Collect");
  for (std::size_t r = 0; r < mat_cl.rows.size(); ++r)
    for (int k = 1; k <= 5; ++k) used.insert(mat_cl.num(r, "S_SCO_M" + std::to_string(k) + "_INDEX"));
  const TableText& ability = table("csv_ability");
  for (std::size_t r = 0; r < ability.rows.size(); ++r)
    if (ability.num(r, "ITME_UPGRADE_ITEM_TYPE") == 0) used.insert(ability.num(r, "ITME_UPGRADE_ITEM_ETC"));
  // What the rules themselves spend: the trainer skills' scroll, the secret-book draw's page and the
  // draw boxes, each opened at the draw counter.
  used.insert(147);
  used.insert(148);
  for (int box = 151; box <= 161; ++box) used.insert(box);

  for (std::size_t r = 0; r < mats.rows.size(); ++r) {
    const int m = mats.key(r), source = mats.num(r, "ITEM_DROP_TYPE"), mode = mats.num(r, "ITEM_DROP_1");
    SCOPED_TRACE("material " + std::to_string(m) + " " + mats.text(r, "ITEM_NAME"));
    const bool crafted = mats.num(r, "ITEM_CRAFT_INDEX") > 0;
    if (source == kAdventure && !crafted) {
      EXPECT_TRUE(dropped[1].count(m)) << "no adventure stage gives it";
    }
    // A mode without a drop column (the arena) pays its own honor through its rules.
    if (source == kDungeon && dropped.count(mode)) {
      EXPECT_TRUE(dropped[mode].count(m)) << "mode " << mode << " gives none";
    }
    if (source == kShop) {
      EXPECT_TRUE(sold.count(m)) << "the magic shop sells none";
    }
    EXPECT_TRUE(used.count(m)) << "nothing uses it";
  }
}
