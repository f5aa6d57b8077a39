// Hits and deaths of a battle unit: the damage of a packet against element and defence, the
// critical hit, the damage-taken factor, dodge and the skill wind-up, death at 0 HP or less, the
// drops of a fallen enemy and the quiet removal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FightScene.hpp"
#include "battle/BattleMessages.hpp"
#include "engine/audio/AudioLog.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/io/Random.hpp"
#include "engine/view/Animator.hpp"

namespace rvd {
namespace {

using testing::kFrame;

// Puts units on the field, gives them plain numbers, scripts the random rolls and then calls the
// damage methods directly, without waiting for an attack to land. The outcome is read from the
// unit's HP, from the counters of the battle and the manager, and from the objects and sounds the
// hit leaves behind.
class Duel : public testing::FightScene {
 protected:
  /// A unit with the numbers of the case alone: a lot of HP, no dodge.
  template <class U>
  U& plain(U& u, int element, int defence) {
    u.Index_Elemental = element;
    u.Defense = defence;
    u.Dodge_Per = 0;
    // HP starts at its maximum, so Hp_Max - Hp is exactly the damage taken. The killing hits of
    // 200000 are chosen to exceed this value.
    u.Hp = u.Hp_Max = 100000;
    return u;
  }
  /// Pickups of `kind` ("Item_Gold", ...) on the field.
  int count_named(const std::string& name) {
    // Counts the whole field, including what earlier cases left there, so tests that loop over
    // cases compare with a count taken before the hit.
    int n = 0;
    for (const auto& o : engine.objects())
      if (o->alive() && o->name() == name) ++n;
    return n;
  }
};

TEST_F(Duel, AHitTakesItsDamageThroughElementDefenceCriticalAndTheDamageTakenFactor) {
  struct Case {
    const char* what;
    bool player;  // the unit hit is a party unit
    int element, defence;
    float dam_down;
    bool casting;
    // In order: element, damage, critical chance, extra critical damage in percent, pierce.
    DamagePacket hit;
    float critical_roll;
    double lost;
  };
  // Defence 900 takes 90 percent, and 5000 takes no more than that. Element 1 on 3 gains a fifth
  // and 3 on 1 loses a fifth. A roll equal to the critical chance wins: 60 against 60 gives 101 *
  // 1.5 = 151.5, truncated to 151, while 60.5 leaves 101. The factor 0.5 turns 101 into 50.5, so
  // 50 is lost. The casting unit is given a sure critical to show that even this takes nothing.
  const Case cases[] = {
      {"defence 0 takes it all", false, 0, 0, 1, false, {0, 100, 0, 50, 0}, 50, 100},
      {"defence 900 leaves a tenth", false, 0, 900, 1, false, {0, 100, 0, 50, 0}, 50, 10},
      {"more defence leaves a tenth still", false, 0, 5000, 1, false, {0, 100, 0, 50, 0}, 50, 10},
      {"element 1 on 3", false, 3, 0, 1, false, {1, 100, 0, 50, 0}, 50, 120},
      {"element 3 on 1", false, 1, 0, 1, false, {3, 100, 0, 50, 0}, 50, 80},
      {"element 4 on 4", false, 4, 0, 1, false, {4, 100, 0, 50, 0}, 50, 120},
      {"the damage is truncated, pierce does nothing", false, 0, 0, 1, false, {0, 99.9f, 0, 50, 80}, 50, 99},
      {"critical 50 on 101", false, 0, 0, 1, false, {0, 101, 60, 50, 0}, 60, 151},
      {"a roll above the chance is no critical", false, 0, 0, 1, false, {0, 101, 60, 50, 0}, 60.5f, 101},
      {"a party unit takes half at 0.5", true, 0, 0, 0.5f, false, {0, 101, 0, 50, 0}, 50, 50},
      {"a casting unit loses nothing", false, 0, 0, 1, true, {0, 100, 100, 50, 0}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BattleUnit* u = nullptr;
    if (c.player) {
      Player_Rividudo& p = plain(player(1, 0, {-3, 2, 0}), c.element, c.defence);
      // Only party units are given the factor; the enemy cases carry a 1 that is not used.
      p.Get_Dam_Down_End = c.dam_down;
      u = &p;
    } else {
      u = &plain(enemy(1, {3, 2, 0}), c.element, c.defence);
    }
    u->Bool_Is_Skilling = c.casting;
    // The roll has to be scripted before the hit, which draws it to decide on the critical.
    engine.random().script_floats({c.critical_roll});
    u->GetDam_Array(c.hit);
    EXPECT_EQ(u->Hp_Max - u->Hp, c.lost);
  }
}

TEST_F(Duel, ASkillHitShowsTheSkillNumbersAndANormalHitTheNormalOnes) {
  struct Case {
    bool magic;
    float roll;
    const char* shown;
  };
  // Every hit below has a critical chance of 10, so a roll of 5 is critical and one of 50 is not.
  const Case cases[] = {{false, 50, "Number_Normal"},
                        {false, 5, "Number_Critical"},
                        {true, 50, "Number_Skill"},
                        {true, 5, "Number_Skill_Critical"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    Enemy_Rividudo& u = plain(enemy(1, {3, 2, 0}), 0, 0);
    const std::string shown = c.shown;
    const int before = count_named(shown);
    engine.random().script_floats({c.roll});
    if (c.magic)
      u.GetDam_Array_Magic({0, 100, 10, 50, 0});
    else
      u.GetDam_Array({0, 100, 10, 50, 0});
    EXPECT_EQ(count_named(shown), before + 1);
  }
}

TEST_F(Duel, ADodgedHitStillFlinchesAndABlockedOneDoesNot) {
  Enemy_Rividudo& u = plain(enemy(1, {3, 2, 0}), 0, 0);
  // At 100 each of the five hits is dodged, so HP stays full while the "hit" trigger still fires
  // every time.
  u.Dodge_Per = 100;
  for (int i = 0; i < 5; ++i) u.GetDamage(50, DamageText::Normal);
  EXPECT_EQ(u.Hp, u.Hp_Max);
  EXPECT_EQ(u.animator->trigger_count("hit"), 5u);
  EXPECT_EQ(count_named("Txt_Etc_0"), 5);  // the dodge word

  // The dodge chance is still 100, so this also shows that the block of a casting unit comes
  // before the dodge: the other word appears and the trigger count stays at 5.
  u.Bool_Is_Skilling = true;
  u.GetDamage(50, DamageText::Normal);
  EXPECT_EQ(u.animator->trigger_count("hit"), 5u);
  EXPECT_EQ(count_named("Txt_Etc_6"), 1);  // the charge-block word
  EXPECT_EQ(u.Hp, u.Hp_Max);
}

TEST_F(Duel, AHitThatDoesNotKillFlashesAndSoundsAndNoneOfItWhenItKills) {
  Enemy_Rividudo& e = plain(enemy(1, {3, 2, 0}), 0, 0);
  Player_Rividudo& p = plain(player(1, 0, {-3, 2, 0}), 0, 0);
  e.GetDamage(10, DamageText::Normal);
  p.GetDamage(10, DamageText::Normal);
  EXPECT_EQ(engine.audio().count(eng::AudioEvent::OneShot, "sfx_hit"), 1u);
  EXPECT_EQ(engine.audio().count(eng::AudioEvent::OneShot, "sfx_hit_player"), 1u);
  EXPECT_EQ(e.sprite->color.a, 0.5f);  // the enemy's flash
  EXPECT_EQ(p.sprite->color, (eng::Color{1, 0, 0, 1}));
  // The party unit's flash is the shorter one: it is over here while the enemy's still shows.
  run_to(now() + Player_Rividudo::kHitFlash);
  EXPECT_EQ(p.sprite->color, eng::Color{});
  EXPECT_EQ(e.sprite->color.a, 0.5f);
  // Runs only the rest of the enemy's flash, since the party unit's time has already passed.
  run_to(now() + Enemy_Rividudo::kHitFlash - Player_Rividudo::kHitFlash);
  EXPECT_EQ(e.sprite->color, eng::Color{});

  e.GetDamage(200000, DamageText::Normal);
  // Still 1 from the first hit: the killing blow plays the death sound in place of the hit sound.
  EXPECT_EQ(engine.audio().count(eng::AudioEvent::OneShot, "sfx_hit"), 1u);
  EXPECT_EQ(engine.audio().count(eng::AudioEvent::OneShot, "sfx_death"), 1u);
  EXPECT_FALSE(e.object().alive());
}

TEST_F(Duel, AHitOfNothingKillsAUnitWhoseHpIsAlreadyGone) {
  Enemy_Rividudo& u = plain(enemy(1, {3, 2, 0}), 0, 0);
  u.Hp = 0;  // condition damage never kills by itself
  engine.random().script_floats({50});
  // A packet of 0 damage still goes through the death check, which is what finishes a unit left at
  // 0 HP.
  u.GetDam_Array({0, 0, 0, 50, 0});
  EXPECT_TRUE(u.Dead_This);
  EXPECT_FALSE(u.object().alive());
  EXPECT_EQ(battle().NOW_DEATH_ENEMY, 1);
  EXPECT_EQ(battle().KILL_MON_NORMAL, 1);
  // The cell is the monster index the enemy was made with, here 1.
  EXPECT_EQ(battle().KILL_MON_INDEX[1], 1);
}

TEST_F(Duel, AUnitKilledAndRemovedInOneFrameReportsAndDropsOnce) {
  struct Case {
    bool removal_first;
  };
  for (const Case c : {Case{false}, Case{true}}) {
    SCOPED_TRACE(c.removal_first ? "removed, then hit" : "hit, then removed");
    Enemy_Rividudo& u = plain(enemy(1, {3, 2, 0}), 0, 0);
    // The handle turns false once the unit is gone, so it is tested before each use of the unit,
    // whichever of the two events came first.
    const eng::Obj o = u.obj();
    const int deaths = battle().NOW_DEATH_ENEMY;
    const int gold = count_named("Item_Gold");
    engine.random().script_ints({1, 3});  // no dodge, then three gold pickups
    if (c.removal_first) eng::send(o, msg::Destory_Stage_End, {}, eng::Receiver::Required);
    if (o) u.GetDamage(200000, DamageText::Normal);
    if (o) eng::send(o, msg::Destory_Stage_End, {}, eng::Receiver::Required);
    EXPECT_FALSE(o);
    // Killed first, the unit counts as one death and leaves its three gold pickups. Removed first,
    // it adds neither, and the hit is not sent any more.
    EXPECT_EQ(battle().NOW_DEATH_ENEMY, deaths + (c.removal_first ? 0 : 1));
    EXPECT_EQ(count_named("Item_Gold"), gold + (c.removal_first ? 0 : 3));
  }
}

TEST_F(Duel, OnlyABossOfTheMonsterTableDropsItsSoul) {
  struct Case {
    const char* what;
    bool boss, custom;
    int souls;
  };
  const Case cases[] = {{"a table boss", true, false, 1}, {"a normal enemy", false, false, 0}, {"a custom boss", true, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Enemy_Rividudo* u = nullptr;
    if (c.custom) {
      // The custom boss comes from its own template list and gets its index by hand; the other two
      // cases use the fixture's helper.
      const eng::Obj o = engine.spawn(eng::pick(factory().OB_BOSS_ENEMY_CUSTOM, 1), {3, 2, 0}, {});
      u = o->find<Enemy_Rividudo>();
      u->Set_Index(0, true, 1, 1, true, 1);
    } else {
      u = &enemy(1, {3, 2, 0}, 11, c.boss);
    }
    // Comes after the set-up, so the HP and dodge of the case are the last values written.
    plain(*u, 0, 0);
    u->Persent_Soul_Drop = 100;  // a sure drop, wherever the roll lands
    const int souls = count_named("Item_Mon_Soul");
    u->GetDamage(200000, DamageText::Normal);
    EXPECT_EQ(count_named("Item_Mon_Soul") - souls, c.souls);
  }
}

TEST_F(Duel, AFallenPartyUnitLeavesItsSlotATenthOfItsHpAndNoGauge) {
  Player_Rividudo& u = plain(player(1, 2, {-3, 2, 0}), 0, 0);
  // Set by hand, because plain() changes the maximum HP but not this stored tenth.
  u.Hp_10Persent = 10000;
  u.SKILL_P_STREAM = 3;
  u.GetDamage(60000, DamageText::Normal);
  EXPECT_EQ(battle().Player_Infor_Hit_Damage[2], 60000);
  EXPECT_TRUE(u.object().alive());
  u.GetDamage(60000, DamageText::Normal);
  EXPECT_FALSE(u.object().alive());
  EXPECT_EQ(battle().NOW_DEATH_PLAYER, 1);
  EXPECT_EQ(manager().DEATH_PLAYER_MONSTER_NUMB, 1);
  EXPECT_EQ(manager().Monster_Hp[2], 10000);
  EXPECT_EQ(manager().Monster_Skill_Coldtime[2], 0);
  // The slot's damage counts hits in full: the second 60000 is added whole although only 40000 HP
  // were left.
  EXPECT_EQ(battle().Player_Infor_Hit_Damage[2], 120000);
  EXPECT_EQ(engine.audio().count(eng::AudioEvent::OneShot, "sfx_death"), 1u);

  // Removed at a wave's end, a party unit carries what it has and reports nothing.
  Player_Rividudo& kept = plain(player(1, 1, {-3, 2, 0}), 0, 0);
  kept.Hp = 1234;
  kept.SKILL_P_STREAM = 4.5f;
  eng::send(kept.obj(), msg::Destory_Stage_End, {}, eng::Receiver::Required);
  EXPECT_EQ(manager().Monster_Hp[1], 1234);
  EXPECT_EQ(manager().Monster_Skill_Coldtime[1], 4.5f);
  // Still the one death from the first unit.
  EXPECT_EQ(battle().NOW_DEATH_PLAYER, 1);
}

}  // namespace
}  // namespace rvd
