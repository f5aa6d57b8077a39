// The attack objects: the launch and its mirroring, which side a hit takes, the condition that goes
// with it, passing through, exploding, the skill hits and their pulses, the ground, the hit effect
// switch, the waits and lifetimes, and the buff areas.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "FxScene.hpp"
#include "battle/BattleMessages.hpp"
#include "battle/IAttack.hpp"
#include "battle/IEnemy.hpp"
#include "battle/attacks/Bim_Trigger.hpp"
#include "battle/attacks/Bim_Trigger_Skill.hpp"
#include "battle/attacks/Bim_Trigger_Skill_Buff.hpp"
#include "battle/spawn/ItemManager_InBattle.hpp"
#include "data/store/SettingsKeys.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Body2D.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "scenes/kit/AttackTemplates.hpp"
#include "scenes/kit/BattleFxTemplates.hpp"

namespace rvd {
namespace {

using fx_testing::FxScene;
using fx_testing::kFrame;
using fx_testing::numbers;
using Notes = std::vector<std::string>;

/// Where a copy appeared, as the x of its position ("0.5").
std::string x_of(const eng::Component& c) { return numbers(std::array<float, 1>{c.transform().position().x}); }

/// A unit that notes the hits it takes: "E0 GetDam_Array(2,12,0,100,0)".
class FixtureUnit : public eng::Component, public IEnemy {
 public:
  Notes* notes = nullptr;
  // Plain and magic damage are noted under their own names, so an expected note also says which of
  // the two calls the attack made.
  void GetDam_Array(const DamagePacket& p) override { note("GetDam_Array(" + numbers(p) + ")"); }
  void GetDam_Array_Magic(const DamagePacket& p) override { note("GetDam_Array_Magic(" + numbers(p) + ")"); }
  void GetDamage(int d, int k) override { note("GetDamage(" + std::to_string(d) + "," + std::to_string(k) + ")"); }
  void Condition_Hit(const ConditionPacket& p) override { note("Condition_Hit(" + numbers(p) + ")"); }

 private:
  // Writes through the pointer unchecked: notes must be set before the unit can be hit, which
  // unit() does right after adding the component. The object's name comes first, so the notes of
  // several units can be told apart.
  void note(const std::string& s) { notes->push_back(object().name() + " " + s); }
};

/// An explosion that notes how it is loaded.
class FixtureExplosion : public eng::Component, public IAttack {
 public:
  Notes* notes = nullptr;
  // Noted on creation, so the notes pointer has to be in place by then. The later calls follow in
  // the order they arrive, which lets a test check that side, damage and condition are handed over
  // in that order.
  void on_created() override { notes->push_back("+Explosion@" + x_of(*this)); }
  void SET_DAMAGE(const DamagePacket& p) override { notes->push_back("Explosion SET_DAMAGE(" + numbers(p) + ")"); }
  void SET_PLAYER(bool p) override {
    notes->push_back(std::string("Explosion SET_PLAYER(") + (p ? "true" : "false") + ")");
  }
  void Condition_Hit(const ConditionPacket& p) override {
    notes->push_back("Explosion Condition_Hit(" + numbers(p) + ")");
  }
};

/// A hit effect that notes where it appears: "+Spark@0.5".
class FixtureSpark : public eng::Component {
 public:
  Notes* notes = nullptr;
  void on_created() override { notes->push_back("+Spark@" + x_of(*this)); }
};

// The second entry is the damage, 12, the one the tests replace or expect to be divided. The other
// four should reach the unit unchanged.
const DamagePacket kHit{2, 12, 0, 100, 0};
// Slot 7 with a time of 3, noted by a unit as "Condition_Hit(7,3)".
const ConditionPacket kPoison{7, 3};

// Spawns attacks next to units that write down what reaches them, then compares the list of notes
// with the expected one. Units, explosion and spark share the one notes list, so a comparison
// checks the order of events as well as their content. Tests clear the list between steps, and set
// units back to 0 where they rebuild the scene and expect names from E0 or P0 on.
class AttackObjects : public FxScene {
 protected:
  void SetUp() override {
    build([](eng::SceneBuilder& b) { b.object("Field"); });
    frames(1);
    spark = &noting<FixtureSpark>("Spark");
    explosion = &noting<FixtureExplosion>("Explosion");
  }

  /// An attack object template of type A: a weightless body and a 1 x 1 trigger, set up by `setup`.
  template <class A>
  const eng::Template& attack(std::function<void(A&)> setup) {
    // The setup is captured by copy because the stored builder outlives this call: it runs when a
    // copy of the template is made. Whatever the setup itself captures by reference must still be
    // alive at that time.
    templates.push_back({"Attack", {}, {}, {1, 1, 1}, [this, setup](eng::SceneBuilder& b) {
                           const eng::Obj o = b.object("Attack");
                           eng::Body2D& body = b.add<eng::Body2D>(o);
                           body.gravity_scale = 0;
                           eng::BoxCollider& c = b.add<eng::BoxCollider>(o);
                           c.is_trigger = true;
                           A& a = b.add<A>(o);
                           // The body and the default spark go to types derived from AttackObject.
                           // The check is made at compile time, so the template also accepts a
                           // type without these members.
                           if constexpr (std::is_base_of_v<AttackObject, A>) {
                             a.rg = &body;
                             a.FX_HIT = spark;
                           }
                           if constexpr (!std::is_same_v<A, Bim_Trigger>) a.Collider_This = &c;
                           // Runs last so that a test can replace the defaults above, for example
                           // the spark with an explosion or with no effect. An empty setup, passed
                           // as nullptr, is skipped.
                           if (setup) setup(a);
                           return o;
                         }});
    return templates.back();
  }

  /// A unit tagged `tag` at x `x`, named by its side and number ("E0", "P1").
  eng::Obj unit(const std::string& tag, float x) {
    // The number in the name counts over both sides: an enemy followed by a player unit gives E0
    // and P1, not E0 and P0.
    const eng::Obj o = field_unit(tag, x);
    o->add<FixtureUnit>().notes = &notes;
    return o;
  }
  /// The ground under the field.
  void ground() {
    // Gets no tag of a side, just GROUND, and no FixtureUnit, so a contact with it leaves no note
    // of its own; what the attack does in answer is what shows.
    const eng::Obj o = engine.create_object("Ground");
    o->set_tag("GROUND");
    o->add<eng::BoxCollider>().size = {20, 1};
  }

  /// Runs until the game clock has moved on by `seconds` (the first frame at or after it).
  void run_for(double seconds) {
    // The end is fixed once from the current clock, so the frames' lengths don't add up to a
    // drift. The tolerance in the loop keeps a clock that is a rounding error short of the end
    // from running one more frame.
    const double until = engine.time().now() + seconds;
    while (engine.time().now() < until - eng::Time::kTolerance) engine.step(kFrame);
  }

  const eng::Template* spark = nullptr;
  const eng::Template* explosion = nullptr;
};

// ---- the hit objects ---------------------------------------------------------------------------

TEST_F(AttackObjects, EdgeCasesOfTheHitObjects) {
  enum class Kind { Normal, Skill };
  struct Unit {
    const char* tag;
    float x;
  };
  // One attack launched at the origin onto the given units. The members with defaults describe the
  // common case: a player-side hit of 12 without condition, ground or explosion, with the effects
  // switched on. expect is the full list of notes in order, so an unexpected extra hit fails the
  // case too.
  struct Case {
    const char* what;
    Kind kind;
    std::function<void(AttackObject&)> setup;
    bool player = true;
    const ConditionPacket* condition = nullptr;
    std::vector<Unit> on_field = {};
    Notes expect = {};
    bool removed = false;
    float damage = 12;
    bool with_ground = false;
    // The value 0 shows the hit effects and 1 leaves them out; an explosion is still made with 1,
    // because it carries the hit.
    int effect2d_on = 0;
  };
  // Adapts a setup for the skill type to the table's common signature. The cast holds only for an
  // object that really is a Bim_Trigger_Skill, so use it in rows of Kind::Skill alone.
  const auto skill = [](std::function<void(Bim_Trigger_Skill&)> f) {
    return [f](AttackObject& a) { f(static_cast<Bim_Trigger_Skill&>(a)); };
  };
  // The explosion takes the place of the spark in FX_HIT. The attack then notes no hit on a unit:
  // the notes show the explosion being made and loaded instead.
  const auto exploding = [this](AttackObject& a) {
    a.EXPLOSION = true;
    a.FX_HIT = explosion;
  };
  // Its time of 5 is not zero, so it is the slot number 0 that keeps this condition from being
  // delivered.
  const ConditionPacket slot0{0, 5};
  const std::string hit = "E0 GetDam_Array(2,12,0,100,0)";
  const std::string magic = "E0 GetDam_Array_Magic(2,12,0,100,0)";
  const Case cases[] = {
      {"a player-side hit passes its own side", Kind::Normal, nullptr, true, nullptr, {{"PLAYERMM", 0}}, {}, false},
      {"a player-side hit takes an enemy and goes", Kind::Normal, nullptr, true, nullptr, {{"ENEMYMM", 0}},
       {hit, "+Spark@0"}, true},
      {"an enemy-side hit takes a player unit only", Kind::Normal, nullptr, false, nullptr,
       {{"ENEMYMM", 0}, {"PLAYERMM", 0}}, {"P1 GetDam_Array(2,12,0,100,0)", "+Spark@0"}, true},
      {"a condition goes after the damage", Kind::Normal, nullptr, true, &kPoison, {{"ENEMYMM", 0}},
       {hit, "E0 Condition_Hit(7,3)", "+Spark@0"}, true},
      {"SP_INDEX 0: a slot-0 condition is not delivered", Kind::Normal, nullptr, true, &slot0, {{"ENEMYMM", 0}},
       {hit, "+Spark@0"}, true},
      {"the template's own condition goes when none is given", Kind::Normal,
       [](AttackObject& a) {
         // Set on the template while the launch passes no condition, so the expected
         // "Condition_Hit(4,2)" can come from these two values alone.
         a.SP_INDEX = 4;
         a.SP_TIME = 2;
       },
       true, nullptr, {{"ENEMYMM", 0}}, {hit, "E0 Condition_Hit(4,2)", "+Spark@0"}, true},
      {"without PASS only the first of two units is hit", Kind::Normal, nullptr, true, nullptr,
       {{"ENEMYMM", 0}, {"ENEMYMM", 0.2f}}, {hit, "+Spark@0"}, true},
      {"with PASS both are hit and it stays", Kind::Normal, [](AttackObject& a) { a.PASS = true; }, true, nullptr,
       {{"ENEMYMM", 0}, {"ENEMYMM", 0.2f}}, {hit, "+Spark@0", "E1 GetDam_Array(2,12,0,100,0)", "+Spark@0"}, false},
      {"the effect at the touched unit", Kind::Normal, [](AttackObject& a) { a.Bool_Fx_Out_OtherObject = true; },
       true, nullptr, {{"ENEMYMM", 0.5f}}, {hit, "+Spark@0.5"}, true},
      {"an explosion hits nobody itself and hands on side, hit and condition", Kind::Normal, exploding, false,
       &kPoison, {{"PLAYERMM", 0.5f}},
       {"+Explosion@0", "Explosion SET_PLAYER(false)", "Explosion SET_DAMAGE(2,12,0,100,0)",
        "Explosion Condition_Hit(7,3)"},
       true},
      {"the skill hit", Kind::Skill, nullptr, true, nullptr, {{"ENEMYMM", 0}}, {magic, "+Spark@0"}, true},
      {"a repeating skill carries 12 / 5 = 2 a hit", Kind::Skill, skill([](Bim_Trigger_Skill& s) {
         // 12 / 5 is 2.4 and arrives as 2. PASS keeps the object after its first contact, which is
         // why the case expects it not to be removed.
         s.Bool_Hit_Repeat = true;
         s.PASS = true;
       }),
       true, nullptr, {{"ENEMYMM", 0}}, {"E0 GetDam_Array_Magic(2,2,0,100,0)", "+Spark@0"}, false},
      {"and 3 / 5 raised to 1", Kind::Skill, skill([](Bim_Trigger_Skill& s) {
         // The same setup with a damage of 3: 3 / 5 is 0.6, which would be cut to 0, so the
         // expected hit of 1 shows the lower limit.
         s.Bool_Hit_Repeat = true;
         s.PASS = true;
       }),
       true, nullptr, {{"ENEMYMM", 0}}, {"E0 GetDam_Array_Magic(2,1,0,100,0)", "+Spark@0"}, false, 3},
      {"an exploding skill explodes on the ground and goes", Kind::Skill, exploding, true, nullptr, {},
       {"+Explosion@0", "Explosion SET_PLAYER(true)", "Explosion SET_DAMAGE(2,12,0,100,0)"}, true, 12, true},
      {"without EXPLOSION the ground changes nothing", Kind::Skill, nullptr, true, nullptr, {}, {}, false, 12, true},
      {"a skill with its effect at the unit stays", Kind::Skill,
       [](AttackObject& a) { a.Bool_Fx_Out_OtherObject = true; }, true, nullptr, {{"ENEMYMM", 0.5f}},
       {magic, "+Spark@0.5"}, false},
      {"effect2d_on 1: the hit lands without its effect", Kind::Normal, nullptr, true, nullptr, {{"ENEMYMM", 0}},
       {hit}, true, 12, false, 1},
      {"effect2d_on 1: an explosion is still made and carries the hit", Kind::Normal, exploding, true, nullptr,
       {{"ENEMYMM", 0}}, {"+Explosion@0", "Explosion SET_PLAYER(true)", "Explosion SET_DAMAGE(2,12,0,100,0)"}, true,
       12, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new scene for each case, so that units or attacks left by the case before can't be hit or
    // add notes.
    build([](eng::SceneBuilder& b) { b.object("Field"); });
    frames(1);
    // Starts the names at 0 again; without it the second case's first enemy would no longer be E0
    // and its notes would not match.
    units = 0;
    for (const Unit& u : c.on_field) unit(u.tag, u.x);
    if (c.with_ground) ground();
    // Set in each case, also to 0, because the setting is not part of the scene and would
    // otherwise carry over from the case before.
    settings::effect2d_on.set(c.effect2d_on);
    // The wrapping lambda is needed because attack() wants a setup for the concrete type, while
    // the table holds one for AttackObject. It also lets a case go without a setup. It refers to
    // c, so the template is to be used within this pass of the loop.
    const eng::TemplateRef t = c.kind == Kind::Normal
                                   ? &attack<Bim_Trigger>([&](Bim_Trigger& a) { if (c.setup) c.setup(a); })
                                   : &attack<Bim_Trigger_Skill>([&](Bim_Trigger_Skill& a) { if (c.setup) c.setup(a); });
    DamagePacket packet = kHit;
    packet[DamagePacketEntry::Damage] = c.damage;
    // Cleared after the field is set up and before the launch, so the list holds just what the
    // attack causes.
    notes.clear();
    const eng::Obj made = launch_attack(t, {}, {}, c.player, packet, c.condition);
    frames(2);  // its first frame, then a physics step
    EXPECT_EQ(notes, c.expect);
    // The handle tests false once its object has been removed, so !made is compared with the
    // expected removal.
    EXPECT_EQ(!made, c.removed);
  }
}

TEST_F(AttackObjects, TheLaunchIsOneSignedForceAlongItsRightAxisAndTheEnemySideIsMirrored) {
  struct Case {
    bool player;
    float speed, z_deg;
    float force;
    eng::Vec2 velocity;  ///< after one physics step of a 1 kg body
    float scale_x;
  };
  // A force of 8 on 1 kg over a physics step of 0.02 s gives a speed of 0.16. Turned by 90
  // degrees, the right axis points up, so the same 0.16 is expected in y. For the enemy side both
  // the force and the x scale change sign.
  const float v = 8 * 0.02f;
  const Case cases[] = {
      {true, 8, 0, 8, {v, 0}, 1},
      {false, 8, 0, -8, {-v, 0}, -1},
      {true, 8, 90, 8, {0, v}, 1},
      {true, 0, 0, 0, {0, 0}, 1},     // a melee hitbox stays
      {false, 0, 0, -0.0f, {0, 0}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.player) + " " + std::to_string(c.speed) + " " + std::to_string(c.z_deg));
    const eng::Obj made = launch_attack(&attack<Bim_Trigger>([&](Bim_Trigger& a) { a.Speed = c.speed; }), {},
                                        eng::Quat::euler_deg(0, 0, c.z_deg), c.player, kHit);
    frames(2);
    const auto* a = made->find<Bim_Trigger>();
    // Compared exactly, which also works for the enemy's melee hitbox, as -0 and 0 are equal. The
    // velocities went through a rotation and a physics step, so they get a tolerance.
    EXPECT_EQ(a->launch_force(), c.force);
    const eng::Vec2 got = made->find<eng::Body2D>()->velocity;
    EXPECT_NEAR(got.x, c.velocity.x, 1e-6f);
    EXPECT_NEAR(got.y, c.velocity.y, 1e-6f);
    EXPECT_EQ(made->transform().local_scale().x, c.scale_x);
  }
}

TEST_F(AttackObjects, AHitByNameArmsAndLaunchesLikeTheInterface) {
  unit("ENEMYMM", 0);
  // Spawned directly instead of through launch_attack, so the damage sent next is what arms it. No
  // side is given either, and the enemy is still expected to be hit.
  const eng::Obj made = eng::spawn(&attack<Bim_Trigger>(nullptr), {}, {});
  send_damage(made, kHit);
  // Checked before a frame has run: the arming happens when the damage arrives, not in a later
  // update.
  EXPECT_TRUE(made->find<Bim_Trigger>()->armed());
  frames(2);
  EXPECT_EQ(notes, (Notes{"E0 GetDam_Array(2,12,0,100,0)", "+Spark@0"}));
}

TEST_F(AttackObjects, ANormalHitThatIsNeverGivenItsHitNeverArmsAndGoesAfterTwoSeconds) {
  unit("ENEMYMM", 0);
  // Made right on top of the unit but without a damage packet, so a missing note shows that it is
  // not armed rather than that it missed.
  const eng::Obj idle = eng::spawn(&attack<Bim_Trigger>(nullptr), {}, {});
  // PASS is set and the object lies 3 units above the enemy, so no contact can end it early and
  // its lifetime alone removes it.
  const eng::Obj armed = launch_attack(&attack<Bim_Trigger>([](Bim_Trigger& a) { a.PASS = true; }), {0, 3, 0}, {},
                                       true, kHit);
  frames(1);
  // The lifetime counts from the object's first frame, not from the spawn, so that frame is run
  // first and its time kept as the reference.
  const double first_frame = engine.time().now();
  // Stops two frames before the end to show both objects still there. The second run covers what
  // is left up to first_frame plus the lifetime, worked out from the clock so that rounding in the
  // first run doesn't matter.
  run_for(Bim_Trigger::kLifetime - 2 * kFrame);
  EXPECT_TRUE(notes.empty());
  EXPECT_TRUE(idle);
  EXPECT_TRUE(armed);
  run_for(first_frame + Bim_Trigger::kLifetime - engine.time().now());
  EXPECT_FALSE(idle);
  EXPECT_FALSE(armed);
}

TEST_F(AttackObjects, ASkillWaitsWithItsColliderOffThenPulsesOverTheUnitsInsideUntilItsTimeIsUp) {
  unit("ENEMYMM", 0);
  const eng::Obj made = launch_attack(&attack<Bim_Trigger_Skill>([](Bim_Trigger_Skill& s) {
                                        s.Wait_Collider_On = true;
                                        s.Wait_Collider = 0.5f;
                                        s.PASS = true;
                                        s.Bool_Hit_Repeat = true;
                                        s.Onoff_Hit_Number = 3;
                                        s.OnOff_Time = 0.5f;
                                        s.Des_Time = 3;
                                        // Without an effect no spark is noted, so the number of
                                        // notes equals the number of hits, which the hits lambda
                                        // below relies on.
                                        s.FX_HIT = nullptr;
                                      }),
                                      {}, {}, true, {1, 30, 0, 100, 0});
  const auto hits = [&] { return static_cast<int>(notes.size()); };
  frames(1);
  // With the frame already run, this ends just before the wait of 0.5 s is over. The three frames
  // after it reach past the wait and leave room for a physics step to report the contact.
  run_for(0.5 - 2 * kFrame);
  EXPECT_EQ(hits(), 0) << "unarmed while it waits";
  run_for(3 * kFrame);
  EXPECT_EQ(hits(), 1);
  // The damage is split over the pulses: 30 / 3 = 10.
  EXPECT_EQ(notes[0], "E0 GetDam_Array_Magic(1,10,0,100,0)");
  // Three pulses, 0.5 s apart, each hits the unit anew; then the collider stays off.
  run_for(1.5);
  // The hit on switching on plus three pulses makes 4, so the first contact is not counted among
  // the Onoff_Hit_Number pulses.
  EXPECT_EQ(hits(), 4);
  // Brings the time to about 2.9 s, short of Des_Time, so the object is still there but hits no
  // more. The next 0.2 s carry it past 3 s.
  run_for(0.9);
  EXPECT_EQ(hits(), 4);
  EXPECT_TRUE(made);
  run_for(0.2);
  EXPECT_FALSE(made) << "removed 3 s after its first frame";
}

TEST_F(AttackObjects, TheFactorysAttacksFlyHitAndPulseAsTheirCatalogueSays) {
  BattleFx fx;
  build([&](eng::SceneBuilder& b) { fx = BattleFxTemplates::build(b); });
  frames(1);
  const ItemManager_InBattle& f = *fx.factory;
  // The four lists are indexed by monster, so they must be of the same length for one index to fit
  // them; the last character of a template's name is its element.
  for (const eng::TemplateList* list : {&f.OB_PLAYER_RIVIDUDO_ATTACK_0, &f.OB_PLAYER_RIVIDUDO_ATTACK_1,
                                        &f.OB_RIVIDUDO_SKILL, &f.OB_RIVIDUDO_SKILL_High}) {
    ASSERT_EQ(list->size(), 126u);
    EXPECT_EQ((*list)[30]->name.back(), '2') << "monster 30 is of element 2";
  }
  units = 0;
  // Placed 3 units away, so the projectile has to fly to it, while the melee hitbox and the skill
  // further down are made at its position. The catalogue's attacks don't use the noting spark, so
  // just hits are expected in the notes.
  unit("ENEMYMM", 3);
  // A projectile of monster 30 crosses the 3 units in about 0.3 s and is gone with its hit.
  const eng::Obj shot = launch_attack(f.OB_PLAYER_RIVIDUDO_ATTACK_0[30], {}, {}, true, kHit);
  run_for(0.5);
  EXPECT_EQ(notes, Notes{"E0 GetDam_Array(2,12,0,100,0)"});
  EXPECT_FALSE(shot);
  // A melee hitbox of element 3 made at the unit.
  notes.clear();
  launch_attack(f.OB_PLAYER_RIVIDUDO_ATTACK_Melee_Elementa[3], {3, 0, 0}, {}, true, kHit);
  frames(2);
  EXPECT_EQ(notes, Notes{"E0 GetDam_Array(2,12,0,100,0)"});
  // A skill area hits at once and at each of its pulses, with the damage split over them; the last
  // pulse too, although the frame after it has no physics step here.
  notes.clear();
  launch_attack(f.OB_RIVIDUDO_SKILL[30], {3, 0, 0}, {}, true, kHit);
  // One frame longer than the skill lasts, so that its last pulse falls within the run.
  run_for(AttackTemplates::kSkillSeconds + kFrame);
  // Builds a list of equal notes: the hit at once plus one for each pulse. Each carries 4 of the
  // 12, so the damage is divided by the pulses and not by the number of hits.
  EXPECT_EQ(notes, Notes(1 + AttackTemplates::kSkillPulses, "E0 GetDam_Array_Magic(2,4,0,100,0)"));
}

// ---- the buff areas -----------------------------------------------------------------------------

TEST_F(AttackObjects, ABuffAreaGivesItsConditionToItsOwnSideAfterItsWaitOncePerEntry) {
  // The first number of the condition is the slot, the second its time. For slot 39 the second
  // number is replaced by a heal of 250 * 10 / 100 = 25; for slot 38 it becomes the 10 itself, so
  // the 99 has no effect.
  struct Case {
    const char* what;
    ConditionPacket condition;
    float damage;
    bool player;
    Notes expect;
  };
  const Case cases[] = {
      {"slot 39 heals the damage times the table's 10 percent", {39, 1}, 250, true,
       {"P0 Condition_Hit(39,25)", "+Spark@0"}},
      {"slot 38 heals the table's percent whatever its time", {38, 99}, 250, true,
       {"P0 Condition_Hit(38,10)", "+Spark@0"}},
      {"another slot keeps its time", {30, 4}, 250, true, {"P0 Condition_Hit(30,4)", "+Spark@0"}},
      {"an enemy area buffs the enemy", {30, 4}, 250, false, {"E1 Condition_Hit(30,4)", "+Spark@0"}},
      {"slot 0 gives nothing but shows", {0, 4}, 250, true, {"+Spark@0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    build([](eng::SceneBuilder& b) { b.object("Field"); });
    frames(1);
    units = 0;
    // Both sides stand inside the area, so a condition given to the wrong one would show. The
    // player unit is made first, hence the names P0 and E1 in the table.
    unit("PLAYERMM", 0);
    unit("ENEMYMM", 0);
    DamagePacket packet = kHit;
    packet[DamagePacketEntry::Damage] = c.damage;
    const eng::Obj area = launch_attack(&attack<Bim_Trigger_Skill_Buff>([this](Bim_Trigger_Skill_Buff& a) {
                                          a.Wait_Collider = 0.5f;
                                          a.FX_HIT = spark;
                                        }),
                                        {}, {}, c.player, packet, &c.condition);
    notes.clear();
    frames(1);
    // Ends a frame short of the wait, where the list must still be empty; the four frames that
    // follow go past it and allow for the contact to be reported.
    run_for(0.5 - 2 * kFrame);
    EXPECT_TRUE(notes.empty()) << "nothing before the wait";
    run_for(4 * kFrame);
    EXPECT_EQ(notes, c.expect);
    run_for(1);
    // The unit has stayed inside for another second. The unchanged list shows that the condition
    // comes with the entry and is not repeated while the contact lasts.
    EXPECT_EQ(notes, c.expect) << "a unit that stays inside is not buffed again";
    EXPECT_TRUE(area) << "never removed by a contact";
  }
}

TEST_F(AttackObjects, ABuffAreaWithoutAColliderSkillTouchesNobody) {
  unit("PLAYERMM", 0);
  const eng::Obj area = launch_attack(&attack<Bim_Trigger_Skill_Buff>([](Bim_Trigger_Skill_Buff& a) {
                                        // With both switches off the collider is expected to stay
                                        // disabled after a second, yet the condition given at
                                        // launch is still stored: it is the contact that is
                                        // missing, not the loading.
                                        a.Bool_Collider_Skill = false;
                                        a.Bool_All = false;
                                      }),
                                      {}, {}, true, kHit, &kPoison);
  run_for(1);
  EXPECT_TRUE(notes.empty());
  EXPECT_FALSE(area->find<eng::BoxCollider>()->enabled());
  EXPECT_EQ(area->find<Bim_Trigger_Skill_Buff>()->condition(), kPoison);
  // Together with the second before, 3.1 s have passed, just over the lifetime of 3 s.
  run_for(2.1);
  EXPECT_FALSE(area) << "removed after its 3 s";
}

TEST_F(AttackObjects, SkillObjectsWithAFixedRotationFaceAsTheFactorysReferenceObject) {
  build([](eng::SceneBuilder& b) {
    ItemManager_InBattle& f = b.add<ItemManager_InBattle>(b.object("factory"));
    f.Default_Object = b.object("Default_Object");
    // 45 degrees differs from the 180 of the launch, so the final angle tells whether an object
    // took the reference object's rotation or kept its own.
    f.Default_Object->transform().set_rotation(eng::Quat::euler_deg(0, 0, 45));
  });
  frames(1);
  const eng::Quat turned = eng::Quat::euler_deg(0, 0, 180);
  const eng::TemplateRef fixed_skill =
      &attack<Bim_Trigger_Skill>([](Bim_Trigger_Skill& s) { s.Bool_Static_Rotation = true; });
  const eng::Obj fixed = launch_attack(fixed_skill, {}, turned, true, kHit);
  const eng::Obj free = launch_attack(&attack<Bim_Trigger_Skill>(nullptr), {}, turned, true, kHit);
  const eng::Obj buff = launch_attack(&attack<Bim_Trigger_Skill_Buff>(nullptr), {}, turned, true, kHit);
  // The angles are read after a first frame, since the launch itself was given 180 degrees. The
  // buff area turns to 45 without a switch in its setup; the skill does so because of
  // Bool_Static_Rotation.
  frames(1);
  EXPECT_NEAR(fixed->transform().rotation().z_deg(), 45, 1e-3f);
  EXPECT_NEAR(free->transform().rotation().z_deg(), 180, 1e-3f);
  EXPECT_NEAR(buff->transform().rotation().z_deg(), 45, 1e-3f);
}

}  // namespace
}  // namespace rvd
