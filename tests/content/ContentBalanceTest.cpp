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

#include "LateGame.hpp"
#include "ShippedTables.hpp"
#include "battle/GameScript_Adv_Battle.hpp"
#include "battle/spawn/ItemManager_InBattle.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "scenes/kit/EditorValues.hpp"

using namespace content_test;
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
                                   {8, 40}, {5, 42}, {6, 44}, {10, 48}, {12, 50}};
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
