// Setting a battle unit up: an enemy's numbers by level, mode multipliers and template kind, its
// range and skill, its HP bar; a party unit's skill gauge, its carried HP and its look; the
// display-only variants. The units come from the battle scene's own catalogues.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "BattleScene.hpp"
#include "battle/digits/Img_Text_Lv.hpp"
#include "battle/hud/Object_Hp_Bar.hpp"
#include "battle/spawn/ItemManager_InBattle.hpp"
#include "battle/unit/Enemy_Rividudo.hpp"
#include "battle/unit/Object_In_Use.hpp"
#include "battle/unit/Player_Rividudo.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/io/Random.hpp"
#include "engine/view/Animator.hpp"
#include "shell/flow/State_Manager.hpp"

namespace rvd {
namespace {

using testing::kFrame;

// Spawns units straight from the factory's lists and sets them up by hand in an open stage, so
// each test can change the template's fields, the level, the record or the random draws before
// `Set_Index` works out the numbers. Units of one test share the scene, its levels and its totals.
class UnitSetup : public testing::BattleScene {
 protected:
  UnitSetup() { open(1, 1); }  // the units are set up well before the wave comes at 2.5 s

  ItemManager_InBattle& factory() { return *ItemManager_InBattle::instance; }
  // Only spawns the unit and leaves `Set_Index` to the caller, which gives room to write the
  // `Custom_` fields first.
  Enemy_Rividudo& enemy(const eng::TemplateList& list, int index) {
    const eng::Obj o = engine.spawn(eng::pick(list, index), {3, 2, 0}, {});
    return *o->find<Enemy_Rividudo>();
  }
  /// A table enemy of `index` set up at `level` with the multipliers.
  Enemy_Rividudo& table_enemy(int index, int level, float damup, float hpup, bool boss = false) {
    // The boss flag chooses the list here, and below it the level field that is written: bosses
    // and normal enemies read separate ones.
    Enemy_Rividudo& u = enemy(boss ? factory().OB_BOSS_ENEMY_RIVIDUDO : factory().OB_ENEMY_RIVIDUDO, index);
    (boss ? battle().LV_BOSS_MM : battle().LV_MM) = level;
    // Comes after the level is written, since the set-up reads it from the battle. The monster is
    // settled by the spawned template, not by the leading 0; the `false` leaves the skill switch
    // off.
    u.Set_Index(0, boss, damup, hpup, false, 1);
    return u;
  }
  // `slot` is the place in the party, apart from the monster's `index`. It picks the carried HP,
  // the gauge and the settings keys, and gives the drawing depth: slot 1 is drawn at -3.
  Player_Rividudo& player(int index, int slot) {
    const eng::Obj o = engine.spawn(eng::pick(factory().OB_PLAYER_RIVIDUDO, index), {-3, 2, 0}, {});
    Player_Rividudo& u = *o->find<Player_Rividudo>();
    u.Set_Depth(slot - 4);
    u.Set_Index(index);
    u.Set_Egg_Numb(slot);
    return u;
  }
};

TEST_F(UnitSetup, TableEnemiesScaleWithLevelInSinglePrecisionAndLowLevelsAreGentler) {
  // Monster 1: attack 30, HP 300; monster 2: attack 11, HP 98; both templates dodge 15.
  struct Case {
    int index, level;
    float damup, hpup;
    int damage;
    double hp;
    int dodge;
  };
  // Each level above the first adds 4 % of the base. At level 10 that is 9 x 0.04 x 30 = 10.8, cut
  // to 10 for the attack, and 9 x 0.04 x 300 = 108 for the HP. Up to level 10 the HP is then
  // halved and the dodge is 0.
  const Case cases[] = {
      {1, 10, 1, 1, 40, 204, 0},       // 30 + 10; (300 + 108) x 0.5
      {1, 11, 1, 1, 42, 420, 15},      // full HP and the template's dodge from level 11
      {1, 50, 0.5f, 5, 44, 4440, 15},  // (30 + 58) x 0.5; (300 + 588) x 5
      // 98 x 3 x 0.04 is 11.7599993 in single precision: the HP keeps that, not 11.76.
      {2, 4, 0.5f, 1, 6, (98.0 + 11.759999275207520) * 0.5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.index) + " at " + std::to_string(c.level));
    // The enemies of earlier cases stay in the side's total, so only the growth is compared.
    const double before = battle().Max_Hp_Enemy;
    const Enemy_Rividudo& u = table_enemy(c.index, c.level, c.damup, c.hpup);
    EXPECT_EQ(u.Lv_This, c.level);
    EXPECT_EQ(u.Damage_my, c.damage);
    EXPECT_EQ(u.Hp, c.hp);
    EXPECT_EQ(u.Hp_Max, c.hp);
    EXPECT_EQ(u.Dodge_Per, c.dodge);
    EXPECT_EQ(u.Cri_Per, 5.0f);
    EXPECT_EQ(u.Cri_Dam, 50.0f);
    EXPECT_EQ(battle().Max_Hp_Enemy - before, c.hp);  // the side's HP total
    EXPECT_EQ(u.send_bim_data, (DamagePacket{1, static_cast<float>(c.damage), 5, 50, 0}));
  }
}

TEST_F(UnitSetup, CustomBossesTakeTheirOwnNumbersWithoutTheLowLevelHalf) {
  struct Case {
    int level;
    float damup, hpup;
    int damage;
    double hp;
  };
  // Level 11: 50 + 20 and 1000 + 400; level 10: 50 + 18 and 1000 + 360.
  const Case cases[] = {{11, 2, 4, 140, 5600}, {10, 1.5f, 5, 102, 6800}};
  // Level 10 is the telling case: 1360 x 5 stays 6800, where a table enemy of that level would get
  // half.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Enemy_Rividudo& u = enemy(factory().OB_BOSS_ENEMY_CUSTOM, 30);
    battle().LV_BOSS_MM = c.level;
    u.Set_Index(0, true, c.damup, c.hpup, true, 2);
    EXPECT_FALSE(u.Bool_Rividudo);
    EXPECT_EQ(u.Index_Elemental, 2);  // monster 30 is of the second element
    EXPECT_EQ(u.Damage_my, c.damage);
    EXPECT_EQ(u.Hp, c.hp);
    // Here the switch is on and the template's 250 still stands; a table enemy with the switch on
    // takes its skill from the table instead.
    EXPECT_EQ(u.SKILL_P_DAMAGE, 250);  // the template's skill, switch or not
    EXPECT_EQ(u.SKILL_CHARGE_UP, 2.0f);
  }
}

TEST_F(UnitSetup, MeleeIsDecidedByTheTableRangeBeforeItsSpread) {
  struct Case {
    float range, drawn;
    bool melee;
  };
  // The limit is 4.0. The draws are set to cross it: 3.9 is drawn as 4.29 and stays melee, 4.0 is
  // drawn as 3.6 and stays ranged. Deciding after the spread would turn both round.
  const Case cases[] = {{3.9f, 1.1f * 3.9f, true}, {4.0f, 0.9f * 4.0f, false}, {0.0f, 0.0f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.range);
    Enemy_Rividudo& u = enemy(factory().OB_BOSS_ENEMY_CUSTOM, 1);
    u.Custom_AttackRange = c.range;
    // Scripted before `Set_Index`, which draws the final range; the drawn number is the range
    // itself, not a factor.
    engine.random().script_floats({c.drawn});
    u.Set_Index(0, true, 1, 1, true, 1);
    EXPECT_EQ(u.Melee, c.melee);
    EXPECT_EQ(u.AttackRange, c.drawn);
  }
}

TEST_F(UnitSetup, HugeNumbersSaturateInsteadOfOverflowing) {
  Enemy_Rividudo& strong = enemy(factory().OB_BOSS_ENEMY_CUSTOM, 1);
  strong.Custom_Damage = 100'000'000;
  // Level 1 adds no growth, so the attack is exactly the custom number. The level stays set for
  // the second boss.
  battle().LV_BOSS_MM = 1;
  strong.Set_Index(0, true, 1, 1, true, 1);
  // 10^8 x 250 % passes the int range; the skill packet still carries 2.5 x 10^8.
  EXPECT_FLOAT_EQ(strong.send_skill_data[DamagePacketEntry::Damage], 2.5e8f);

  Enemy_Rividudo& stronger = enemy(factory().OB_BOSS_ENEMY_CUSTOM, 1);
  stronger.Custom_Damage = 2'000'000'000;
  stronger.Set_Index(0, true, 5, 1, true, 1);
  // 2 x 10^9 times 5 is 10^10, past the largest int of 2147483647, so the attack stops at that
  // limit.
  EXPECT_EQ(stronger.Damage_my, INT_MAX);
}

TEST_F(UnitSetup, OnlyTheSkillSwitchGivesATableEnemyItsTableSkill) {
  const Enemy_Rividudo& plain = table_enemy(1, 11, 1, 1);
  // With the switch off these are the template's numbers, and without a skill object they lead to
  // no cast.
  EXPECT_EQ(plain.SKILL_P_DAMAGE, 250);
  EXPECT_EQ(plain.SKILL_P_COLDTIME, 15.0f);
  EXPECT_EQ(plain.OB_SKILL, nullptr);  // never casts
  Enemy_Rividudo& skilled = enemy(factory().OB_ENEMY_RIVIDUDO, 1);
  // The level is still 11 from the unit above, which gives the attack of 42 used below.
  skilled.Set_Index(0, false, 1, 1, true, 1);
  EXPECT_EQ(skilled.SKILL_P_DAMAGE, 200);
  EXPECT_EQ(skilled.SKILL_P_COLDTIME, 11.0f);
  EXPECT_EQ(skilled.SKILL_P_STREAM, 0.0f);
  // 42 x 200 % is 84. The expression repeats the float steps of the set-up, because the comparison
  // is exact.
  EXPECT_EQ(skilled.send_skill_data[DamagePacketEntry::Damage], static_cast<float>(42 * 200) * 0.01f);
  EXPECT_EQ(skilled.send_melee_sp_send[ConditionPacketEntry::Slot], 3.0f);
}

TEST_F(UnitSetup, TheBossBarShowsElementAndLevelAndEveryBarWaitsForTheFirstDamage) {
  const Enemy_Rividudo& boss = table_enemy(1, 23, 1.5f, 5, true);
  ASSERT_TRUE(boss.HPBAR_IN);
  const Object_Hp_Bar& bar = *boss.HPBAR_IN;
  EXPECT_FALSE(bar.Active_Hp_Bar->active_self());
  // Only the icon of the boss's own element, 1, may be on.
  for (std::size_t e = 0; e < bar.OB_ELEMENTAL.size(); ++e) EXPECT_EQ(bar.OB_ELEMENTAL[e]->active_self(), e == 1);
  ASSERT_TRUE(bar.Level_View);
  EXPECT_EQ(bar.Level_View->shown_length(), 2);  // "23"

  const Enemy_Rividudo& normal = table_enemy(1, 23, 1, 1);
  ASSERT_TRUE(normal.HPBAR_IN);
  EXPECT_FALSE(normal.HPBAR_IN->Active_Hp_Bar->active_self());
  for (const eng::Obj& icon : normal.HPBAR_IN->OB_ELEMENTAL) EXPECT_FALSE(icon->active_self());
  EXPECT_FALSE(normal.HPBAR_IN->Level_View);

  // The bar follows the HP each frame.
  Enemy_Rividudo& hurt = table_enemy(1, 11, 1, 1);
  // The HP is changed directly, without a hit, so the bar must read it on the next frame by
  // itself: 105 of 420 is a quarter.
  hurt.Hp = hurt.Hp_Max / 4;
  engine.step(kFrame);
  EXPECT_EQ(hurt.X_SIZE, 0.25f);
  EXPECT_EQ(hurt.HPBAR_IN->Hp_Bar->transform().local_scale().x, 0.25f);
}

TEST_F(UnitSetup, APartyUnitsGaugeStartsTenToThirtyPercentFull) {
  for (const float drawn : {0.1f, 0.3f}) {
    SCOPED_TRACE(drawn);
    // Scripted in the order in which the set-up draws. A new draw placed before the gauge would
    // shift these values.
    engine.random().script_floats({1.0f, drawn});  // the range's spread, then the gauge
    const Player_Rividudo& u = player(1, 0);
    EXPECT_EQ(u.SKILL_P_COLDTIME, 11.0f);
    // The draw is a share of the cooldown: 0.1 x 11 s gives 1.1 s, and 0.3 x 11 s gives 3.3 s.
    EXPECT_EQ(u.SKILL_P_STREAM, drawn * 11.0f);
  }
  // Nothing is scripted for this unit, so its gauge is a real draw and only the bounds can be
  // checked.
  const Player_Rividudo& u = player(1, 1);
  EXPECT_GE(u.SKILL_P_STREAM, 1.1f);
  EXPECT_LE(u.SKILL_P_STREAM, 3.3f);
  EXPECT_EQ(u.String_Auto_Skill, "AUTOSKILL_1");
  EXPECT_EQ(u.String_Auto_Potion, "AUTOPOTION_1");
  EXPECT_EQ(u.Hp, u.Hp_Max);
  EXPECT_EQ(u.sprite->sorting_order, -3);
  EXPECT_EQ(u.send_skill_data[DamagePacketEntry::Damage],
            u.Skill_Damage_up_float * (static_cast<float>(u.Damage_my * 200) * 0.01f));
}

TEST_F(UnitSetup, ALaterWaveCarriesHpAboveTenPercentAndTheGauge) {
  // The carried values are read during set-up, so they are written before the unit is made, under
  // its slot.
  manager().Bool_Monster_Saved_Hp_Skcoldtime = true;
  manager().Monster_Hp[2] = 1;
  manager().Monster_Skill_Coldtime[2] = 4.5f;
  const Player_Rividudo& low = player(1, 2);
  // A tenth of the full HP, cut to a whole number. The carried 1 HP lies below it and is raised to
  // it, while slot 3 keeps its 250.
  EXPECT_EQ(low.Hp_10Persent, static_cast<double>(static_cast<int>(low.Hp_Max * 0.1)));
  EXPECT_EQ(low.Hp, low.Hp_10Persent);
  // The saved gauge is taken as it is, in place of the random start.
  EXPECT_EQ(low.SKILL_P_STREAM, 4.5f);
  EXPECT_EQ(low.X_SIZE_SLOW, 0.0f);
  manager().Monster_Hp[3] = 250;
  EXPECT_EQ(player(1, 3).Hp, 250.0);
}

TEST_F(UnitSetup, AnEvolvedPartyMonsterShowsItsEvolvedLookAndStrongerSkill) {
  // Indexed by the monster's number, 1, and not by its slot, which is 0 here.
  record().Eq_0_Mon_Grade[1] = 2;
  const Player_Rividudo& u = player(1, 0);
  EXPECT_TRUE(u.Bool_Revolution);
  EXPECT_EQ(u.Type_Revol, 1);
  EXPECT_FALSE(u.Sprite_Revol[0]->object().active_self());
  EXPECT_TRUE(u.Sprite_Revol[1]->object().active_self());
  // `sprite` has to move to the evolved picture, or later changes through it would go to the
  // hidden one.
  EXPECT_EQ(u.sprite, u.Sprite_Revol[1]);
  EXPECT_FALSE(u.HPBAR_ACTIVE->active_self());
  EXPECT_TRUE(u.Melee);  // range 2.8: both normal attacks are the element's melee object
  EXPECT_EQ(u.BIM_NORAML[0], u.BIM_NORAML[1]);
}

TEST_F(UnitSetup, DisplayUnitsOnlyShowThemselves) {
  record().Eq_0_Mon_Level[1] = 37;
  const eng::Obj shown = engine.spawn(eng::pick(factory().OB_PLAYER_RIVIDUDO, 1), {}, {});
  // Display units are set up by messages sent by name and never get `Set_Index`. The 1 is the
  // monster, whose level 37 in the record gives the two digits below.
  eng::send(shown, "Set_Index_Lobby", 1);
  eng::send(shown, "Set_Depth_Lobby", 12);
  const Player_Rividudo& u = *shown->find<Player_Rividudo>();
  ASSERT_TRUE(u.LV_OB);
  EXPECT_EQ(u.LV_OB->find<Img_Text_Lv>()->shown_length(), 2);
  EXPECT_EQ(u.sprite->sorting_order, 12);
  eng::send(shown, "Deactive_Level_View");
  EXPECT_FALSE(u.LV_OB->active_self());
  eng::send(shown, "Attack_Fake");
  EXPECT_EQ(u.animator->trigger_count("attack"), 1u);

  const eng::Obj taming = engine.spawn(eng::pick(factory().OB_ENEMY_RIVIDUDO, 30), {5, 2, 0}, {});
  eng::send(taming, "Set_Index_Lobby", 30);
  const Enemy_Rividudo& t = *taming->find<Enemy_Rividudo>();
  EXPECT_TRUE(t.Bool_NotBattle);
  EXPECT_EQ(t.Index_Elemental, 2);
  EXPECT_TRUE(engine.find_by_name(factory().OB_EMOTE[0]->name));
}

TEST_F(UnitSetup, APartyUnitMadeInTheLobbyStaysADisplay) {
  // Set before the spawn, because the unit learns from it while being made that it is a display.
  State_Manager::instance->Bool_Lobby = true;
  const eng::Obj o = engine.spawn(eng::pick(factory().OB_PLAYER_RIVIDUDO, 1), {}, {});
  const Player_Rividudo& u = *o->find<Player_Rividudo>();
  EXPECT_TRUE(u.Bool_Lobby);
  EXPECT_FALSE(u.CONDITION_OB);
  // Twice the half second that a battle unit waits after its spawn.
  run_to(now() + 1);
  EXPECT_EQ(u.State, BattleUnit::kStateSearch);  // it never entered the spawn wait
}

TEST_F(UnitSetup, NewUnitsWaitHalfASecondAndHoldTheirConditionEffects) {
  const Player_Rividudo& p = player(1, 0);
  const Enemy_Rividudo& e = table_enemy(1, 11, 1, 1);
  // The party unit has its condition holder straight after set-up, before any frame has run.
  ASSERT_TRUE(p.Condition_Object);
  EXPECT_EQ(p.Condition_Potion_Object->Sprite_Depths.front()->sorting_order, -3);  // one above the unit
  engine.step(kFrame);  // the enemy builds its holder on its first frame
  for (const BattleUnit* u : {static_cast<const BattleUnit*>(&p), static_cast<const BattleUnit*>(&e)}) {
    ASSERT_TRUE(u->Condition_Object);
    // The unit's list points at the holder's own effect objects, which start switched off.
    EXPECT_EQ(u->EF_CONDITION[49], u->Condition_Object->OB_THIS[49]);
    EXPECT_FALSE(u->EF_CONDITION[49]->active_self());
    EXPECT_EQ(u->State, BattleUnit::kStateSpawnWait);
  }
  run_to(now() + 0.5);
  EXPECT_EQ(p.State, BattleUnit::kStateSearch);
  EXPECT_EQ(e.State, BattleUnit::kStateSearch);
}

}  // namespace
}  // namespace rvd
