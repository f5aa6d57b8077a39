// Conditions on battle units: which packets a unit takes or refuses, how long a slot holds when it
// comes again, the damage-over-time ticks between their floor and cap, the factors of the slots
// that are on, the clears and the heals that act once, the extra damage of a hit, the knockback,
// the life-steal of a skill, the taming monster that only counts its conditions down, and a real
// trainer skill reaching real units.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "ConditionsScene.hpp"
#include "battle/BattleMessages.hpp"
#include "battle/BattleWatch.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/io/Random.hpp"
#include "engine/physics/Body2D.hpp"
#include "engine/view/Animator.hpp"

namespace rvd {
namespace {

using testing::kFrame;
using Shown = std::vector<std::pair<int, int>>;
using Slots = std::vector<int>;

/// A skill object that only exists, to see a cast.
const eng::Template kCountedSkill{"Counted_Skill", {}, {}, {1, 1, 1},
                                  [](eng::SceneBuilder& b) { return b.object("Counted_Skill"); }};

// GoogleTest builds the fixture anew for each test, so each one starts with the fight off. The
// cases inside a test share one scene, though: texts, counters and recorded numbers carry over
// from case to case. That is why the loops compare differences, clear `shown`, and end their unit
// before the next case begins.
class Conditions : public testing::ConditionsScene {};

// Each row sends one 5 s packet to a fresh unit and checks the slot, its time left and the texts
// that appear. Rows with two reasons to refuse pin the order of the rules: an immune enemy in its
// wind-up still shows the immune text, while the wind-up alone refuses without one.
TEST_F(Conditions, APacketIsTakenOrRefusedByTheUnitsRulesInTheirOrder) {
  // `roll` is the scripted random number that the resist is compared with, and `already` puts the
  // packet's own slot on beforehand. The rows are positional and rely on the defaults for trailing
  // fields, so a new field belongs at the end.
  struct Case {
    const char* what;
    bool player;
    int slot;
    int roll;
    bool applied;
    int immune_texts = 0, resist_texts = 0;
    int regist = 0;
    bool immune = false, skilling = false, under_33 = false, under_18 = false, already = false;
  };
  const Case cases[] = {
      {"an enemy immune to sleep shows the immune text at resist 0", false, 13, 50, false, 1, 0, 0, true},
      {"... and at resist 100", false, 13, 50, false, 1, 0, 100, true},
      {"the immune flag comes before the wind-up", false, 13, 50, false, 1, 0, 0, true, true},
      {"an enemy in its wind-up ignores a debuff silently", false, 3, 50, false, 0, 0, 0, false, true},
      {"so does a party unit", true, 3, 50, false, 0, 0, 0, false, true},
      {"slot 33 refuses a debuff with the immune text", false, 3, 100, false, 1, 0, 0, false, false, true},
      {"on a party unit too", true, 3, 100, false, 1, 0, 0, false, false, true},
      {"a resist equal to the roll resists", false, 3, 40, false, 0, 1, 40},
      {"a roll above the resist lands", true, 3, 41, true, 0, 0, 40},
      {"a debuff already on keeps its time", false, 3, 100, false, 0, 0, 0, false, false, false, false, true},
      {"a buff lands whatever the resist", true, 27, 1, true, 0, 0, 100},
      {"a buff already on starts again", false, 27, 100, true, 0, 0, 0, false, false, false, false, true},
      {"slot 18 refuses a buff silently", true, 27, 100, false, 0, 0, 0, false, false, false, true},
      {"slot 18 lets a debuff in", false, 3, 100, true, 0, 0, 0, false, false, false, true},
      {"slot 50 is no slot", false, 50, 100, false},
      {"nor is slot -1", true, -1, 100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BattleUnit& u = plain_unit(c.player);
    u.Regist_Per = c.regist;
    // The cast holds only for an enemy, so a row may set `immune` only with `player` false. The
    // flag is written for slot 13 alone, which is the slot those rows send.
    if (c.immune) static_cast<Enemy_Rividudo&>(u).REGIST_CONDITION[13] = true;
    if (c.under_33) u.Condtion_Set_Buff(33, 10);
    if (c.under_18) u.Condtion_Set_Debuff(18, 10);
    // One second here against the packet's five makes the outcomes distinguishable afterwards.
    // Slots above 25 go through the buff setter and the rest through the debuff setter, a split
    // the other tests repeat.
    if (c.already) (c.slot > 25 ? u.Condtion_Set_Buff(c.slot, 1) : u.Condtion_Set_Debuff(c.slot, 1));
    u.Bool_Is_Skilling = c.skilling;
    // Texts of earlier cases may still be on the field, so only the growth of these counts belongs
    // to this case.
    const int immune = count_named("Txt_Etc_5");
    const int resist = count_named("Txt_Etc_2");
    // The roll is scripted after the setup, right before the packet that uses it. With resist 40,
    // a roll of 40 is resisted and 41 lands.
    engine.random().script_ints({c.roll});
    u.Condition_Hit({static_cast<float>(c.slot), 5});
    // Slots -1 and 50 lie outside the arrays and must not be used as an index, so those rows check
    // that no slot came on instead.
    if (c.slot >= 0 && c.slot < BattleUnit::kConditions) {
      const auto k = static_cast<std::size_t>(c.slot);
      EXPECT_EQ(u.BOOL_CONDITION[k], c.applied || c.already);
      // 5 means that the packet set the time, 1 that the earlier condition kept its own, and 0
      // that the slot was never on. For a repeated buff the flag alone would not show whether its
      // time started again.
      EXPECT_EQ(u.Time_Condition[k], c.applied ? 5.0f : (c.already ? 1.0f : 0.0f));
    } else {
      EXPECT_EQ(slots_on(u), (c.under_18 ? Slots{18} : Slots{}));
    }
    EXPECT_EQ(count_named("Txt_Etc_5") - immune, c.immune_texts);
    EXPECT_EQ(count_named("Txt_Etc_2") - resist, c.resist_texts);
    eng::send(u.obj(), msg::Destory_Stage_End, {}, eng::Receiver::Required);
  }
}

// The second packet arrives 2 s after the first. Slot 3 ignores it and still ends at 5 s plus a
// frame. Slot 27 takes it and ends at 2 + 8 s plus a frame, where keeping its old time would have
// ended it just past 8 s.
TEST_F(Conditions, FireAgainDoesNotExtendTheBurnButFrenzyAgainStartsItsTimeAnew) {
  struct Case {
    int slot;
    float seconds;
    // Counted from the first packet, not from the second.
    double ends_after;
  };
  // A slot ends on the first frame its time falls below 0: one frame past its seconds.
  for (const Case c : {Case{3, 5, 5 + kFrame}, Case{27, 8, 2 + 8 + kFrame}}) {
    SCOPED_TRACE(c.slot);
    Enemy_Rividudo& u = plain_enemy();
    const double from = now();
    u.Condition_Hit({static_cast<float>(c.slot), c.seconds});
    run_to(from + 2);
    u.Condition_Hit({static_cast<float>(c.slot), c.seconds});
    ASSERT_TRUE(run_until([&] { return !u.BOOL_CONDITION[static_cast<std::size_t>(c.slot)]; }, 20));
    // A tolerance of half a frame makes ending a single frame early or late fail.
    EXPECT_NEAR(now() - from, c.ends_after, kFrame / 2);
    eng::send(u.obj(), msg::Destory_Stage_End, {}, eng::Receiver::Required);
  }
}

// The share is cut to a whole number: 3 % of 123,456 is 3703.68 and takes 3703, 2 % takes 2469 and
// 4 % takes 4938. At the limits, 3 % of 1,000,000 would be 30,000 and becomes 10,000, while 3 % of
// 100 would be 3 and becomes 10.
TEST_F(Conditions, ATickEverySecondTakesItsShareOfTheHpHeldBetweenTenAndTheCap) {
  struct Case {
    const char* what;
    int slot;
    double hp;
    bool skilling;
    // `colour` is the index of the number template used, which is not always the slot: slots 8 and
    // 9 show theirs with 7.
    int tick, colour;
  };
  // The shipped table burns 3 %, bleeds and poisons 2 % and envenoms 4 % of the current HP.
  const Case cases[] = {
      {"a burn on 1,000,000 HP is held at 10000", 3, 1e6, false, 10000, 3},
      {"a burn on 100 HP is raised to 10", 3, 100, false, 10, 3},
      {"a burn on 123,456 HP takes 3 %", 3, 123456, false, 3703, 3},
      {"bleeding", 7, 123456, false, 2469, 7},
      {"poison shows in the colour of bleeding", 8, 123456, false, 2469, 7},
      {"so does venom", 9, 123456, false, 4938, 7},
      {"a unit in its skill wind-up still burns", 3, 123456, true, 3703, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Enemy_Rividudo& u = plain_enemy({3, 2, 0}, c.hp);
    u.Bool_Is_Skilling = c.skilling;
    shown.clear();
    u.Condtion_Set_Debuff(c.slot, 10);
    // A second is 64 frames of 1/64 s. HP must be untouched after 63 of them and lower after the
    // next, which fixes the tick to that exact frame.
    engine.run_frames(63, kFrame);
    EXPECT_EQ(u.Hp, c.hp);
    engine.step(kFrame);
    EXPECT_EQ(u.Hp, c.hp - c.tick);
    EXPECT_EQ(damage_shown(), (Shown{{c.colour, c.tick}}));
    eng::send(u.obj(), msg::Destory_Stage_End, {}, eng::Receiver::Required);
  }
}

// With 5 HP the share is far below 10, so each tick takes the floor of 10 and pushes the HP to -5
// and then -15. The unit must stay alive all the same, because a tick lowers the HP without
// setting `Dead_This`.
TEST_F(Conditions, ATickNeverKillsAndABurnAppliedAgainGoesOnWithTheSecondItHadStarted) {
  Enemy_Rividudo& u = plain_enemy({3, 2, 0}, 5);
  // It burns for 32 frames and ends on the 33rd, with half of its second gone.
  u.Condtion_Set_Debuff(3, 0.5f);
  // The 40 frames outlast the burn, so the last ones pass with the slot off. They must not advance
  // the started second.
  engine.run_frames(40, kFrame);
  EXPECT_FALSE(u.BOOL_CONDITION[3]);
  EXPECT_EQ(u.Hp, 5);
  u.Condtion_Set_Debuff(3, 5);
  // 32 burning frames from the first burn and these 31 make 63, one short of a tick. Had the
  // second started anew, the tick would come only after 64 frames of the second burn.
  engine.run_frames(31, kFrame);
  EXPECT_EQ(u.Hp, 5);
  engine.step(kFrame);  // 64 frames of burning in all
  EXPECT_EQ(u.Hp, -5);
  EXPECT_FALSE(u.Dead_This);
  EXPECT_TRUE(u.object().alive());
  engine.run_frames(64, kFrame);
  EXPECT_EQ(u.Hp, -15);
  EXPECT_TRUE(u.object().alive());
}

// Each quantity has a factor for debuffs and one for buffs, and the test checks their product.
// Armour break under iron wall gives 0.5 * 1.5 = 0.75, and stun with haste gives 0 * 1.3 = 0, so
// no buff can lift a factor that a debuff has put at zero.
TEST_F(Conditions, TheFactorsOfTheSlotsThatAreOnHoldUntilTheNextFrame) {
  struct Case {
    const char* what;
    bool player;
    Slots slots;
    // All of these rest at 1 except `critical`, which rests at 0 because it is an amount to add
    // and not a factor.
    float move, attack, defence, damage, critical, charge;
    bool confused;
  };
  const Case cases[] = {
      {"nothing", false, {}, 1, 1, 1, 1, 0, 1, false},
      {"stun", false, {1}, 0, 0, 1, 1, 0, 1, true},
      {"ice", true, {2}, 0, 0, 1, 1, 0, 1, true},
      {"paralysis", false, {5}, 0.75f, 0.75f, 1, 1, 0, 1, false},
      {"paralysis and slow leave a half", false, {5, 10}, 0.5f, 0.5f, 1, 1, 0, 1, false},
      {"stun and haste leave no movement", true, {1, 26}, 0, 0, 1, 1, 0, 1, true},
      {"knockback", false, {6}, 0, 0, 1, 1, 0, 1, false},
      {"blind on a party unit forbids its skill", true, {11}, 0, 1, 1, 1, 0, 0.5f, true},
      {"blind on an enemy does not", false, {11}, 0, 1, 1, 1, 0, 0.5f, false},
      {"sleep", true, {13}, 0, 0, 1, 1, 0, 1, true},
      {"armour break", false, {15}, 1, 1, 0.5f, 1, 0, 1, false},
      {"weaken", false, {16}, 1, 1, 1, 0.7f, 0, 1, false},
      {"haste, frenzy, iron wall, might and focus", true, {26, 27, 28, 29, 31}, 1.3f, 1.5f, 1.5f, 1.3f, 30, 1, false},
      {"armour break under iron wall", false, {15, 28}, 1, 1, 0.75f, 1, 0, 1, false},
      {"a nothing slot", false, {12, 40}, 1, 1, 1, 1, 0, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BattleUnit& u = plain_unit(c.player);
    for (const int s : c.slots) s > 25 ? u.Condtion_Set_Buff(s, 10) : u.Condtion_Set_Debuff(s, 10);
    // The setters only switch the slots on here. The factors and effect objects are read after a
    // frame has run with them.
    engine.step(kFrame);
    EXPECT_FLOAT_EQ(u.Speed_Condition_Move_down * u.Speed_Condition_Move_up, c.move);
    EXPECT_FLOAT_EQ(u.Speed_Condition_AttackSpeed_down * u.Speed_Condition_AttackSpeed_up, c.attack);
    EXPECT_FLOAT_EQ(u.Speed_Condition_Defense_down * u.Speed_Condition_Defense_up, c.defence);
    EXPECT_FLOAT_EQ(u.Speed_Condition_Damage_down * u.Speed_Condition_Damage_up, c.damage);
    EXPECT_EQ(u.Speed_Condition_Cri_Per_up, c.critical);
    EXPECT_EQ(u.Speed_Condition_Skill_Charge_down, c.charge);
    EXPECT_EQ(u.Bool_Is_Confuse, c.confused);
    // Each slot's effect object shows while it is on.
    for (const int s : c.slots) EXPECT_TRUE(u.EF_CONDITION[static_cast<std::size_t>(s)]->active_self()) << s;
    // No row uses slot 3, so its effect object serves as the control: it must stay hidden whatever
    // else is on.
    EXPECT_FALSE(u.EF_CONDITION[3]->active_self());
    eng::send(u.obj(), msg::Destory_Stage_End, {}, eng::Receiver::Required);
  }
}

// The numbers fit damage * 100 / (100 + defence), cut to a whole number: 100 * 100 / 200 = 50 with
// the full defence, and 100 * 100 / 150 = 66 with half of it. `Defense` itself is not touched
// after the setup, so the return to 50 shows that the halving sits in the condition's factor
// alone.
TEST_F(Conditions, ArmourBreakHalvesTheDefenceOnlyWhileItIsOn) {
  Enemy_Rividudo& u = plain_enemy();
  u.Defense = 100;
  // Measures one hit by the HP it removes. The random number is scripted anew for each call, so
  // every hit is rolled alike and only the defence can change the result.
  const auto lost_to_a_hit = [&] {
    const double before = u.Hp;
    engine.random().script_floats({50});  // no critical hit
    u.GetDam_Array({0, 100, 0, 50, 0});
    return before - u.Hp;
  };
  EXPECT_EQ(lost_to_a_hit(), 50);  // defence 100 takes half
  u.Condtion_Set_Debuff(15, 1);
  engine.step(kFrame);
  EXPECT_EQ(lost_to_a_hit(), 66);  // defence 50 takes a third
  run_to(now() + 1 + kFrame);
  EXPECT_FALSE(u.BOOL_CONDITION[15]);
  EXPECT_EQ(lost_to_a_hit(), 50);
  engine.step(kFrame);  // the frame after it ended hides its effect
  EXPECT_FALSE(u.EF_CONDITION[15]->active_self());
}

// Both units start blind for 1 s with a full gauge, so an uncast skill can only be held back by
// the blindness. The enemy must cast on the first frame while still blind; the party unit must
// wait until the slot has gone off.
TEST_F(Conditions, BlindnessStopsAPartyUnitsCastButNotAnEnemys) {
  for (const bool player : {true, false}) {
    SCOPED_TRACE(player ? "a party unit" : "an enemy");
    battle().InBattle = true;
    // The party unit stands in slot 0, the slot this setting names, and nothing in the test casts
    // for it.
    engine.prefs().set_int("AUTOSKILL_0", 1);
    BattleUnit* u = nullptr;
    if (player) {
      u = &plain_player();
    } else {
      Enemy_Rividudo& e = plain_enemy();
      e.OB_SKILL = &kCountedSkill;
      u = &e;
    }
    u->SKILL_P_STREAM = u->SKILL_P_COLDTIME;
    u->Condtion_Set_Debuff(11, 1);
    engine.step(kFrame);
    if (player) {
      // Just over 0.9 s into the 1 s blindness the skill must still be held. The next half second
      // covers the end of the slot, and the cast must come within it.
      run_to(now() + 0.9);
      EXPECT_FALSE(u->Bool_Is_Skilling);
      ASSERT_TRUE(run_until([&] { return u->Bool_Is_Skilling; }, 0.5));
      EXPECT_FALSE(u->BOOL_CONDITION[11]);
    } else {
      EXPECT_TRUE(u->Bool_Is_Skilling);
      EXPECT_TRUE(u->BOOL_CONDITION[11]);
    }
    // Longer than the 0.9 s wind-up, so the cast has run out before the unit is ended.
    run_to(now() + 1.1);
    eng::send(u->obj(), msg::Destory_Stage_End, {}, eng::Receiver::Required);
  }
}

// No frame runs between the packet and the checks, so the effect must happen inside
// `Condition_Hit` itself, and the packet's own slot must already be off again.
TEST_F(Conditions, ClearsAndHealsActOnceAndSwitchThemselvesOff) {
  struct Case {
    const char* what;
    Slots before;
    // The second number of a packet depends on its slot: seconds for a lasting condition, a
    // percentage of the maximum HP for slot 38, and plain hit points for slot 39. With 1000
    // maximum HP, {38, 25.9} counts as 25 %, heals 250 and lifts 100 HP to 350.
    ConditionPacket packet;
    Slots after;
    double hp;
    std::vector<int> heals;
  };
  const Case cases[] = {
      {"a cleanse clears three debuffs and goes off", {3, 5, 13}, {32, 5}, {}, 100, {}},
      {"seal refuses the cleanse", {3, 5, 18}, {32, 5}, {3, 5, 18}, 100, {}},
      {"a dispel clears the buffs and goes off", {26, 27, 30, 5}, {17, 5}, {5}, 100, {}},
      {"mend heals a quarter of the maximum at once", {}, {38, 25}, {}, 350, {250}},
      {"mend takes its whole percent", {}, {38, 25.9f}, {}, 350, {250}},
      {"restore heals its hit points", {}, {39, 120}, {}, 220, {120}},
      {"seal refuses mend", {18}, {38, 25}, {18}, 100, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Player_Rividudo& u = plain_player(1, {-3, 2, 0}, 1000);
    u.Hp = 100;
    for (const int s : c.before) s > 25 ? u.Condtion_Set_Buff(s, 10) : u.Condtion_Set_Debuff(s, 10);
    shown.clear();
    // The highest roll the tests use, against resist 0, keeps the resist from turning the dispel
    // away, since slot 17 is itself a debuff.
    engine.random().script_ints({100});
    u.Condition_Hit(c.packet);
    EXPECT_EQ(slots_on(u), c.after);
    EXPECT_EQ(u.Hp, c.hp);
    EXPECT_EQ(heals_shown(), c.heals);
    eng::send(u.obj(), msg::Destory_Stage_End, {}, eng::Receiver::Required);
  }
}

// The cut is a share of the full charge time, not of the gauge: 30 % of 10 is 3, so 5 drops to 2,
// where a share of the gauge would leave 3.5. A gauge of 1 would reach -2 and stops at 0. The
// change is immediate, as no frame runs before the check.
TEST_F(Conditions, DrainFocusCutsTheSkillGaugeByItsShareOfTheChargeTimeNotBelowNothing) {
  struct Case {
    float gauge, after;
  };
  // The shipped table cuts 30 % of the charge time.
  for (const Case c : {Case{5, 2}, Case{1, 0}}) {
    SCOPED_TRACE(c.gauge);
    Enemy_Rividudo& u = plain_enemy();
    u.SKILL_P_COLDTIME = 10;
    u.SKILL_P_STREAM = c.gauge;
    u.Condtion_Set_Debuff(21, 3);
    EXPECT_FLOAT_EQ(u.SKILL_P_STREAM, c.after);
    eng::send(u.obj(), msg::Destory_Stage_End, {}, eng::Receiver::Required);
  }
}

// The cap applies to the HP alone. A unit at 900 of 1000 healed by 500 ends at 1000, yet both the
// number shown and the party's heal counter take the full 500.
TEST_F(Conditions, AHealStopsAtTheMaximumShowsTheWholeAmountAndIsCountedForAPartyUnit) {
  struct Case {
    const char* what;
    bool player, dead;
    double hp;
    int heal;
    double after;
    std::vector<int> shown;
  };
  const Case cases[] = {
      {"a heal of 500 missing 100", true, false, 900, 500, 1000, {500}},
      {"an enemy's heal", false, false, 100, 500, 600, {500}},
      {"a fallen unit heals nothing", false, true, 100, 500, 100, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BattleUnit& u = plain_unit(c.player, 2, 1000);
    u.Hp = c.hp;
    u.Dead_This = c.dead;
    shown.clear();
    // The counter index is the party slot given to `plain_unit` above. An enemy has no slot, so
    // its heal must leave the counter alone.
    const int counted = battle().Player_Infor_Heal[2];
    u.GetHeal(c.heal);
    EXPECT_EQ(u.Hp, c.after);
    EXPECT_EQ(heals_shown(), c.shown);
    EXPECT_EQ(battle().Player_Infor_Heal[2] - counted, c.player ? c.heal : 0);
    // The case set this flag by hand on a unit that never died, so it is taken back before the
    // unit is ended.
    u.Dead_This = false;
    eng::send(u.obj(), msg::Destory_Stage_End, {}, eng::Receiver::Required);
  }
}

// Each extra is the hit's damage times the factor of its slot, shown in that slot's own colour.
// The first row switches the slots on in descending order and expects ascending numbers, so the
// order comes from the slot index and not from when a condition began. In the row with 105 HP the
// hit leaves 5 and the extras of 10 and 50 bring it to -55 with the unit still alive.
TEST_F(Conditions, AHitAddsTheExtraDamageOfItsConditionsInOrderAndTheyNeverKill) {
  struct Case {
    const char* what;
    Slots slots;
    int damage;
    double hp;
    Shown extras;
    int dodge = 0;
  };
  // The shipped hit factors: ice 0.2, shock 0.3, paralysis 0.2, bleeding 0.1, blind 0.15, sleep 0.5,
  // marked 0.3.
  const Case cases[] = {
      {"all seven in their order", {14, 13, 11, 7, 5, 4, 2}, 100, 100000,
       {{2, 20}, {4, 30}, {5, 20}, {7, 10}, {11, 15}, {13, 50}, {14, 30}}},
      {"an extra below 2 is 1", {2}, 4, 100000, {{2, 1}}},
      {"the others add nothing", {3, 6, 15}, 100, 100000, {}},
      {"extras past the last HP do not kill", {13, 7}, 100, 105, {{7, 10}, {13, 50}}},
      {"a dodged hit brings none", {13}, 100, 100000, {}, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Enemy_Rividudo& u = plain_enemy({3, 2, 0}, c.hp);
    u.Dodge_Per = c.dodge;
    for (const int s : c.slots) u.Condtion_Set_Debuff(s, 10);
    shown.clear();
    u.GetDamage(c.damage, DamageText::Normal);
    EXPECT_EQ(damage_shown(), c.extras);
    // A dodge removes the hit along with its extras, so the expected loss is then 0; otherwise it
    // is the hit plus every extra listed.
    double lost = c.dodge > 0 ? 0 : c.damage;
    for (const auto& e : c.extras) lost += e.second;
    EXPECT_EQ(u.Hp, c.hp - lost);
    EXPECT_TRUE(u.object().alive());
    eng::send(u.obj(), msg::Destory_Stage_End, {}, eng::Receiver::Required);
  }
}

// The body turns dynamic as soon as the packet lands and must be kinematic and at rest once the
// slide is over. It is checked one frame before and one frame after `kKnockbackTime`, so the
// switch back is pinned closely without depending on the exact frame.
TEST_F(Conditions, AKnockbackSlidesAUnitBackAndLeavesItKinematicWithinTheMoveLimits) {
  struct Case {
    const char* what;
    bool player;
    float x;
  };
  const Case cases[] = {
      {"an enemy slides right", false, 0},
      {"a party unit slides left", true, 0},
      {"an enemy at the edge stays at 11", false, 10.5f},
      {"a party unit at the edge stays at -7", true, -6.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BattleUnit& u = plain_unit(c.player, 0, 100000, c.x);
    const eng::Body2D& body = *u.object().find<eng::Body2D>();
    u.Condition_Hit({6, 1.5f});
    EXPECT_EQ(body.type, eng::BodyType::Dynamic);
    const double from = now();
    run_to(from + BattleUnit::kKnockbackTime - kFrame);
    EXPECT_EQ(body.type, eng::BodyType::Dynamic);
    run_to(from + BattleUnit::kKnockbackTime + kFrame);
    EXPECT_EQ(body.type, eng::BodyType::Kinematic);
    EXPECT_EQ(body.velocity, eng::Vec2{});
    const float x = u.transform().position().x;
    if (c.player) {
      EXPECT_GE(x, Player_Rividudo::kMinX);
      // From x 0 the slide must cover more than one unit. From the edge there is only half a unit
      // of room, so any movement towards the limit is enough.
      EXPECT_LT(x, c.x - (c.x == 0 ? 1 : 0));
    } else {
      EXPECT_LE(x, Enemy_Rividudo::kMaxX);
      EXPECT_GT(x, c.x + (c.x == 0 ? 1 : 0));
    }
    // Ten more frames show that no speed is left over, and y still has its starting value, so the
    // dynamic phase did not let the unit drop.
    engine.run_frames(10, kFrame);
    EXPECT_EQ(u.transform().position().x, x);
    EXPECT_EQ(u.transform().position().y, 2);
    eng::send(u.obj(), msg::Destory_Stage_End, {}, eng::Receiver::Required);
  }
}

// A maximum of 1000 gives a heal of 100, from 500 to 600, far enough below the maximum that the
// cap cannot hide a wrong amount. The party unit's heal also goes to the counter of its slot 3,
// the enemy's to none.
TEST_F(Conditions, ASkillCarryingLifeStealHealsItsCasterAQuarterSecondAfterItIsFired) {
  for (const bool player : {true, false}) {
    SCOPED_TRACE(player ? "a party unit" : "an enemy");
    battle().InBattle = true;
    BattleUnit* u = nullptr;
    if (player) {
      u = &plain_player(3, {-3, 2, 0}, 1000);
    } else {
      Enemy_Rividudo& e = plain_enemy({3, 2, 0}, 1000);
      e.OB_SKILL = &kCountedSkill;
      u = &e;
    }
    u->Hp = 500;
    // Slot 22 as the skill's condition is what makes it steal life. The enemy's skill object does
    // nothing by itself, so its heal comes from the cast and not from a hit.
    u->Skill_Attack_Sp_Index = 22;
    u->SKILL_P_STREAM = u->SKILL_P_COLDTIME;
    u->Use_Skill();
    const double cast = now();
    const int counted = battle().Player_Infor_Heal[3];
    // The skill object goes out after the 0.9 s wind-up; the shipped table steals 10 % of the maximum.
    run_to(cast + BattleUnit::kCastWindUp + BattleUnit::kVampireDelay - kFrame);
    EXPECT_EQ(u->Hp, 500);
    run_to(cast + BattleUnit::kCastWindUp + BattleUnit::kVampireDelay + kFrame);
    EXPECT_EQ(u->Hp, 600);
    EXPECT_EQ(battle().Player_Infor_Heal[3] - counted, player ? 100 : 0);
    run_to(now() + 0.2);
    eng::send(u->obj(), msg::Destory_Stage_End, {}, eng::Receiver::Required);
  }
}

// This monster is spawned straight from the enemy list and set up with `Set_Index_Lobby` instead
// of as a fighting enemy. It takes its packets through a message of its own and answers slot 1
// with the "hit" trigger and slot 3 with "attack".
TEST_F(Conditions, TheTamingMonsterAnswersAFruitAndOnlyCountsItsConditionsDown) {
  const eng::Obj o = engine.spawn(eng::pick(factory().OB_ENEMY_RIVIDUDO, 1), {3, 2, 0}, {});
  Enemy_Rividudo& u = *o->find<Enemy_Rividudo>();
  u.Set_Index_Lobby(1);
  u.Hp = u.Hp_Max = 1000;
  u.Regist_Per = 0;
  engine.step(kFrame);
  eng::send(o, msg::Condition_Hit_Taming, packet_arg(ConditionPacket{1, 25}));
  EXPECT_EQ(u.animator->trigger_count("hit"), 1u);
  EXPECT_EQ(u.animator->trigger_count("attack"), 0u);
  eng::send(o, msg::Condition_Hit_Taming, packet_arg(ConditionPacket{3, 2}));
  EXPECT_EQ(u.animator->trigger_count("attack"), 1u);
  EXPECT_EQ(slots_on(u), (Slots{1, 3}));
  engine.step(kFrame);
  EXPECT_TRUE(u.EF_CONDITION[3]->active_self());
  // No tick and no walking: the display only counts down.
  const eng::Vec3 at = u.transform().position();
  run_to(now() + 2 + kFrame);
  // The 2 s burn is over while the 25 s stun is still on. A fighting unit would have ticked twice
  // by now, from 1000 to 970 and then 941, so the full HP shows that only the time ran.
  EXPECT_EQ(slots_on(u), (Slots{1}));
  EXPECT_EQ(u.Hp, 1000);
  EXPECT_EQ(u.transform().position(), at);
  engine.step(kFrame);
  EXPECT_FALSE(u.EF_CONDITION[3]->active_self());
}

TEST_F(Conditions, TheTrainersSkillsReachRealUnits) {
  struct Case {
    const char* what;
    int skill;
    bool on_party;
    double hp_after;
    Slots after;
  };
  const Case cases[] = {
      {"the heal heals 265 and marks with slot 24", 1, true, 10000 - 300 + 265, {24}},
      {"the battle cry gives might", 2, true, 10000 - 300, {29}},
      {"the lullaby puts an enemy to sleep", 9, false, 10000 - 300, {13}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BattleUnit& u = plain_unit(c.on_party, 1, 10000);
    u.Hp = 10000 - 300;
    const int counted = battle().Player_Infor_Heal[1];
    factory().MAKE_Trainer_Skill(c.skill, 265.9f, true, u.transform().position(), {});
    ASSERT_TRUE(run_until([&] { return !slots_on(u).empty(); }, 3));
    EXPECT_EQ(u.Hp, c.hp_after);
    EXPECT_EQ(slots_on(u), c.after);
    EXPECT_EQ(battle().Player_Infor_Heal[1] - counted, c.hp_after > 10000 - 300 ? 265 : 0);
    run_to(now() + 2);
    eng::send(u.obj(), msg::Destory_Stage_End, {}, eng::Receiver::Required);
  }
}

// Checks the log text word for word, times included. The burn's first frame ends at 4/64 s, its
// 64th at 67/64 s (1.047) with the tick, and the 65th at 68/64 s (1.062) with the end of the slot.
TEST_F(Conditions, TheBattleWatchLogsEveryConditionTickHealAndCastOfTheUnits) {
  BattleWatch watch;
  watch.follow_units(engine);
  battle().InBattle = true;
  Enemy_Rividudo& u = plain_enemy({3, 2, 0}, 100);
  u.OB_SKILL = &kCountedSkill;
  const std::string who = "unit #" + std::to_string(u.creation_id());
  std::vector<std::string> lines;
  // Runs one frame and keeps the lines that name this unit, cut after the first space found from
  // index 6 on, so that each begins with its time.
  const auto frame = [&] {
    engine.step(kFrame);
    for (std::string& line : watch.after_frame(engine))
      if (line.find(who) != std::string::npos) lines.push_back(line.substr(line.find(' ', 6) + 1));
  };
  u.Condition_Hit({3, 1});
  // The unit is already at its maximum of 100, so the log must give the amount asked for, +5,
  // beside an HP that did not change.
  u.GetHeal(5);
  // 70 frames outlast the 65 of the burn. The quiet ones after it must log nothing for this unit,
  // and the cast then falls on frame 74, at 1.156 s.
  for (int i = 0; i < 70; ++i) frame();
  u.SKILL_P_STREAM = u.SKILL_P_COLDTIME;
  frame();
  // Each line after the frame it came in (what came between two frames, after the next one); the
  // skill of monster 1 burns.
  const std::vector<std::string> want = {
      "t=0.062 condition 3 on " + who + " for 1",
      "t=0.062 heal " + who + " +5 hp 100",
      "t=1.047 tick " + who + " condition 3 damage 10 hp 90",
      "t=1.062 condition 3 off " + who,
      "t=1.156 cast " + who + " condition 3",
  };
  // Comparing the whole list also catches a line too many, such as a second tick or a repeated
  // cast.
  EXPECT_EQ(lines, want);
}

}  // namespace
}  // namespace rvd
