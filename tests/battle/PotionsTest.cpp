// A party unit's potions and second attack: the automatic red potion strictly below its threshold
// and never in a unit's first 2 s, the shared stock, the red potion's refusals and its heal, the
// trainer's potion by kind, the blue potion drunk twice, the undead potion under slot 18, the second
// attack that needs its target alive, and the level-up effect.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConditionsScene.hpp"
#include "battle/BattleMessages.hpp"
#include "data/store/SettingsKeys.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/io/Prefs.hpp"

namespace rvd {
namespace {

using testing::kFrame;
using Slots = std::vector<int>;

/// An attack object that only exists, to count the attacks made.
const eng::Template kCountedAttack{"Counted_Attack", {}, {}, {1, 1, 1},
                                   [](eng::SceneBuilder& b) { return b.object("Counted_Attack"); }};

// Fixture with a fight already under way and ten red potions in stock. The tests write directly to
// the shared manager and battle objects, so a loop whose cases change the stock or the fight flag
// sets it again in each round.
class Potions : public testing::ConditionsScene {
 protected:
  Potions() {
    battle().InBattle = true;
    manager().Now_Potion = 10;
    // Round potion strengths, so the heals read plainly.
    manager().Red_Potion_Plus = 100;
    manager().Red_Potion_Persent = 3;
    manager().Orange_Potion_Plus = 200;
    manager().Orange_Potion_Persent = 10;
    // With drinker()'s factor the white potion is worth 1.5 x (500 + 20 % of 1000) = 1050. That is
    // more than the 900 HP missing at 100 HP, so its case also reaches the cap at the maximum.
    manager().White_Potion_Plus = 500;
    manager().White_Potion_Persent = 20;
    // The undead test waits this long, plus one frame, for the block to end. Change the two
    // together.
    manager().Yello_Potion_Undead_Time = 5;
  }
  /// A party unit of 1000 HP with a heal factor of 1.5.
  Player_Rividudo& drinker(int slot = 0, eng::Vec3 pos = {-3, 2, 0}) {
    Player_Rividudo& u = plain_player(slot, pos, 1000);
    u.Potion_Ability_Up_Float = 1.5f;
    u.Get_Dam_Down_End = 1;
    return u;
  }
  // Loops call this at the end of a round, before drinker() makes the next unit in the same slot.
  // Otherwise the old unit could go on drinking or attacking and disturb the counts of the next
  // round.
  static void leave(BattleUnit& u) { eng::send(u.obj(), msg::Destory_Stage_End, {}, eng::Receiver::Required); }
};

// Each case watches a new unit across the 2 s mark. The stock is read one frame before it and
// again one frame later, which fixes the moment of the drink to a single frame.
TEST_F(Potions, TheAutomaticPotionIsDrunkStrictlyBelowItsThresholdOnceTheFirstTwoSecondsHavePassed) {
  struct Case {
    const char* what;
    double hp;
    bool automatic;
    bool drinks;
  };
  // The threshold of 0.35 is 350 of the 1000 HP. 340 lies below it, while 350 equals it and must
  // not trigger a drink.
  const Case cases[] = {
      {"at 34 % it drinks", 340, true, true},
      {"at 35 % it does not", 350, true, false},
      {"without the slot's automatic potion it does not", 100, false, false},
  };
  settings::Potion_float.set(0.35f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The switch is keyed by slot, and drinker() takes slot 0 by default. It is written before the
    // unit is made, so it holds from the unit's first frame.
    engine.prefs().set_int("AUTOPOTION_0", c.automatic ? 1 : 0);
    // The first case leaves 9 potions, so without this refill the later cases would not start from
    // the 10 they expect.
    manager().Now_Potion = 10;
    Player_Rividudo& u = drinker();
    u.Hp = c.hp;
    const double born = now();
    run_to(born + 2 - kFrame);
    EXPECT_EQ(manager().Now_Potion, 10);  // the cooldown starts at 0 with the unit
    engine.step(kFrame);
    EXPECT_EQ(manager().Now_Potion, c.drinks ? 9 : 10);
    // The stock falls at once but the heal comes later, so a second passes before the HP are read.
    run_to(now() + 1);
    EXPECT_EQ(u.Hp, c.drinks ? 340 + 195 : c.hp);  // 1.5 x (100 + 3 % of 1000)
    leave(u);
  }
}

// Both units become ready at the same moment with a single potion between them. The one made first
// gets it, and the heal statistics must credit slot 0 alone.
TEST_F(Potions, TwoUnitsBelowTheThresholdAtOnceShareTheStockAndOneLeftServesTheFirst) {
  engine.prefs().set_int("AUTOPOTION_0", 1);
  engine.prefs().set_int("AUTOPOTION_1", 1);
  settings::Potion_float.set(0.35f);
  manager().Now_Potion = 1;
  Player_Rividudo& first = drinker(0, {-3, 2, 0});
  Player_Rividudo& second = drinker(1, {-4, 2, 0});
  first.Hp = second.Hp = 200;
  // Three seconds cover the 2 s without a potion and the heal after it. The second unit finds the
  // stock at 0 and keeps its 200 HP.
  run_to(now() + 3);
  EXPECT_EQ(manager().Now_Potion, 0);
  EXPECT_EQ(first.Hp, 200 + 195);
  EXPECT_EQ(second.Hp, 200);
  EXPECT_EQ(battle().Player_Infor_Heal[0], 195);
  EXPECT_EQ(battle().Player_Infor_Heal[1], 0);
}

TEST_F(Potions, ARedPotionIsSpentOnlyWhenAllowedAndShowsItsWholeHeal) {
  struct Case {
    const char* what;
    double hp;
    float cooldown;
    int stock;
    bool in_battle;
    bool spent;
  };
  // The cooldown counts upwards: 2 s is ready, 1.9 s is not. Each refused case breaks one
  // condition and keeps the others met.
  const Case cases[] = {
      {"2 HP below the maximum it is spent and heals to the maximum", 998, 2, 3, true, true},
      {"at full HP it is not", 1000, 2, 3, true, false},
      {"during the cooldown it is not", 500, 1.9f, 3, true, false},
      {"with an empty stock it is not", 500, 2, 0, true, false},
      {"outside the fight it is not", 500, 2, 3, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    battle().InBattle = c.in_battle;
    manager().Now_Potion = c.stock;
    Player_Rividudo& u = drinker(2);
    u.Hp = c.hp;
    // Writing the timer directly puts the unit at the wanted point of its cooldown without waiting
    // for it.
    u.Potion_Stream_Time = c.cooldown;
    shown.clear();
    // The slot's total runs on through the rounds, so each round compares against its own start.
    const int counted = battle().Player_Infor_Heal[2];
    u.Use_Potion();  // the potion button
    EXPECT_EQ(manager().Now_Potion, c.stock - (c.spent ? 1 : 0));
    // Checked before a frame runs, as the timer moves with time. A use resets it to 0, and a
    // refusal must leave it as it was.
    EXPECT_EQ(u.Potion_Stream_Time, c.spent ? 0.0f : c.cooldown);
    run_to(now() + Player_Rividudo::kPotionFall + kFrame);
    EXPECT_EQ(u.Hp, c.hp);  // the heal comes with the drink
    run_to(now() + Player_Rividudo::kPotionDrink);
    EXPECT_EQ(u.Hp, c.spent ? 1000 : c.hp);
    // At 998 HP only 2 HP are missing, yet the number shown and the statistics both carry the full
    // 195.
    EXPECT_EQ(heals_shown(), c.spent ? std::vector<int>{195} : std::vector<int>{});
    EXPECT_EQ(battle().Player_Infor_Heal[2] - counted, c.spent ? 195 : 0);
    leave(u);
  }
}

// The effects come in two steps. One frame after the use the timed factors and their effect
// objects are on while the HP are still 100; the heals arrive once the drinking time has passed.
TEST_F(Potions, TheTrainersPotionActsByKind) {
  struct Case {
    const char* what;
    int kind;
    double hp_after;  ///< from 100 of 1000
    float attack, damage, charge;
  };
  const Case cases[] = {
      {"green quickens the attack timer", 1, 100, 1.3f, 1, 1},
      {"orange heals 10 % + 200, times 1.5", 2, 100 + 450, 1, 1, 1},
      {"white heals 20 % + 500, times 1.5, to the maximum", 3, 1000, 1, 1, 1},
      {"purple strengthens the normal attacks", 4, 100, 1, 1.3f, 1},
      {"blue quickens the skill charge", 5, 100, 1, 1, 1.5f},
      {"a kind without an effect does nothing more", 7, 100, 1, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Player_Rividudo& u = drinker(1);
    u.Hp = 100;
    u.Use_Trainer_Potion(c.kind);
    engine.step(kFrame);
    EXPECT_EQ(u.Speed_Condition_Green_Potion, c.attack);
    EXPECT_EQ(u.Speed_Condition_Pupple_Potion, c.damage);
    EXPECT_EQ(u.Speed_Condition_Blue_Potion, c.charge);
    // Only the timed kinds 1, 4 and 5 keep an effect object on the unit; the healing kinds and
    // kind 7 leave theirs off.
    EXPECT_EQ(u.EF_CONDITION_POTION[static_cast<std::size_t>(c.kind % 10)]->active_self(),
              c.kind == 1 || c.kind == 4 || c.kind == 5);
    EXPECT_EQ(u.Hp, 100);
    run_to(now() + Player_Rividudo::kPotionDrink);
    EXPECT_EQ(u.Hp, c.hp_after);
    EXPECT_EQ(count_named("fx_potion_" + std::to_string(c.kind)), 1);  // drunk by the unit
    leave(u);
  }
  // Outside the fight a trainer potion does nothing.
  battle().InBattle = false;
  Player_Rividudo& u = drinker(1);
  u.Hp = 100;
  // In a fight this orange potion would bring the unit from 100 to 550 HP.
  u.Use_Trainer_Potion(2);
  run_to(now() + 1);
  EXPECT_EQ(u.Hp, 100);
  EXPECT_FALSE(u.On_Green_Potion || u.On_Pupple_Potion || u.On_Blue_Potion);
}

TEST_F(Potions, TheBluePotionTwiceKeepsItsFactorAddsAQuarterOfTheChargeEachTimeAndEndsAfterFifteenSeconds) {
  Player_Rividudo& u = drinker();
  // A quarter of this charge time is 2.5, so the gauge goes 1, 3.5, 6 with the two drinks.
  u.SKILL_P_COLDTIME = 10;
  u.SKILL_P_STREAM = 1;
  u.Skill_Charge_Speed_up_float = 0;  // the gauge moves only by the potion
  u.Use_Trainer_Potion(Player_Rividudo::kBluePotion);
  run_to(now() + Player_Rividudo::kPotionDrink + kFrame);
  EXPECT_FLOAT_EQ(u.SKILL_P_STREAM, 3.5f);
  run_to(now() + 5);
  u.Use_Trainer_Potion(Player_Rividudo::kBluePotion);
  // The end of the boost is measured from the second use, not from the end of its drinking
  // animation.
  const double second = now();
  run_to(second + Player_Rividudo::kPotionDrink + kFrame);
  EXPECT_FLOAT_EQ(u.SKILL_P_STREAM, 6);
  // A second drink must not multiply the factor, which would give 2.25.
  EXPECT_EQ(u.Speed_Condition_Blue_Potion, 1.5f);
  // The second drink starts the 15 s anew.
  run_to(second + 15 - kFrame);
  EXPECT_TRUE(u.On_Blue_Potion);
  EXPECT_EQ(u.Speed_Condition_Blue_Potion, 1.5f);
  run_to(second + 15 + 2 * kFrame);
  EXPECT_FALSE(u.On_Blue_Potion);
  EXPECT_EQ(u.Speed_Condition_Blue_Potion, 1.0f);
  EXPECT_FALSE(u.EF_CONDITION_POTION[5]->active_self());
  // A full gauge stays full.
  u.SKILL_P_STREAM = 9;
  // 9 + 2.5 would be 11.5, so the gauge has to stop at its charge time of 10.
  u.Use_Trainer_Potion(Player_Rividudo::kBluePotion);
  run_to(now() + Player_Rividudo::kPotionDrink + kFrame);
  EXPECT_FLOAT_EQ(u.SKILL_P_STREAM, 10);
}

// Slot 18 is the seal that refuses the block. The potion removes the debuffs before it sets the
// block in slot 30; in the other order the seal would still be on and the block would be lost, as
// the second round shows with ToUndead() alone.
TEST_F(Potions, TheUndeadPotionClearsTheDebuffsWithTheSealFirstAndThenBlocksEveryHit) {
  for (const bool potion : {true, false}) {
    SCOPED_TRACE(potion ? "the yellow potion" : "the block alone under the seal");
    Player_Rividudo& u = drinker();
    for (const int s : {3, 16, 18}) u.Condtion_Set_Debuff(s, 10);
    if (potion) {
      u.Use_Trainer_Potion(Player_Rividudo::kYellowPotion);
      run_to(now() + Player_Rividudo::kPotionDrink + kFrame);
    } else {
      u.ToUndead(5);
    }
    EXPECT_EQ(slots_on(u), potion ? Slots{30} : (Slots{3, 16, 18}));
    const double hp = u.Hp;
    // The block's text is counted as a difference, since texts of earlier hits may still be in the
    // scene.
    const int blocks = count_named("Txt_Etc_3");
    u.GetDamage(100, DamageText::Normal);
    EXPECT_EQ(u.Hp, potion ? hp : hp - 100);
    EXPECT_EQ(count_named("Txt_Etc_3") - blocks, potion ? 1 : 0);
    if (potion) {
      run_to(now() + 5 + kFrame);  // the block holds the potion's 5 s
      // An empty list also shows that the cleared debuffs do not return when the block ends.
      EXPECT_EQ(slots_on(u), Slots{});
    }
    leave(u);
  }
}

// The attack is replaced by an object that does nothing but exist, so attacks are counted by name.
// A chance of 100 makes the second attack certain, and the short attack interval brings the first
// one soon.
TEST_F(Potions, ASecondAttackComesAQuarterSecondLaterOnlyWhileItsTargetLives) {
  for (const bool target_dies : {false, true}) {
    SCOPED_TRACE(target_dies ? "the target is gone within the delay" : "the target lives");
    Player_Rividudo& u = drinker(0, {-3, 2, 0});
    u.Double_Per = 100;
    u.BIM = &kCountedAttack;
    u.Attack_Speed = 0.05f;
    const eng::Obj target = engine.spawn(eng::pick(factory().OB_ENEMY_RIVIDUDO, 1), {-2.8f, 2, 0}, {});
    target->find<Enemy_Rividudo>()->Set_Index_Lobby(1);
    const int attacks = count_named("Counted_Attack");
    const int mastery = battle().GET_EXP_MON_PRO[static_cast<std::size_t>(u.index_this)];
    const int dealt = battle().Player_Infor_Attack_Damage[0];
    ASSERT_TRUE(run_until([&] { return count_named("Counted_Attack") > attacks; }, 3));
    const double first = now();
    // The interval is stretched right after the first attack, so whatever follows within the next
    // seconds can only be the second attack.
    u.Attack_Speed = 100;  // no further normal attack
    if (target_dies) eng::send(target, msg::Destory_Stage_End, {}, eng::Receiver::Required);
    // The checks one frame before and one frame after the delay enclose the moment of the second
    // attack.
    run_to(first + Player_Rividudo::kSecondAttackDelay - kFrame);
    EXPECT_EQ(count_named("Counted_Attack"), attacks + 1);
    run_to(first + Player_Rividudo::kSecondAttackDelay + kFrame);
    const int made = target_dies ? 1 : 2;
    EXPECT_EQ(count_named("Counted_Attack"), attacks + made);
    EXPECT_EQ(battle().Player_Infor_Attack_Damage[0] - dealt, made * u.Damage_my);
    // The second attack rolls for no third and earns no mastery.
    EXPECT_EQ(battle().GET_EXP_MON_PRO[static_cast<std::size_t>(u.index_this)] - mastery, 1);
    // The chance is still 100, so a second attack that rolled again would show a third one within
    // this second.
    run_to(now() + 1);
    EXPECT_EQ(count_named("Counted_Attack"), attacks + made);
    leave(u);
    // In the round where the target was removed the handle is empty by now, and a required message
    // would have no receiver.
    if (target) eng::send(target, msg::Destory_Stage_End, {}, eng::Receiver::Required);
  }
}

TEST_F(Potions, TheLevelUpEffectShowsAtTheUnit) {
  Player_Rividudo& u = drinker(0, {-3, 2, 0});
  u.Effect2D_LevelUp();
  ASSERT_EQ(count_named("fx_lvup_1"), 1);
  // No frame has run since the call, so the effect must stand exactly where the unit stands.
  for (const auto& o : engine.objects()) {
    if (o->alive() && o->name() == "fx_lvup_1") {
      EXPECT_EQ(o->transform().position(), u.transform().position());
    }
  }
}

}  // namespace
}  // namespace rvd
